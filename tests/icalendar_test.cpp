// The iCalendar file's text rules on made-up lines (ics_test reads the real
// days): a TEXT value's escapes, and the fold at exactly 75 octets, between
// UTF-8 characters, over more than two lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icalendar.h"

namespace {

// The physical lines of a folded content line, CRLF taken off each.
std::vector<std::string> lines_of(const std::string& folded) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < folded.size();) {
        const std::size_t end = folded.find("\r\n", at);
        lines.push_back(folded.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The content line a reader unfolds: each CRLF and the blank after it taken out.
std::string unfolded(const std::string& folded) {
    std::string line;
    for (const std::string& part : lines_of(folded)) line += line.empty() ? part : part.substr(1);
    return line;
}

TEST(ICalendar, EscapesWhatATextValueMustNotHoldBare) {
    EXPECT_EQ(icalendar::escaped("大安, 元日; a\\b\nc"), "大安\\, 元日\\; a\\\\b\\nc");
    EXPECT_EQ(icalendar::escaped("先勝 旧暦11月1日"), "先勝 旧暦11月1日");
}

TEST(ICalendar, FoldsAtSeventyFiveOctetsBetweenCharacters) {
    const std::string seventy_five(75, 'a');
    EXPECT_EQ(icalendar::folded(seventy_five), seventy_five + "\r\n") << "a 75-octet line stays one line";
    EXPECT_EQ(lines_of(icalendar::folded(seventy_five + "b")), (std::vector<std::string>{seventy_five, " b"}));
    // 74 octets, then a three-octet character: it moves whole to the next line.
    const std::string split = std::string(74, 'a') + "大安";
    EXPECT_EQ(lines_of(icalendar::folded(split)), (std::vector<std::string>{std::string(74, 'a'), " 大安"}));
    // More than two folds, of ASCII and of three-octet characters.
    std::string kanji;
    for (int i = 0; i < 60; ++i) kanji += "暦";
    for (const std::string& line : {std::string(200, 'x'), "SUMMARY:" + kanji}) {
        const std::vector<std::string> lines = lines_of(icalendar::folded(line));
        EXPECT_GE(lines.size(), 3u) << line;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 75u) << line;
            if (i > 0) {
                EXPECT_EQ(lines[i][0], ' ');
            }
            if (i + 1 < lines.size()) {
                EXPECT_GT(lines[i].size() + 3, 75u) << "a line ends only where the next character would not fit";
            }
        }
        EXPECT_EQ(unfolded(icalendar::folded(line)), line);
    }
}

}  // namespace
