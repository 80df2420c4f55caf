// The data of tolvik.as, generated/tolvikdata.as, read back by this test's own
// reading of the layouts the file describes: the script form's table answers as the wide module does at every
// position of every month (the fillers of days 29 to 31 too); the calendar
// table gives the tests' own lunisolar date (almanac.h) and the term list's
// terms at every day from 1873 to 2100; the names are the names. So a fault
// of its generator that the rerun test cannot see (the generator and the
// file agreeing on a wrong table) fails here, without the HSP host.
// Usage: scriptdata_answers_test PATH-OF-TOLVIKDATA.AS
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "file_test_main.h"
#include "almanac.h"
#include "civil.h"
#include "hspdllh4.h"
#include "tolvikget.h"
#include "tolvikdata_text.h"

namespace {

std::string table_path;

using tolvikdata::read_file;

// The wide module's code (0 to 5) at a position, as a host asks for it; -1
// when it answers no name.
int module_code(int y, int m, int d) {
    char buffer[8] = {};
    hostvar var{};
    var.data = buffer;
    if (call_as_host(getroku, &var, y, m, d) != 0) return -1;
    for (int code = 0; code < 6; ++code)
        if (std::string_view(buffer) == dayname[code]) return code;
    return -1;
}

using tolvikdata::constant;

// The script form's table as its layout is described (tolvik-scriptdata.cpp,
// and the comment above it in the file): a line `tolvik_months YEAR,
// "BYTES"` a year, four bytes "A B E r" a month, the code of position p
// (A + p) mod 6 for p < r, (B + p) mod 6 for r <= p <= 30, (E + p) mod 6 for
// p = 31, with A, B, E the digits '0' to '5', r the byte 58 + the day, 'Z'
// (day 32) where nothing restarts and then B = E = A. This reading is the
// test's own, not tolvik.as's macros (the real host runs those at every
// position): a change of the layout that its description does not follow
// fails here.
class ScriptTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string text = read_file(table_path);
        ASSERT_FALSE(text.empty()) << table_path;
        range = {constant(text, "tolvik_first_year"), constant(text, "tolvik_last_year")};
        const std::regex line("\ttolvik_months (\\d+), \"([^\"]*)\"\n");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
            years.push_back(std::stoi((*it)[1]));
            rows[years.back()] = (*it)[2];
        }
    }

    // The code (0 to 5) at position d of year y, month m, or -1 where the
    // month's four bytes are not as described.
    static int code_at(int y, int m, int d) {
        const std::string& row = rows.at(y);
        if (row.size() != 48) return -1;
        const std::string_view month = std::string_view(row).substr(static_cast<std::size_t>(m - 1) * 4, 4);
        const int a = month[0] - '0', b = month[1] - '0', e = month[2] - '0', r = month[3] - 58;
        for (int digit : {a, b, e})
            if (digit < 0 || digit > 5) return -1;
        if (r < 2 || r > 32 || (r == 32 && (b != a || e != a))) return -1;
        return ((d < r ? a : d <= 30 ? b : e) + d) % 6;
    }

    static std::pair<int, int> range;
    static std::vector<int> years;
    static std::map<int, std::string> rows;
};
std::pair<int, int> ScriptTable::range;
std::vector<int> ScriptTable::years;
std::map<int, std::string> ScriptTable::rows;

// The range the file declares is the wide module's, and it holds every year
// of it once, in order.
TEST_F(ScriptTable, HoldsEveryYearOfTheRangeOnceInOrder) {
    EXPECT_EQ(range, std::make_pair(first_year, last_year));
    std::vector<int> expected;
    for (int y = first_year; y <= last_year; ++y) expected.push_back(y);
    EXPECT_EQ(years, expected);
}

TEST_F(ScriptTable, AnswersAsTheWideModuleAtEveryPosition) {
    int wrong = 0;
    for (int y = first_year; y <= last_year; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                ASSERT_TRUE(rows.count(y)) << y;
                const int code = code_at(y, m, d);
                ASSERT_GE(code, 0) << y << "-" << m << ": the month's bytes are not as described";
                if (code != module_code(y, m, d) && ++wrong <= 10)
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": the table gives " << code << ", the module "
                                  << module_code(y, m, d);
            }
    EXPECT_EQ(wrong, 0);
}

// The calendar part of the file as its layout is described: two ints a
// Gregorian month, at elements (Y * 12 + M) * 2 and the one after, poked by
// `#define tolvik_cal_YEAR poke tolvik_cal_table, OFFSET, "BYTES"` eight years
// from YEAR at a time, every one of them in tolvik_cal_fill; each int four
// bytes of 48 + a value, the low byte first. A: day 1's lunisolar day less
// 1, day 1's month, the day R a month starts (32: none on days 2 to 31), the
// month from R; B: the month starting on day 31 when it is the second start
// (else 24), the days of the month's two terms, the month's length. A
// month's index is its number - 1, plus 12 for a leap month. The test's
// own reading, as the script table's is.
class CalendarTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string text = read_file(table_path);
        range = {constant(text, "tolvik_cal_first_year"), constant(text, "tolvik_cal_last_year")};
        std::smatch fill;
        ASSERT_TRUE(std::regex_search(text, fill, std::regex("#define tolvik_cal_fill ([^\n]*)\n")));
        const std::regex poke("#define tolvik_cal_(\\d+) poke tolvik_cal_table, (\\d+), \"([^\"]*)\"\n");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), poke); it != std::sregex_iterator(); ++it) {
            const int from = std::stoi((*it)[1]);
            ASSERT_EQ(std::stoul((*it)[2]), (static_cast<std::size_t>(from) * 12 + 1) * 8) << from;
            ASSERT_NE(fill[1].str().find(": tolvik_cal_" + (*it)[1].str()), std::string::npos) << "tolvik_cal_fill leaves out " << from;
            const std::string bytes = (*it)[3];
            ASSERT_EQ(bytes.size() % 96, 0u) << from;
            for (std::size_t k = 0; k < bytes.size() / 8; ++k) {
                const int y = from + static_cast<int>(k / 12), m = static_cast<int>(k % 12) + 1;
                month& t = months[{y, m}];
                for (int i = 0; i < 4; ++i) {
                    t.a[i] = bytes[k * 8 + i] - 48;
                    t.b[i] = bytes[k * 8 + 4 + i] - 48;
                }
            }
        }
        const std::regex hex("#define tolvik_(\\w+)_hex \"([0-9A-F]*)\"\n");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), hex); it != std::sregex_iterator(); ++it)
            hexes[(*it)[1]] = (*it)[2];
    }

    struct month {
        int a[4], b[4];
    };

    // The hex names decoded as tolvik_maketext does, in UTF-8 (from the code
    // points) and in Shift_JIS (the bytes): n names of `chars` characters.
    static std::vector<std::pair<std::string, std::string>> names_of(const std::string& which, int chars) {
        std::vector<std::pair<std::string, std::string>> names;
        const std::string& hex = hexes.at(which);
        for (std::size_t at = 0; at + 8 * chars <= hex.size(); at += 8 * chars) {
            std::string utf8, sjis;
            for (int c = 0; c < chars; ++c) {
                const unsigned code = std::stoul(hex.substr(at + 8 * c, 4), nullptr, 16);
                const unsigned bytes = std::stoul(hex.substr(at + 8 * c + 4, 4), nullptr, 16);
                utf8 += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                         static_cast<char>(0x80 | (code & 0x3F))};
                sjis += {static_cast<char>(bytes >> 8), static_cast<char>(bytes & 0xFF)};
            }
            names.push_back({utf8, sjis});
        }
        return names;
    }

    static std::pair<int, int> range;
    static std::map<std::pair<int, int>, month> months;
    static std::map<std::string, std::string> hexes;
};
std::pair<int, int> CalendarTable::range;
std::map<std::pair<int, int>, CalendarTable::month> CalendarTable::months;
std::map<std::string, std::string> CalendarTable::hexes;

// Every day of 1873 to 2100 read from its month's two ints: its lunisolar
// date against the tests' own (the year numbered as getkyureki numbers it:
// a month whose number is past the Gregorian month's is of the year
// before), its term against the term list, the month's length.
TEST_F(CalendarTable, GivesTheLunisolarDateAndTheTermOfEveryDay) {
    EXPECT_EQ(range, std::make_pair(1873, 2100));
    int wrong = 0;
    for (int y = 1873; y <= 2100; ++y) {
        for (int m = 1; m <= 12; ++m) {
            ASSERT_TRUE(months.count({y, m})) << y << "-" << m << " is not in the table";
            const month& t = months.at({y, m});
            ASSERT_EQ(t.b[3], month_length(y, m)) << y << "-" << m;
            for (int d = 1; d <= month_length(y, m); ++d) {
                const int restart = t.a[2];
                int index = d < restart ? t.a[1] : t.a[3];
                int day = d < restart ? t.a[0] + d : d - restart + 1;
                if (d == 31 && t.b[0] < 24) index = t.b[0], day = 1;
                const int number = index % 12 + 1;
                const bool leap = index >= 12;
                const int year = y - (number > m);
                const almanac::old_date o = almanac::old_date_of(y, m, d);
                if ((year != o.year || number != o.month || day != o.day || leap != o.leap) && ++wrong <= 10)
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": the table gives " << year << " " << number << " " << day
                                  << (leap ? " leap" : "") << ", the almanac " << o.year << " " << o.month << " " << o.day
                                  << (o.leap ? " leap" : "");
                const int term = d == t.b[1] ? 2 * (m - 1) : d == t.b[2] ? 2 * (m - 1) + 1 : -1;
                if (term != almanac::term_number_on(y, m, d) && ++wrong <= 10)
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": term " << term << ", listed " << almanac::term_number_on(y, m, d);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The names, in UTF-8 and in Shift_JIS: the rokuyo names and 不明, the 24
// terms, 閏, 月 and 日.
TEST_F(CalendarTable, SpellsEveryNameInBothEncodings) {
    const std::vector<std::pair<std::string, std::string>> rokuyo = names_of("rokuyo", 2);
    const char* const rokuyo_utf8[] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口", "不明"};
    ASSERT_EQ(rokuyo.size(), 7u);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(rokuyo[c].first, rokuyo_utf8[c]);
        EXPECT_EQ(rokuyo[c].second, c < 6 ? std::string(almanac::name[c]) : std::string("\x95\x73\x96\xBE"));
    }
    const std::vector<std::pair<std::string, std::string>> terms = names_of("term", 2);
    ASSERT_EQ(terms.size(), 24u);
    for (int t = 0; t < 24; ++t) EXPECT_EQ(terms[t].first, almanac::term_names[t]) << t;
    // Shift_JIS: 小寒 and 冬至, as code page 932 has them.
    EXPECT_EQ(terms[0].second, "\x8F\xAC\x8A\xA6");
    EXPECT_EQ(terms[23].second, "\x93\x7E\x8E\x8A");
    EXPECT_EQ(names_of("leap", 1), (std::vector<std::pair<std::string, std::string>>{{"閏", "\x89\x5B"}}));
    EXPECT_EQ(names_of("month", 1), (std::vector<std::pair<std::string, std::string>>{{"月", "\x8C\x8E"}}));
    EXPECT_EQ(names_of("day", 1), (std::vector<std::pair<std::string, std::string>>{{"日", "\x93\xFA"}}));
}

}  // namespace

int main(int argc, char** argv) { return file_test::main_of(argc, argv, "PATH-OF-TOLVIKDATA.AS", table_path); }
