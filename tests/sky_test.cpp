// The sky's tables in generated/tolvikdata.as, read by this test's own
// reading of their layout, against generated/sky_moments.h (which almanac_test
// holds to the ephemeris): every term's minute, every phase's day, kind and
// minute; and the tests' own moments (sky_expected.h) on the days
// published tables name.
// Usage: sky_test PATH-OF-TOLVIKDATA.AS
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "file_test_main.h"
#include "civil.h"
#include "sky_expected.h"
#include "tolvikdata_text.h"

namespace {

std::string text;  // the file

// A table byte's value: 48 + it, 92 skipped; n digits of base 32 (48 + each).
int value_of(char c) { return c - 48 - (c > 92); }
long base32(const std::string& s, std::size_t at, int n) {
    long v = 0;
    for (int i = 0; i < n; ++i) v = v * 32 + (s[at + i] - 48);
    return v;
}
std::string hhmm(long minutes) {
    const long m = (minutes % 1440 + 1440) % 1440;
    char text[6];
    std::snprintf(text, sizeof text, "%02ld:%02ld", m / 60, m % 60);
    return text;
}
const long epoch = static_cast<long>(days_from_civil(1873, 1, 1)) * 1440;  // the tables count from 1873-01-01 00:00
// The date of a minute of the tables.
civil_date date_of(long minutes) { return civil_from_days(days_from_civil(1873, 1, 1) + static_cast<int>(minutes / 1440)); }

// tolvik_term_firsts: the 24 terms of 1873, four base-32 digits each; tolvik_term_table
// (poked): a byte a term a year from 1874, its minutes after the same term a
// year before less 525,949, plus 38.
TEST(SkyTables, EveryTermAtItsMinute) {
    const std::string firsts = tolvikdata::quoted(text, "tolvik_term_firsts"), st = tolvikdata::poked(text, "sky_terms");
    ASSERT_EQ(firsts.size(), 96u);
    ASSERT_EQ(st.size(), (2100 - 1873) * 24u);
    long at[24];
    for (int k = 0; k < 24; ++k) at[k] = base32(firsts, 4 * k, 4);
    for (int y = 1873; y <= 2100; ++y)
        for (int k = 0; k < 24; ++k) {
            if (y > 1873) at[k] += 525949 - 38 + value_of(st[(y - 1874) * 24 + k]);
            const civil_date c = date_of(at[k]);
            ASSERT_EQ(c.y, y) << k;
            ASSERT_EQ(sky_expected::all().term(c.y, c.m, c.d), hhmm(at[k])) << y << " " << k;
        }
}

// tolvik_phase_table (poked): the first phase's minutes (4 base-32 digits), its kind,
// the count (3 digits), the first eight steps less 9,400 in two base-77
// bytes, then the others' distance from 2 s(i-4) - s(i-8), plus 310, two in
// three base-77 bytes (550 times the first plus the second); and the marks
// a script starts summing from.
TEST(SkyTables, EveryPhaseOnItsDayAtItsMinute) {
    const std::string mp = tolvikdata::poked(text, "phases"), hex = tolvikdata::quoted(text, "tolvik_phase_hex");
    const char* const names[] = {"新月", "上弦", "満月", "下弦"};
    for (int k = 0; k < 4; ++k) ASSERT_EQ(tolvikdata::name_of(hex, 2 * k, 2), names[k]);
    const long count = base32(mp, 5, 3);
    ASSERT_EQ(count, static_cast<long>(sky_expected::all().phases.size()));
    std::vector<long> t(count), s(count);
    t[0] = base32(mp, 0, 4);
    const int kind = mp[4] - 48;
    for (int i = 1; i <= 8; ++i) s[i] = 9400 + value_of(mp[6 + 2 * i]) * 77 + value_of(mp[7 + 2 * i]);
    for (long i = 9, at = 24; i < count; i += 2, at += 3) {
        const long pair = (value_of(mp[at]) * 77L + value_of(mp[at + 1])) * 77 + value_of(mp[at + 2]);
        s[i] = pair / 550 - 310 + 2 * s[i - 4] - s[i - 8];
        if (i + 1 < count) s[i + 1] = pair % 550 - 310 + 2 * s[i - 3] - s[i - 7];
    }
    for (long i = 1; i < count; ++i) t[i] = t[i - 1] + s[i];
    for (long i = 0; i < count; ++i) {
        const civil_date c = date_of(t[i]);
        ASSERT_EQ(sky_expected::all().phase_name(c.y, c.m, c.d), names[(kind + i) % 4]) << i;
        ASSERT_EQ(sky_expected::all().phase_time(c.y, c.m, c.d), hhmm(t[i])) << i;
    }
    EXPECT_EQ(tolvikdata::constant(text, "tolvik_new_moon_before"), sky_expected::all().new_moons.front() - epoch);
    // The marks a script starts summing from, every 512 phases from the
    // ninth: the moment before (six base-32 digits) and the eight steps
    // before (two base-77 bytes each, less 9,400).
    const std::string marks = tolvikdata::quoted(text, "tolvik_phase_marks");
    ASSERT_EQ(marks.size(), (count - 10) / 512 * 22u);
    for (std::size_t k = 1, at = 0; at < marks.size(); ++k, at += 22) {
        const long i0 = 9 + 512 * static_cast<long>(k);
        EXPECT_EQ(base32(marks, at, 6), t[i0 - 1]) << k;
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(9400 + value_of(marks[at + 6 + 2 * j]) * 77 + value_of(marks[at + 7 + 2 * j]), s[i0 - 8 + j]) << k << " " << j;
    }
}

// The moments published tables give, and the age by its rule: a new moon at
// 01:29 gives 0.4 that day; one after noon leaves its day at the month
// before's age and starts the next at 0.x.
TEST(SkyMoments, TheDaysTablesNameAndTheAgesRule) {
    const sky_expected::moments& m = sky_expected::all();
    auto both = [&m](int y, int mo, int d) {
        std::string t = m.phase_name(y, mo, d);
        t += ' ';
        t += m.phase_time(y, mo, d);
        return t;
    };
    EXPECT_EQ(both(1968, 1, 30), "新月 01:29");
    EXPECT_EQ(sky_expected::age_text(m.age_tenths(1968, 1, 30)), "0.4");
    EXPECT_EQ(both(1981, 9, 28), "新月 13:07");
    EXPECT_EQ(sky_expected::age_text(m.age_tenths(1981, 9, 28)), "29.5");
    EXPECT_EQ(sky_expected::age_text(m.age_tenths(1981, 9, 29)), "1.0");
    EXPECT_EQ(both(1959, 2, 16), "上弦 04:20");
    EXPECT_EQ(both(1931, 4, 18), "新月 10:00") << "09:59:34 by this ephemeris";
    EXPECT_EQ(m.term(2026, 12, 22), "05:50");
    EXPECT_EQ(m.phase_time(1913, 12, 13), "23:59") << "23:59:59 stays on its day";
    for (int y = 1873; y <= 2100; ++y)
        for (int mo = 1; mo <= 12; ++mo)
            for (int d = 1; d <= month_length(y, mo); ++d) ASSERT_LT(m.age_tenths(y, mo, d), 300) << y << "-" << mo << "-" << d;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    return file_test::main_of(argc, argv, "PATH-OF-TOLVIKDATA.AS", path, &text);
}
