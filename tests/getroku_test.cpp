// getroku as the host calls it: a record, a date, a buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "almanac.h"
#include "tolvikget.h"

namespace {

constexpr char canary = '\xCC';
constexpr std::byte host_bytes{0xA5};

// A host variable whose record and buffer are filled with known bytes, so
// that any byte getroku should not touch shows.
struct host_variable {
    hostvar var{};
    char buffer[16];

    host_variable() {
        var.type = 4;  // any other type code
        std::fill(std::begin(var.host_part), std::end(var.host_part), host_bytes);
        std::fill(std::begin(buffer), std::end(buffer), canary);
        var.data = buffer;
    }
    std::int32_t ask(std::int32_t y, std::int32_t m, std::int32_t d) { return getroku(&var, y, m, d); }
    std::string text() const { return std::string(buffer, strnlen(buffer, sizeof buffer)); }
    bool host_part_untouched() const {
        return std::all_of(std::begin(var.host_part), std::end(var.host_part), [](std::byte b) { return b == host_bytes; });
    }
    bool untouched_from(std::size_t at) const {
        return std::all_of(buffer + at, std::end(buffer), [](char b) { return b == canary; });
    }
};

struct date_case {
    std::int32_t y, m, d;
    const char* name;
};

TEST(Getroku, AnswersTheAlmanacsDates) {
    const date_case cases[] = {
        {1994, 1, 1, "\x90\xD4\x8C\xFB"},   // 赤口
        {1994, 1, 12, "\x90\xD4\x8C\xFB"},  // 赤口: a lunisolar month restarts at 5
        {2000, 1, 1, "\x91\xE5\x88\xC0"},   // 大安
        {2010, 1, 1, "\x90\xE6\x95\x89"},   // 先負
        {2020, 12, 31, "\x90\xE6\x95\x89"}, // 先負, the last day
        {2000, 2, 29, "\x90\xE6\x8F\x9F"},  // 先勝
        {2000, 2, 30, "\x97\x46\x88\xF8"},  // 友引, filler
        {1995, 2, 29, "\x97\x46\x88\xF8"},  // 友引, filler from March
        {1995, 2, 31, "\x95\xA7\x96\xC5"},  // 仏滅
        {2014, 2, 29, "\x90\xD4\x8C\xFB"},  // 赤口
    };
    for (const date_case& c : cases) {
        host_variable v;
        EXPECT_EQ(v.ask(c.y, c.m, c.d), 0);
        EXPECT_EQ(v.var.type, 2);
        EXPECT_EQ(v.text(), c.name) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(Getroku, WritesFiveBytesForEveryPositionOfEveryMonth) {
    for (int y = 1994; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                host_variable v;
                ASSERT_EQ(v.ask(y, m, d), 0);
                const int code = almanac::expected_code(y, m, d);
                ASSERT_EQ(std::memcmp(v.buffer, almanac::name[code], 5), 0) << y << "-" << m << "-" << d;
                ASSERT_TRUE(v.untouched_from(5)) << y << "-" << m << "-" << d;
                ASSERT_TRUE(v.host_part_untouched());
                ASSERT_EQ(v.var.type, 2);
            }
        }
    }
}

TEST(Getroku, SenshoIsTheseFiveBytes) {
    host_variable v;
    ASSERT_EQ(v.ask(2000, 2, 29), 0);
    const unsigned char expected[] = {0x90, 0xE6, 0x8F, 0x9F, 0x00};
    EXPECT_EQ(std::memcmp(v.buffer, expected, sizeof expected), 0);
    EXPECT_TRUE(v.untouched_from(5));
}

TEST(Getroku, RefusesDatesOutOfRangeAndLeavesTheBuffer) {
    const date_case cases[] = {
        {1993, 12, 31, ""}, {2021, 1, 1, ""},     {2000, 0, 1, ""},        {2000, 13, 1, ""},
        {2000, 1, 0, ""},   {2000, 1, 32, ""},    {-2000, 1, 1, ""},       {2000, -1, 1, ""},
        {2000, 1, -1, ""},  {INT32_MIN, 1, 1, ""}, {INT32_MAX, 1, 1, ""},  {2000, INT32_MIN, 1, ""},
        {2000, INT32_MAX, 1, ""}, {2000, 1, INT32_MIN, ""}, {2000, 1, INT32_MAX, ""},
    };
    for (const date_case& c : cases) {
        host_variable v;
        EXPECT_EQ(v.ask(c.y, c.m, c.d), -1) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(v.var.type, 2);
        EXPECT_TRUE(v.untouched_from(0));
        EXPECT_TRUE(v.host_part_untouched());
    }
}

struct answer_case {
    const char* row;
    const char* year;   // the texts asked for
    const char* month;
    int day;
    std::string answer;
};

// The answer as a row gives it, for rows the table never holds: the fallback
// name 不明 when the row is another month's or too short, the row's own byte
// when it is no code. A field must equal the text asked for to the byte and
// in length: one that only begins or ends like it is another month's.
TEST(Dayanswer, FollowsTheRowItIsGiven) {
    const std::string fumei = "\x95\x73\x96\xBE", sensho = "\x90\xE6\x8F\x9F", shakko = "\x90\xD4\x8C\xFB";
    const answer_case cases[] = {
        {"1994,1,5012345012350123450123450123450", "1994", "1", 1, shakko},
        {"1994,1,5012345012350123450123450123450", "1994", "1", 31, sensho},
        {" 1994 ,\t1 , 50x0\r\n", "1994", "1", 1, shakko},  // every field trimmed first
        {"1994,2,5012345012350123450123450123450", "1994", "1", 1, fumei},  // another month
        {"1995,1,5012345012350123450123450123450", "1994", "1", 1, fumei},  // another year
        {"1994,01,5012345012350123450123450123450", "1994", "1", 1, fumei},  // "01" is not the text "1"
        {"1994,1,5012345012350123450123450123450", "1994", "12", 1, fumei},  // a field shorter than the text
        {"1994,12,5012345012350123450123450123450", "1994", "1", 1, fumei},  // a field longer than the text
        {"199,1,5012345012350123450123450123450", "1994", "1", 1, fumei},
        {"19945,1,5012345012350123450123450123450", "1994", "1", 1, fumei},
        {"2000,12,5012345012350123450123450123450", "2000", "12", 1, shakko},
        {"1994,1,50x0", "1994", "1", 3, "x"},                                // no code: the byte itself
        {"1994,1,50x0", "1994", "1", 4, sensho},
        {"1994,1,506\x90", "1994", "1", 3, "6"},
        {"1994,1,506\x90", "1994", "1", 4, "\x90"},
        {"1994,1,50x0", "1994", "1", 5, fumei},  // past a short row
        {"1994,1,", "1994", "1", 1, fumei},      // an empty field 3
        {"1994,1", "1994", "1", 1, fumei},       // no field 3
        {"", "1994", "1", 1, fumei},
    };
    for (const answer_case& c : cases)
        EXPECT_EQ(dayanswer(c.row, c.year, c.month, c.day), c.answer)
            << testing::PrintToString(std::string(c.row)) << " asked " << c.year << " " << c.month << " " << c.day;
}

}  // namespace
