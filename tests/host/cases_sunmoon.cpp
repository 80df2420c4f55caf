// The sun and the moon of tolvik.as (hinode, nanchuu, hinoiri, tsukinode,
// tsukinoiri, kimenhi, shiomei, basho_settei) in every setup of the wide
// build's runs, both forms: every day of 2021 at Tokyo and at Wakkanai
// against the tests' own run of the ephemeris (tests/sunmoon_expected.txt,
// which sunmoon_reference.py writes and sunmoon_test holds to it), held as
// the every-day test of the Linux runtime holds all 1873-2100; the tide
// names by the tests' own reading of the rule; the edges and the places.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "almanac.h"
#include "sunmoon_expected.h"
#include "scripts.h"
#include "setups.h"

namespace {

static_assert(wide_build, "the sun and the moon answer 1873 to 2100");

// tests/hsp/sunmoon.hsp: each time the reference's minute or one off, none
// missing or extra but at a close call, the Sun's minutes the reference's
// on 99.5 % of days and the Moon's on 98 %, the lit fraction within 0.01,
// the tide name the rule's.
TEST(SunMoon, AnswersEveryDayOf2021AtTwoPlacesInEverySetup) {
    const std::map<std::string, reference_day> days = sunmoon_reference();
    ASSERT_EQ(days.size(), 730u);
    const std::vector<run_result> results = run_everywhere(script("sunmoon.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        const setup& how = setups[i];
        EXPECT_RAN_CLEANLY(results[i], how);
        const std::vector<std::string> lines = lines_of(output_in_utf8(how, results[i]));
        ASSERT_EQ(lines.size(), days.size() + 1) << how.name;
        EXPECT_EQ(lines.back(), "stat errors 0") << how.name;
        std::map<std::string, int> same;
        for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
            std::istringstream line(lines[n]);
            std::string place, date, times[5], tide;
            double lit = 0;
            line >> place >> date >> times[0] >> times[1] >> times[2] >> times[3] >> times[4] >> lit >> tide;
            const auto found = days.find(place + " " + date);
            ASSERT_NE(found, days.end()) << how.name << ": " << lines[n];
            const reference_day& r = found->second;
            for (int k = 0; k < 5; ++k) {
                const std::string key = place + " " + std::to_string(k);
                if (times[k] == r.times[k]) {
                    ++same[key];
                } else if (times[k] != "-" && r.times[k] != "-") {
                    EXPECT_LE(std::abs(minutes_of(times[k]) - minutes_of(r.times[k])), 1) << how.name << ": " << lines[n];
                } else {
                    EXPECT_TRUE(r.close[k]) << how.name << ": " << lines[n] << ", the reference " << r.times[k];
                }
            }
            EXPECT_LE(std::abs(lit - r.lit), 0.01) << how.name << ": " << lines[n];
            int y = 0, m = 0, d = 0;
            ASSERT_EQ(std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d), 3);
            EXPECT_EQ(tide, tide_of(almanac::old_date_of(y, m, d).day)) << how.name << ": " << lines[n];
        }
        for (const char* place : {"Tokyo", "Wakkanai"})
            for (int k = 0; k < 5; ++k)
                EXPECT_GE(same[std::string(place) + " " + std::to_string(k)], k < 3 ? 364 * 995 / 1000 : 365 * 98 / 100)
                    << how.name << " " << place << " event " << k;
    }
}

// tests/hsp/sunmoon_edges.hsp: a refusal as the first call, days out of
// range and not real, the named days, the names as the script's literals,
// and basho_settei: refused places keep the one before, a new one is used.
TEST(SunMoon, AnswersTheEdgesAndKeepsThePlaceItRefuses) {
    const std::map<std::string, reference_day> days = sunmoon_reference();
    auto answered = [&days](int y, int m, int d) {
        const std::string date = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
        const reference_day& r = days.at("Tokyo " + date);
        std::string text = std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d) + ":";
        for (const std::string& t : r.times) text += " [" + (t == "-" ? std::string() : t) + "]/0";
        char lit[16];
        std::snprintf(lit, sizeof lit, "%.2f", r.lit);
        return text + " " + lit + "/0 [" + tide_of(almanac::old_date_of(y, m, d).day) + "]/0";
    };
    auto refused = [](const std::string& date) { return date + ": []/-1 []/-1 []/-1 []/-1 []/-1 -1.00/-1 []/-1"; };
    const std::string tokyo = days.at("Tokyo 2021-1-6").times[0], wakkanai = days.at("Wakkanai 2021-1-6").times[0];
    const std::vector<std::string> expected = {
        "first call refused []/-1", answered(2021, 1, 6), answered(2021, 1, 9), answered(2021, 2, 18), refused("1872 12 31"),
        refused("2101 1 1"), refused("2021 2 29"), refused("2021 4 31"), refused("2021 13 1"), refused("2021 1 0"),
        refused("-2147483648 1 1"), answered(2021, 12, 31), "literals 111111",
        "place 0: -1, " + tokyo, "place 1: -1, " + tokyo, "place 2: -1, " + tokyo, "place 3: -1, " + tokyo,
        "place 4: -1, " + tokyo, "place 5: 0, " + wakkanai, "place 6: -1, " + wakkanai, "place 7: 0, 07:33" /* Yonaguni's, the reference's */, "place 8: 0",
    };
    // The moments day pages print for Tokyo.
    ASSERT_EQ(expected[1], "2021 1 6: [06:51]/0 [11:47]/0 [16:43]/0 []/0 [11:27]/0 0.53/0 [小潮]/0");
    ASSERT_EQ(expected[2].substr(0, 60), "2021 1 9: [06:51]/0 [11:48]/0 [16:45]/0 [02:24]/0 [13:08]/0 ");
    ASSERT_EQ(expected[3].substr(0, 61), "2021 2 18: [06:25]/0 [11:55]/0 [17:26]/0 [09:51]/0 [23:30]/0 ");
    const std::vector<run_result> results = run_everywhere(script("sunmoon_edges.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), expected) << setups[i].name;
    }
}

}  // namespace
