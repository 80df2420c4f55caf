// The day functions' data in generated/tolvikdata.as, read by this test's own
// reading of the layouts the file describes, against the tests' own
// derivation (days_expected.h, almanac.h): every day off 1948 to 2100 with
// its name, and the days users' reports name; the eras' boundaries and
// years at every day 1873 to 2100; the old calendar back to the new at
// every day, and no new date for an old one that does not exist.
// Usage: days_test PATH-OF-TOLVIKDATA.AS
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "file_test_main.h"
#include "almanac.h"
#include "civil.h"
#include "days_expected.h"
#include "tolvikdata_text.h"

namespace {

std::string text;  // the file

int constant(const std::string& name) { return tolvikdata::constant(text, name); }
std::string macro(const std::string& name) { return tolvikdata::macro(text, name); }
using tolvikdata::name_of;

// The days-off table: "tolvik_hol_years(N) = "Y0", "Y1", ..." lines, two bytes a
// day off (how far its place month * 32 + day lies past the one before,
// from 1 * 32 + 0, and its name's number; each 48 + the value, 92 skipped),
// a "~" for each 76 places before a far one; the names by tolvik_hol_names.
class DaysOff : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(constant("tolvik_hol_first_year"), 1948);
        ASSERT_EQ(constant("tolvik_hol_last_year"), 2100);
        ASSERT_EQ(constant("tolvik_hol_from"), 19480720);
        // The names: the hex text cut by the lengths (48 + each, 92 skipped).
        const std::string hex = macro("tolvik_hol_hex"), lengths = macro("tolvik_hol_lengths");
        ASSERT_EQ(macro("tolvik_hol_names"), "tolvik_names_make tolvik_holiday_names, tolvik_hol_hex, tolvik_hol_lengths, tolvik_hol_count, 2");
        std::size_t at = 0;
        for (std::size_t i = 1; i + 1 < lengths.size(); ++i) {
            const std::size_t n = static_cast<std::size_t>(lengths[i] - 48 - (lengths[i] > 92));
            names[static_cast<int>(i - 1)] = name_of(hex.substr(1, hex.size() - 2), at, n);
            at += n;
        }
        ASSERT_EQ(static_cast<int>(names.size()), constant("tolvik_hol_count"));
        const std::regex chunk("#define tolvik_hol_(\\d+) tolvik_hol_years\\((\\d+)\\) = ([^\n]*)\n");
        const std::regex year("\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), chunk); it != std::sregex_iterator(); ++it) {
            int y = std::stoi((*it)[1]);
            ASSERT_EQ(std::stoi((*it)[2]), y - 1948);
            const std::string years = (*it)[3];
            for (auto e = std::sregex_iterator(years.begin(), years.end(), year); e != std::sregex_iterator(); ++e, ++y) {
                const std::string bytes = (*e)[1];
                auto value = [](char c) { return c - 48 - (c > 92); };
                int place = 32;
                for (std::size_t i = 0; i < bytes.size();) {
                    if (bytes[i] == '~') {
                        place += 76;
                        ++i;
                        continue;
                    }
                    ASSERT_LT(i + 1, bytes.size()) << y;
                    place += value(bytes[i]);
                    const int n = value(bytes[i + 1]);
                    i += 2;
                    ASSERT_TRUE(names.count(n)) << y << ": name " << n;
                    ASSERT_TRUE(place % 32 >= 1 && place / 32 >= 1 && place / 32 <= 12) << y << ": place " << place;
                    table[expected::key(y, place / 32, place % 32)] = names[n];
                }
                years_seen.push_back(y);
            }
        }
    }
    static std::map<int, std::string> names;
    static std::map<int, std::string> table;  // YYYYMMDD -> name
    static std::vector<int> years_seen;
};
std::map<int, std::string> DaysOff::names;
std::map<int, std::string> DaysOff::table;
std::vector<int> DaysOff::years_seen;

TEST_F(DaysOff, HoldEveryDayOffOf1948To2100) {
    std::vector<int> years;
    for (int y = 1948; y <= 2100; ++y) years.push_back(y);
    EXPECT_EQ(years_seen, years);
    std::map<int, std::string> all;
    for (int y = 1948; y <= 2100; ++y) all.merge(expected::days_off(y));
    int wrong = 0;
    for (const auto& [k, name] : all)
        if ((!table.count(k) || table.at(k) != name) && ++wrong <= 10)
            ADD_FAILURE() << k << ": the law gives " << name << ", the table " << (table.count(k) ? table.at(k) : "nothing");
    for (const auto& [k, name] : table)
        if (!all.count(k) && ++wrong <= 10) ADD_FAILURE() << k << ": the table gives " << name << ", the law nothing";
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(all.size(), 2000u);
}

TEST_F(DaysOff, NameTheDaysUsersAskAbout) {
    for (const auto& [k, name] : expected::named_days) {
        EXPECT_EQ(expected::day_off(k / 10000, k / 100 % 100, k % 100), name) << k << " (the tests' own law)";
        EXPECT_EQ(table.count(k) ? table.at(k) : "", name) << k;
    }
}

// The eras: tolvik_era_number and tolvik_era_year are sums over the
// boundaries, ((%2) >= YYYYMMDD) each, the year's from 明治's year 1 on by
// the years between the eras' years 1.
TEST(Eras, BeginOnTheirDaysAndCountTheirYears) {
    const std::regex step("\\(\\(%2\\) >= (\\d{8})\\)(?: \\* (\\d+))?");
    std::vector<int> from;
    const std::string number = macro("tolvik_era_number");
    for (auto it = std::sregex_iterator(number.begin(), number.end(), step); it != std::sregex_iterator(); ++it)
        from.push_back(std::stoi((*it)[1]));
    EXPECT_EQ(from, (std::vector<int>{19120730, 19261225, 19890108, 20190501}));
    std::smatch first;
    const std::string year = macro("tolvik_era_year");
    ASSERT_TRUE(std::regex_search(year, first, std::regex("\\(%1\\) \\+ 1 - \\((\\d+)")));
    std::vector<std::pair<int, int>> steps;
    for (auto it = std::sregex_iterator(year.begin(), year.end(), step); it != std::sregex_iterator(); ++it)
        steps.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
    const std::string hex = macro("tolvik_era_hex");
    ASSERT_EQ(hex.size(), 2 + 5 * 2 * 8u);
    int wrong = 0;
    for (int y = 1873; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= month_length(y, m); ++d) {
                const int k = expected::key(y, m, d);
                int e = 1, year_one = std::stoi(first[1]);
                for (std::size_t i = 0; i < steps.size(); ++i)
                    if (k >= steps[i].first) ++e, year_one += steps[i].second;
                const expected::era want = expected::era_of(y, m, d);
                if ((e != want.number || y + 1 - year_one != want.year || name_of(hex.substr(1), (e - 1) * 2, 2) != want.name) &&
                    ++wrong <= 10)
                    ADD_FAILURE() << k << ": " << e << " " << y + 1 - year_one << ", expected " << want.name << want.year;
            }
    EXPECT_EQ(wrong, 0);
}

// The way back: nine bytes a lunisolar year (1872 to 2100) poked from
// tolvik_shin_N's strings: the day of its first covered month (from
// 1872-12-01, four digits of base 32), its leap month's number, that
// month's place, the mask of its 30-day months (three digits).
class NewFromOld : public testing::Test {
protected:
    static void SetUpTestSuite() {
        bytes = tolvikdata::poked(text, "shin");
        ASSERT_EQ(constant("tolvik_shin_first_year"), 1872);
        ASSERT_EQ(constant("tolvik_shin_last_year"), 2100);
        ASSERT_EQ(bytes.size(), (2100 - 1872 + 1) * 9u);
        ASSERT_EQ(constant("tolvik_shin_epoch"), days_from_civil(1872, 12, 1) + 719468);
    }

    static int digits(std::size_t at, int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) v = v * 32 + bytes[at + i] - 48;
        return v;
    }

    // The Gregorian date of lunisolar y-m-d (leap month when leap), as
    // YYYYMMDD, or 0 where the table has no such day.
    static int new_date(int y, int m, int d, bool leap) {
        const std::size_t at = static_cast<std::size_t>(y - 1872) * 9;
        const int start = digits(at, 4), leap_month = bytes[at + 4] - 48, first = bytes[at + 5] - 48, mask = digits(at + 6, 3);
        if (leap && leap_month != m) return 0;
        const int k = m - 1 + (leap_month != 0 && (m > leap_month || (m == leap_month && leap)));
        if (k < first || d > 29 + (mask >> k & 1)) return 0;
        int day = days_from_civil(1872, 12, 1) + start;
        for (int i = first; i < k; ++i) day += 29 + (mask >> i & 1);
        day += d - 1;
        if (day < days_from_civil(1873, 1, 1) || day > days_from_civil(2100, 12, 31)) return 0;
        const civil_date c = civil_from_days(day);
        return expected::key(c.y, c.m, c.d);
    }

    static std::string bytes;
};
std::string NewFromOld::bytes;

TEST_F(NewFromOld, GivesBackEveryDayOf1873To2100) {
    int wrong = 0;
    std::set<std::tuple<int, int, int, bool>> real;
    for (int y = 1873; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= month_length(y, m); ++d) {
                const almanac::old_date o = almanac::old_date_of(y, m, d);
                real.insert({o.year, o.month, o.day, o.leap});
                const int back = new_date(o.year, o.month, o.day, o.leap);
                if (back != expected::key(y, m, d) && ++wrong <= 10)
                    ADD_FAILURE() << expected::key(y, m, d) << ": " << o.year << " " << o.month << " " << o.day << (o.leap ? " leap" : "")
                                  << " gives back " << back;
            }
    EXPECT_EQ(wrong, 0);
    // And nothing for an old date that is not: a leap flag on a month
    // without one, day 30 of a 29-day month, days before 1873 or after 2100.
    for (int y = 1872; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m)
            for (bool leap : {false, true})
                for (int d = 1; d <= 30; ++d)
                    if (!real.count({y, m, d, leap}) && new_date(y, m, d, leap) != 0 && ++wrong <= 10)
                        ADD_FAILURE() << y << " " << m << " " << d << (leap ? " leap" : "") << " is no date, the table gives "
                                      << new_date(y, m, d, leap);
    EXPECT_EQ(wrong, 0);
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    return file_test::main_of(argc, argv, "PATH-OF-TOLVIKDATA.AS", path, &text);
}
