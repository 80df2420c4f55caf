// The hours of the sky of tolvik.as (sekkijikoku, sakubou, sakuboujikoku,
// getsurei) in every setup of the wide build's runs, both forms: every day
// from 1873 to 2100 against the tests' own reading of the moments
// (sky_expected.h), the edges, the names equal to the script's literals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "every_day.h"
#include "sky_expected.h"

namespace {

// tests/hsp/sky.hsp: every day of every year of the range.
TEST(Sky, AnswersEveryDayFrom1873To2100InEverySetup) {
    const sky_expected::moments& m = sky_expected::all();
    ASSERT_EQ(m.term(2026, 12, 22), "05:50");
    expect_every_day("sky.hsp", [&m](int y, int mo, int d) {
        return m.term(y, mo, d) + "," + m.phase_name(y, mo, d) + "," + m.phase_time(y, mo, d) + "," +
               sky_expected::age_text(m.age_tenths(y, mo, d));
    });
}

// tests/hsp/sky_edges.hsp: the range's ends, days out of range and not
// real, the days published tables name; the names as the script's literals.
TEST(Sky, AnswersTheEdges) {
    const sky_expected::moments& m = sky_expected::all();
    auto answered = [&m](int y, int mo, int d) {
        return std::to_string(y) + " " + std::to_string(mo) + " " + std::to_string(d) + ": [" + m.term(y, mo, d) + "]/0 [" +
               m.phase_name(y, mo, d) + "]/0 [" + m.phase_time(y, mo, d) + "]/0 " + sky_expected::age_text(m.age_tenths(y, mo, d)) + "/0";
    };
    auto refused = [](const std::string& date) { return date + ": []/-1 []/-1 []/-1 -1.0/-1"; };
    const std::vector<std::string> expected = {
        "first call refused -1.0/-1", answered(1873, 1, 1), answered(2100, 12, 31), refused("1872 12 31"), refused("2101 1 1"), refused("2026 2 29"),
        refused("2026 4 31"), refused("2026 13 1"), refused("2026 1 0"), refused("-2147483648 1 1"),
        "1968 1 30: []/0 [新月]/0 [01:29]/0 0.4/0", "1981 9 28: []/0 [新月]/0 [13:07]/0 29.5/0", answered(2026, 12, 22),
        "1917 7 19: []/0 [新月]/0 [12:00]/0 0.0/0", "1979 3 28: []/0 [新月]/0 [11:59]/0 0.0/0",
        "2016 6 5: [14:49]/0 [新月]/0 [12:00]/0 0.0/0", "2056 10 9: []/0 [新月]/0 [12:00]/0 29.4/0",
        "2056 10 10: []/0 []/0 []/0 1.0/0", "2096 8 18: []/0 [新月]/0 [12:00]/0 0.0/0",
        "literals 111111",
    };
    ASSERT_EQ(answered(2026, 12, 22).substr(0, 20), "2026 12 22: [05:50]/");
    const std::vector<run_result> results = run_everywhere(script("sky_edges.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), expected) << setups[i].name;
    }
}

}  // namespace
