// The data of tolvik.as, release/tolvikdata.as, read back as tolvik.as reads
// it: the script form's table answers as the wide module does at every
// position of every month (the fillers of days 29 to 31 too); the calendar
// table gives the tests' own lunisolar date (almanac.h) and the term list's
// terms at every day from 1873 to 2100; the names are the names. So a fault
// of its generator that the rerun test cannot see (the generator and the
// file agreeing on a wrong table) fails here, without the HSP host.
// Usage: scriptdata_answers_test PATH-OF-TOLVIKDATA.AS
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <regex>
#include <string>
#include <vector>

#include "almanac.h"
#include "civil.h"
#include "hspdllh4.h"
#include "tolvikget.h"

namespace {

std::string table_path;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// The buffer tolvik_fill makes: each line `tolvik_months YEAR, "BYTES"`
// poked where the macro tolvik_months pokes it. tolvik.as reads it only
// through the file's macros, which must be the ones this reading mirrors.
class ScriptTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string text = read_file(table_path);
        ASSERT_FALSE(text.empty()) << table_path;
        for (const char* macro : {
                 "#const tolvik_first_year 1873\n", "#const tolvik_last_year 2100\n",
                 "#define ctype tolvik_month_of(%1, %2) tolvik_rows((%1) * 12 + (%2))\n",
                 "#define ctype tolvik_code_at(%1, %2) ((((%1) >> (((((%1) >> 24) <= (%2) + 58) + ((%2) > 30)) * 8)) & 255) + (%2))\n",
                 "#const tolvik_code_limit 85\n",
                 "#define tolvik_months(%1, %2) poke tolvik_rows, (%1) * 48 + 4, %2\n",
                 "\tdim tolvik_rows, tolvik_last_year * 12 + 13 + 1\n"})
            ASSERT_NE(text.find(macro), std::string::npos) << "the table's layout changed: " << macro;
        rows.assign((2100 * 12 + 13 + 1) * 4, '\0');
        const std::regex line("\ttolvik_months (\\d+), \"([^\"]*)\"\n");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
            const int year = std::stoi((*it)[1]);
            const std::string bytes = (*it)[2];
            ASSERT_EQ(bytes.size(), 48u) << year;
            years.push_back(year);
            rows.replace(static_cast<std::size_t>(year) * 48 + 4, bytes.size(), bytes);
        }
    }

    // tolvik_month_of and tolvik_code_at, as the script form evaluates them:
    // the table an array of ints, each four bytes little-endian.
    static int code_at(int y, int m, int d) {
        const std::size_t at = (static_cast<std::size_t>(y) * 12 + static_cast<std::size_t>(m)) * 4;
        std::int32_t row = 0;
        for (int i = 3; i >= 0; --i) row = row << 8 | static_cast<unsigned char>(rows.at(at + i));
        return ((row >> ((((row >> 24) <= d + 58) + (d > 30)) * 8)) & 255) + d;
    }

    static std::string rows;
    static std::vector<int> years;
};
std::string ScriptTable::rows;
std::vector<int> ScriptTable::years;

TEST_F(ScriptTable, HoldsEveryYearOfTheRangeOnceInOrder) {
    std::vector<int> expected;
    for (int y = first_year; y <= last_year; ++y) expected.push_back(y);
    EXPECT_EQ(years, expected);
}

TEST_F(ScriptTable, AnswersAsTheWideModuleAtEveryPosition) {
    int wrong = 0;
    for (int y = first_year; y <= last_year; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                const int value = code_at(y, m, d);
                ASSERT_GE(value, 49) << y << "-" << m << "-" << d;
                ASSERT_LT(value, 85) << y << "-" << m << "-" << d << ": past tolvik_names";
                if (value % 6 != module_code(y, m, d) && ++wrong <= 10)
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": the table gives " << value % 6 << ", the module "
                                  << module_code(y, m, d);
            }
    EXPECT_EQ(wrong, 0);
}

// The calendar part of the file: the buffer tolvik_cal_fill makes (each
// `#define tolvik_cal_YEAR poke tolvik_cal, OFFSET, "BYTES"` poked there),
// and the names. tolvik.as reads it only through the file's macros, which
// must be the ones this reading mirrors.
class CalendarTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string text = read_file(table_path);
        for (const char* macro : {
                 "#define ctype tolvik_cal_b(%1, %2) tolvik_cal(((%1) * 12 + (%2)) * 2 + 1)\n",
                 "#define ctype tolvik_cal_length(%1) (((%1) >> 24) - 48)\n",
                 "#define ctype tolvik_cal_month31(%1) (((%1) & 255) - 48)\n",
                 "#define tolvik_cal_decode(%1, %2, %3, %4) tolvik_ca = tolvik_cal(((%3) * 12 + (%4)) * 2) : "
                 "%1(%2) = ((tolvik_ca >> 16) & 255) - 48, (((tolvik_ca >> 8) & 255) - 48) * 31 + (tolvik_ca & 255) - 48, "
                 "((tolvik_ca >> 24) - 48) * 31 + 49 - ((tolvik_ca >> 16) & 255), tolvik_cal(((%3) * 12 + (%4)) * 2 + 1)\n",
                 "#define tolvik_cal_decoded(%1) dim %1, (tolvik_cal_last_year - tolvik_cal_first_year + 1) * 48 + 4\n",
                 "#define ctype tolvik_cal_base(%1, %2) (((%1) * 12 + (%2) - tolvik_cal_first_year * 12) * 4)\n",
                 "#define ctype tolvik_cal_at(%1, %2, %3) ((%3) + %1((%2) + 1 + ((%3) >= %1(%2))))\n",
                 "#define ctype tolvik_cal_term(%1, %2, %3) (24 - (((%3) = ((((%1) >> 8) & 255) - 48)) | ((%3) = ((((%1) >> 16) & 255) - 48))) * (26 - (%2) * 2 - ((%3) = ((((%1) >> 16) & 255) - 48))))\n",
                 "#define tolvik_cal_fill dim tolvik_cal, (tolvik_cal_last_year * 12 + 13) * 2 + 1 : tolvik_cal_1873 : "})
            ASSERT_NE(text.find(macro), std::string::npos) << "the calendar table's layout changed: " << macro;
        table.assign(((2100 * 12 + 13) * 2 + 1) * 4, '\0');
        const std::regex poke("#define tolvik_cal_(\\d+) poke tolvik_cal, (\\d+), \"([^\"]*)\"\n");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), poke); it != std::sregex_iterator(); ++it) {
            const std::size_t at = std::stoul((*it)[2]);
            const std::string bytes = (*it)[3];
            ASSERT_EQ(at, (std::stoul((*it)[1]) * 12 + 1) * 8) << (*it)[1];
            ASSERT_LE(at + bytes.size() + 1, table.size());
            table.replace(at, bytes.size() + 1, bytes + '\0');
        }
        // tolvik_cal_decode of every month, from the month of 1 January 1873.
        for (std::size_t k = 0; k < (2100 - 1873 + 1) * 12; ++k) {
            const std::int32_t a = element((1873 * 12 + k + 1) * 2);
            const std::int32_t r = ((a >> 16) & 255) - 48;
            decoded.push_back(r);
            decoded.push_back((((a >> 8) & 255) - 48) * 31 + (a & 255) - 48);
            decoded.push_back(((a >> 24) - 48) * 31 + 49 - ((a >> 16) & 255));
            decoded.push_back(element((1873 * 12 + k + 1) * 2 + 1));
        }
        const std::regex hex("#define tolvik_(\\w+)_hex \"([0-9A-F]*)\"\n");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), hex); it != std::sregex_iterator(); ++it)
            hexes[(*it)[1]] = (*it)[2];
    }

    // Element i of the table as an HSP int.
    static std::int32_t element(std::size_t i) {
        std::int32_t v = 0;
        for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(table.at(i * 4 + k));
        return v;
    }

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

    static std::string table;
    static std::vector<std::int32_t> decoded;  // from element 4, as tolvik_cal_decode fills it
    static std::map<std::string, std::string> hexes;
};
std::string CalendarTable::table;
std::vector<std::int32_t> CalendarTable::decoded;
std::map<std::string, std::string> CalendarTable::hexes;

// tolvik.as's kyureki and getkyureki, as they read the table, against the
// tests' own lunisolar date; sekki's term number against the term list.
TEST_F(CalendarTable, GivesTheLunisolarDateAndTheTermOfEveryDay) {
    int wrong = 0;
    for (int y = 1873; y <= 2100; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const std::size_t base = static_cast<std::size_t>((y * 12 + m - 1873 * 12) * 4);  // tolvik_cal_base
            const std::int32_t b = decoded.at(base - 4 + 3);
            ASSERT_EQ(b, element((static_cast<std::size_t>(y) * 12 + m) * 2 + 1)) << y << "-" << m << ": tolvik_cal_b";
            ASSERT_EQ((b >> 24) - 48, month_length(y, m)) << y << "-" << m;
            for (int d = 1; d <= month_length(y, m); ++d) {
                // tolvik_cal_at, and day 31's second month (decoded counts from index 4).
                int at = d + decoded.at(base - 4 + 1 + (d >= decoded.at(base - 4)));
                if (d == 31 && (b & 255) - 48 < 24) at = ((b & 255) - 48) * 31 + 1;
                const int index = at / 31, day = at % 31;
                const int month = index % 12 + 1;
                const bool leap = index / 12 != 0;
                const int year = y - (month > m);  // getkyureki's numbering
                const almanac::old_date o = almanac::old_date_of(y, m, d);
                if ((year != o.year || month != o.month || day != o.day || leap != o.leap) && ++wrong <= 10)
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": the table gives " << year << " " << month << " " << day
                                  << (leap ? " leap" : "") << ", the almanac " << o.year << " " << o.month << " " << o.day
                                  << (o.leap ? " leap" : "");
                const int hit1 = d == ((b >> 8) & 255) - 48, hit2 = d == ((b >> 16) & 255) - 48;
                const int term = 24 - (hit1 | hit2) * (26 - m * 2 - hit2);
                const int listed = almanac::term_number_on(y, m, d);
                const int expected = listed < 0 ? 24 : listed;
                if (term != expected && ++wrong <= 10) ADD_FAILURE() << y << "-" << m << "-" << d << ": term " << term << ", listed " << expected;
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

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scriptdata_answers_test PATH-OF-TOLVIKDATA.AS\n");
        return 2;
    }
    table_path = argv[1];
    return RUN_ALL_TESTS();
}
