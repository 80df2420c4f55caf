// The day notes' tables in generated/tolvikdata.as, read by this test's own
// reading of their layout, against the term list and the Sun's other
// longitudes (generated/solarterms.h, generated/sun_events.h); and the tests' own rules
// (notes_expected.h), which the real-host tests hold tolvik.as to at every
// day, on the days the almanacs name.
// Usage: notes_test PATH-OF-TOLVIKDATA.AS
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "file_test_main.h"
#include "almanac.h"
#include "civil.h"
#include "day_notes.h"
#include "notes_expected.h"
#include "tolvikdata_text.h"

namespace {

std::string text;  // the file

std::string poked(const std::string& name) { return tolvikdata::poked(text, name); }

// A table byte's value: 48 + it, 92 skipped.
int value_of(char c) { return c - 48 - (c > 92); }

std::string text_of(const std::string& name) { return tolvikdata::quoted(text, name); }

// Day k of a record of days kept three to a byte by how far each lies past
// its usual first day (bases).
int day_in(const char* record, const std::string& bases, int k) {
    return value_of(bases[static_cast<std::size_t>(k)]) + (value_of(record[k / 3]) >> (2 * (k % 3)) & 3);
}

// 4 bytes a year, 1873 to 2100: the day of each month's first term.
TEST(NoteTables, TheSolarMonthsBeginOnTheirTerms) {
    const std::string jie = poked("jie"), bases = text_of("tolvik_jie_bases");
    ASSERT_EQ(jie.size(), (2100 - 1873 + 1) * 4u);
    ASSERT_EQ(bases.size(), 12u);
    for (int y = 1873; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int d = day_in(jie.data() + (y - 1873) * 4, bases, m - 1);
            ASSERT_EQ(almanac::term_number_on(y, m, d), 2 * (m - 1)) << y << "-" << m;
        }
}

// 5 bytes a year: the days of 立春, 春分, 立夏, 立秋, 秋分, 立冬, of the Sun
// at 297, 27, 80, 100, 117 and 207 degrees, then 48 + the equinoxes' halves
// (1 spring before noon, 2 autumn).
TEST(NoteTables, TheSeasonalDaysComeFromTheTermsAndTheLongitudes) {
    const std::string seasons = poked("seasons"), bases = text_of("tolvik_seasons_bases");
    ASSERT_EQ(seasons.size(), (2100 - 1873 + 1) * 5u);
    ASSERT_EQ(bases.size(), 12u);
    const int term_months[] = {2, 3, 5, 8, 9, 11}, terms[] = {2, 5, 8, 14, 17, 20}, event_months[] = {1, 4, 6, 7, 7, 10};
    for (int y = 1873; y <= 2100; ++y) {
        const char* r = seasons.data() + (y - 1873) * 5;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(almanac::term_number_on(y, term_months[k], day_in(r, bases, k)), terms[k]) << y << " " << k;
            EXPECT_EQ(days_from_civil(y, event_months[k], day_in(r, bases, 6 + k)), notes::event_day(y, k)) << y << " " << k;
        }
        EXPECT_EQ(r[4] - 48, notes::equinox_before_noon(y, 0) + 2 * notes::equinox_before_noon(y, 1)) << y;
    }
}

// The rules on the days the almanacs name: 2024-01-01 (天赦日, 一粒万倍日 and
// 甲子の日 at once), 2026-07-26 (土用の丑の日), 2026-02-03 (節分 and 土用明け);
// a 社日 the equinox's half day decides.
TEST(NoteRules, GiveTheNamedDays) {
    EXPECT_EQ(notes::kanshi(2024, 1, 1), "甲子");
    EXPECT_EQ(notes::kanshi(2024, 1, 2), "乙丑");
    EXPECT_EQ(notes::kanshi(2023, 12, 31), "癸亥");
    EXPECT_EQ(notes::senjitsu(2024, 1, 1), "天赦日 一粒万倍日 甲子の日");
    EXPECT_EQ(notes::zassetsu(2026, 7, 26), "土用の丑の日");
    EXPECT_EQ(notes::zassetsu(2026, 2, 3), "節分 土用明け");
    EXPECT_EQ(notes::zassetsu(2026, 3, 17), "彼岸入り");
    // The equinoxes whose nearest 戊 days lie five days before and after:
    // the 社日 the earlier when the equinox is before noon, else the later.
    int ties = 0;
    for (int y = 1949; y <= 2100; ++y)
        for (int k = 0; k < 2; ++k) {
            const int equinox = notes::term_day(y, k == 0 ? 5 : 17);
            const civil_date e = civil_from_days(equinox);
            if (notes::cycle(e.y, e.m, e.d) % 10 != 9) continue;  // 癸: 戊 five days either side
            ++ties;
            const civil_date before = civil_from_days(equinox - 5), after = civil_from_days(equinox + 5);
            const bool morning = notes::equinox_before_noon(y, k);
            EXPECT_EQ(notes::zassetsu(before.y, before.m, before.d).find("社日") != std::string::npos, morning) << y;
            EXPECT_EQ(notes::zassetsu(after.y, after.m, after.d).find("社日") != std::string::npos, !morning) << y;
        }
    EXPECT_EQ(ties, 30);
}

// What tolvik-host shows of a day (tools/day_notes.h, the tools' own
// working) is what the tests' rules give, at every day.
TEST(NoteRules, TolvikHostShowsWhatTheRulesGive) {
    int wrong = 0;
    for (int y = 1873; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= month_length(y, m); ++d) {
                const bool same = day_notes::kanshi(y, m, d) == notes::kanshi(y, m, d) &&
                                  day_notes::senjitsu(y, m, d) == notes::senjitsu(y, m, d) &&
                                  day_notes::zassetsu(y, m, d) == notes::zassetsu(y, m, d);
                if (!same && ++wrong <= 10)
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": " << day_notes::senjitsu(y, m, d) << " / "
                                  << notes::senjitsu(y, m, d) << "; " << day_notes::zassetsu(y, m, d) << " / " << notes::zassetsu(y, m, d);
            }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    return file_test::main_of(argc, argv, "PATH-OF-TOLVIKDATA.AS", path, &text);
}
