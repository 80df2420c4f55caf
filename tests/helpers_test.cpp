// The text helpers over code page 932 text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tolvikget.h"

using namespace std::string_literals;

namespace {

const std::string row_jan_1994 = "1994,1,5012345012350123450123450123450";

struct trim_case {
    std::string in, out;
};

TEST(Trimstr, DropsBlankBytesAtBothEndsOnly) {
    const trim_case cases[] = {
        {" \t\r\nabc\0 "s, "abc"},
        {"\0\0a b\tc\n"s, "a b\tc"},
        {" \t\0\x20\x01\x1f"s, ""},
        {"", ""},
        {"\x90\xE6" "a" "\x8F\x9F", "\x90\xE6" "a" "\x8F\x9F"},  // 先 a 勝: whole at both ends
        {" \x81\x40x\x81\x40 ", "\x81\x40x\x81\x40"},           // a full-width space is no blank
        {"\x21\xA0\xFF", "\x21\xA0\xFF"},                        // bytes above 0x20, unsigned
    };
    for (const trim_case& c : cases) EXPECT_EQ(trimstr(c.in), c.out) << testing::PrintToString(c.in);
}

struct mbcopy_case {
    std::string in;
    std::int32_t start, count;
    std::string out;
};

TEST(Mbcopy, CountsADoubleByteCharacterAsOne) {
    const mbcopy_case cases[] = {
        {"abc", 1, 1, "a"},
        {"abc", 3, 1, "c"},
        {"abc", 4, 1, ""},
        {"\x90\xE6" "ab", 2, 1, "a"},                // never the first character's trail byte
        {"\x90\xE6\x8F\x9F", 2, 1, "\x8F\x9F"},      // the second character whole
        {"\x90\xE6\x8F\x9F", 3, 1, ""},
        {"\x90\xE6" "ab", 1, 2, "\x90\xE6" "a"},
        {"a\x90", 2, 1, "\x90"},                     // a lead byte at the end stands alone
        {"\x90", 1, 1, "\x90"},
    };
    for (const mbcopy_case& c : cases) {
        EXPECT_EQ(mbcopy(c.in, c.start, c.count), c.out) << testing::PrintToString(c.in) << " " << c.start;
    }
}

TEST(Mbcopy, ReturnsAViewIntoItsText) {
    const std::string s = "x\x90\xE6y";
    const std::string_view got = mbcopy(s, 2, 1);
    EXPECT_EQ(got.data(), s.data() + 1);
    EXPECT_EQ(got.size(), 2u);
}

struct count_case {
    char ch;
    std::string in;
    std::int32_t count;
};

TEST(Countchar, CountsOnlySingleByteCharacters) {
    const count_case cases[] = {
        {',', row_jan_1994, 2},
        {',', "a,b,,c,", 4},
        {',', "", 0},
        {',', "abc", 0},
        {',', "\x90\xE6,\x8F\x9F,", 2},
        {'@', "\x81\x40@", 1},          // 0x81 0x40 is one character: its trail '@' is no match
        {'\\', "\x95\x5C\\\x95\x5C", 1},  // 表 ends in the byte of '\'
        {'\x40', "\x40\x40\x81\x40", 2},
    };
    for (const count_case& c : cases) EXPECT_EQ(countchar(c.ch, c.in), c.count) << testing::PrintToString(c.in);
}

struct field_case {
    std::uint16_t index;
    std::string in, out;
};

TEST(Getfield, SplitsAtCommasAndTrimsEveryField) {
    const field_case cases[] = {
        {1, row_jan_1994, "1994"},
        {2, row_jan_1994, "1"},
        {3, row_jan_1994, "5012345012350123450123450123450"},
        {4, row_jan_1994, ""},
        {0, row_jan_1994, ""},
        {65535, row_jan_1994, ""},
        {2, "a,,c", ""},                          // an empty field
        {3, "a,,c", "c"},
        {2, " a , \tb\r\n ,  c ", "b"},           // blanks never reach the result
        {3, " a , \tb\r\n ,  c \0"s, "c"},
        {1, "  abc \n", "abc"},                   // no delimiter: the text is field 1
        {2, "  abc \n", ""},
        {3, "a,b,", ""},                          // an empty last field
        {2, "\x90\xE6,\x8F\x9F ", "\x8F\x9F"},
    };
    for (const field_case& c : cases) {
        EXPECT_EQ(getfield(',', c.index, c.in), c.out) << testing::PrintToString(c.in) << " " << c.index;
    }
}

TEST(Numtostr, WritesSignedDecimal) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {1994, "1994"}, {12, "12"}, {0, "0"}, {-1, "-1"}, {-2020, "-2020"},
        {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(std::string_view(numtostr(value)), text) << value;
}

}  // namespace

#if defined(_WIN32)
// The module asks the system about lead bytes only for bytes of 0x80 and up:
// under the ANSI code page (932 in the tests) that gives the system's own
// answer for every byte, and no DBCS code page has a lead byte below 0x80.
TEST(LeadByte, AgreesWithTheSystemForEveryByte) {
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(sys::is_lead_byte(static_cast<char>(b)), IsDBCSLeadByte(static_cast<BYTE>(b)) != FALSE) << b;
    }
    for (UINT page : {932u, 936u, 949u, 950u, 1361u}) {
        for (int b = 0; b < 0x80; ++b) EXPECT_FALSE(IsDBCSLeadByteEx(page, static_cast<BYTE>(b))) << page << " " << b;
    }
}
#endif
