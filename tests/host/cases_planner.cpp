// The planner's functions of tolvik.as (tsuusan, gethizuke, nissu,
// senjitsucode, zassetsucode, the business days) in every setup of the wide
// build's runs, both forms: every day from 1873 to 2100 against the tests'
// own day count, notes and day-by-day business days (planner_expected.h), a
// company's rules over three years, the edges and the cases the texts name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases.h"
#include "every_day.h"
#include "planner_expected.h"
#include "scripts.h"
#include "setups.h"

namespace {

using planner::mjd;

std::string date_text(int y, int m, int d) { return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d); }

// Runs the script of tests/hsp/ in every setup and holds its lines to
// `expected`, line by line (the first that differs is the one shown).
void expect_lines(const char* name, const std::vector<std::string>& expected) {
    const std::vector<run_result> results = run_everywhere(script(name), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        const std::vector<std::string> lines = lines_of(output_in_utf8(setups[i], results[i]));
        ASSERT_EQ(lines.size(), expected.size()) << setups[i].name;
        for (std::size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(lines[k], expected[k]) << setups[i].name;
    }
}

// tests/hsp/planner.hsp: every day of every year of the range under the
// rules a script starts with.
TEST(Planner, AnswersEveryDayFrom1873To2100InEverySetup) {
    const planner::calendar days(planner::rules{});
    auto entry = [&days](int y, int m, int d) {
        const int n = mjd(y, m, d);
        std::string e = d == 1 ? std::to_string(month_length(y, m)) + ":" : "";
        return e + std::to_string(n) + ",=," + std::to_string(planner::senjitsu_code(y, m, d)) + "," +
               std::to_string(planner::zassetsu_code(y, m, d)) + "," + std::to_string(days.business(n)) + "," +
               std::to_string(days.run(n));
    };
    ASSERT_EQ(mjd(2027, 1, 1), 61406);
    ASSERT_EQ(planner::senjitsu_code(2024, 1, 1), 7) << "天赦日 一粒万倍日 甲子の日";
    ASSERT_EQ(planner::zassetsu_code(2026, 2, 3), 1 + 256) << "節分 土用明け";
    ASSERT_EQ(days.run(mjd(2019, 5, 1)), 10) << "2019's Golden Week";
    expect_every_day("planner.hsp", entry);
}

// tests/hsp/planner_rules.hsp: every day of 2025 to 2027 under a company's
// rules, then under the first rules set again, against the tests' own walk:
// n business days on and back, and the count over spans both ways.
TEST(Planner, FollowsACompanysRulesOverThreeYearsInEverySetup) {
    std::vector<std::string> expected;
    const int steps[] = {-250, -20, -1, 0, 1, 20, 250}, spans[] = {-366, 30, 366};
    for (const auto& [name, rules] : {std::pair{"company", planner::company()}, std::pair{"default", planner::rules{}}}) {
        const planner::calendar days(rules);
        expected.push_back(std::string("rules ") + name);
        for (int n = mjd(2025, 1, 1); n <= mjd(2027, 12, 31); ++n) {
            const civil_date c = planner::date_of(n);
            std::string line = date_text(c.y, c.m, c.d) + " " + std::to_string(days.business(n)) + " " + std::to_string(days.run(n)) + " ";
            for (std::size_t k = 0; k < std::size(steps); ++k) {
                const int to = days.workday(n, steps[k]);
                if (k) line += "/";
                line += to < 0 ? std::string("-") : std::to_string(to);
            }
            line += " ";
            for (std::size_t k = 0; k < std::size(spans); ++k)
            {
                if (k) line += ",";
                line += std::to_string(days.networkdays(n, n + spans[k]));
            }
            expected.push_back(line);
        }
    }
    expected.push_back("stat errors 0");
    const planner::calendar company(planner::company());
    ASSERT_FALSE(company.business(mjd(2026, 1, 2))) << "the year's turn";
    ASSERT_TRUE(company.business(mjd(2025, 12, 30))) << "a day of the year's turn worked";
    ASSERT_TRUE(company.business(mjd(2026, 5, 4))) << "みどりの日 worked";
    ASSERT_TRUE(company.business(mjd(2026, 5, 9))) << "a Saturday";
    ASSERT_FALSE(company.business(mjd(2026, 8, 13))) << "a closure";
    expect_lines("planner_rules.hsp", expected);
}

// tests/hsp/planner_edges.hsp: the first and last days, days out of range
// and not real, day numbers out of range, every month's days, the
// refusals, the cases the texts name and what the arrays become.
TEST(Planner, AnswersTheEdgesAndTheNamedCases) {
    const planner::calendar days(planner::rules{});
    auto answered = [&days](int y, int m, int d) {
        const int n = mjd(y, m, d);
        auto pair = [](int v) { return std::to_string(v) + "/" + std::to_string(v); };
        return std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d) + ": " + pair(n) + " " +
               pair(planner::senjitsu_code(y, m, d)) + " " + pair(planner::zassetsu_code(y, m, d)) + " " +
               pair(days.business(n)) + " " + pair(days.run(n));
    };
    auto refused = [](const std::string& date) { return date + ": -1/-1 -1/-1 -1/-1 -1/-1 -1/-1"; };
    std::string nissu = "nissu";
    for (int y = 1873; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m) {
            nissu += ' ';
            nissu += std::to_string(month_length(y, m));
        }
    // The named cases, by the tests' own walk under the rules the script sets.
    planner::rules r;
    r.closed = {mjd(2026, 11, 3)};
    const planner::calendar closed(r);
    r.worked = {mjd(2026, 11, 23)};
    const planner::calendar worked(r);
    planner::rules turn;
    turn.from = 1229;
    turn.to = 103;
    const planner::calendar year_turn(turn);
    planner::rules may;
    may.weekdays = 0;
    may.days_off = false;
    may.from = 501;
    may.to = 505;
    const planner::calendar in_may(may);
    auto count = [](const planner::calendar& c, int a, int b) { return std::to_string(c.networkdays(a, b)); };
    auto day_of = [](int n) {
        const civil_date c = planner::date_of(n);
        return date_text(c.y, c.m, c.d);
    };
    // Each rule refused keeps 5-1 to 5-5 (5-3 rests, 5-6 works); 2-29 is a
    // date of a leap year.
    std::string refusals = "rules refused";
    for (int i = 0; i < 9; ++i) refusals += " -1:01";
    refusals += ", 2-29 taken 0 011";
    planner::rules one_day;
    one_day.from = one_day.to = 1231;
    const planner::calendar last_day(one_day);
    planner::rules marks;
    marks.closed = {mjd(2026, 12, 25)};
    marks.worked = {mjd(2026, 12, 26)};
    const planner::calendar marked(marks);
    planner::rules far;
    far.closed = {mjd(1990, 5, 1), mjd(1961, 6, 7)};  // a Tuesday and a Wednesday: the span loses one in 1961, between its ends
    far.worked = {mjd(1955, 1, 2)};
    const planner::calendar far_marks(far);
    const civil_date after_turn = planner::date_of(year_turn.workday(mjd(2026, 12, 28), 1));
    const std::vector<std::string> expected = {
        answered(1873, 1, 1), answered(2100, 12, 31), refused("1872 12 31"), refused("2101 1 1"), refused("2026 2 29"),
        refused("2026 4 31"), refused("2026 13 1"), refused("2026 1 0"), refused("-2147483648 1 1"), answered(2024, 2, 29),
        "gethizuke 5158: kept/-1", "gethizuke 5159: 1873-1-1/0", "gethizuke 61406: 2027-1-1/0", "gethizuke 88433: 2100-12-31/0",
        "gethizuke 88434: kept/-1", "gethizuke -2147483648: kept/-1", "gethizuke 2147483647: kept/-1",
        nissu, "nissu out of range -1 -1 -1 -1/-1",
        "geteigyoubi 2026 2 29 1: kept/-1", "geteigyoubi 1872 12 31 1: kept/-1", "geteigyoubi 2100 12 28 20: kept/-1",
        "geteigyoubi 1873 1 3 -20: kept/-1", "geteigyoubi 2100 12 31 0: 2100-12-31/0",
        "eigyoubisuu refused -1/-1 -1/-1, a day back " + count(days, mjd(2026, 3, 6), mjd(2026, 3, 5)) + "/" +
            count(days, mjd(2026, 3, 6), mjd(2026, 3, 5)),
        "marks refused -1 -1, taken 0 0",
        "golden week 2019: 10 10 10 10 10 10 10 10 10 10 (4-26 0, 5-7 0)",
        "silver week 2026: 5 5 5 5 5 (9-18 0, 9-24 0)",
        "a closure on a day off: 0 " + std::to_string(closed.run(mjd(2026, 11, 3))) + " " +
            count(closed, mjd(2026, 11, 1), mjd(2026, 11, 30)),
        "a day off worked: 1 " + std::to_string(worked.run(mjd(2026, 11, 22))) + " " +
            count(worked, mjd(2026, 11, 1), mjd(2026, 11, 30)),
        "worked and closed: 1 1",
        "the year turn: " + std::to_string(year_turn.run(mjd(2026, 12, 29))) + " 1 " + date_text(after_turn.y, after_turn.m, after_turn.d) +
            " " + count(year_turn, mjd(2026, 12, 25), mjd(2027, 1, 8)) + " 0 1",
        "a span in a year, no weekly rest nor days off: 5 1 1 " + count(in_may, mjd(2026, 1, 1), mjd(2026, 12, 31)),
        refusals,
        "a one-day span: 0 1 " + count(last_day, mjd(2026, 1, 1), mjd(2026, 12, 31)),
        "marked after asking: 10 " + count(days, mjd(2026, 1, 1), mjd(2026, 12, 31)) + " 01 " +
            count(marked, mjd(2026, 1, 1), mjd(2026, 12, 31)) + " 1",
        "long spans: " + count(days, mjd(2024, 12, 31), mjd(2026, 1, 1)) + " " + count(days, mjd(1873, 1, 1), mjd(2100, 12, 31)) + " " +
            count(days, mjd(2100, 12, 31), mjd(1873, 1, 1)) + " " + day_of(days.workday(mjd(2026, 1, 5), 5000)) + " " +
            day_of(days.workday(mjd(2026, 1, 5), -5000)) + " 0 " + day_of(days.workday(mjd(1873, 1, 1), 56000)) + ", marked " +
            count(far_marks, mjd(1873, 1, 1), mjd(2100, 12, 31)) + " " + count(far_marks, mjd(1980, 1, 1), mjd(2000, 12, 31)) + " " +
            std::to_string(far_marks.run(mjd(1990, 4, 29))) + " " + day_of(far_marks.workday(mjd(1950, 1, 5), 20000)),
        "every day rests: 83275 0 0 7",
        "a string variable: stat 0, type 4, 3 elements, 2026-12-28",
        "a long int array: stat 0, 10 elements, 2027-1-1, l(9) 99",
    };
    // The texts' own figures, as the tests' walk gives them.
    ASSERT_EQ(days.run(mjd(2019, 4, 27)), 10);
    ASSERT_EQ(days.run(mjd(2026, 9, 19)), 5);
    ASSERT_EQ(year_turn.run(mjd(2026, 12, 29)), 6) << "12-29 to 1-3, between Monday 12-28 and Monday 1-4";
    ASSERT_EQ(count(days, mjd(2026, 12, 1), mjd(2027, 1, 31)), "42");
    const civil_date twenty = planner::date_of(days.workday(mjd(2026, 12, 28), 20));
    ASSERT_EQ(date_text(twenty.y, twenty.m, twenty.d), "2027-1-27");
    const std::vector<run_result> results = run_everywhere(script("planner_edges.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), expected) << setups[i].name;
    }
}

// tests/hsp/planner_sweep.hsp, in the console runtimes: geteigyoubi for
// every n from -250 to 250 from every day of 2025 to 2027, under the
// company's rules and the first ones, against the tests' own walk.
class GeteigyoubiWalksEveryNUpTo250 : public testing::Test {
public:
    void TestBody() override {
        std::vector<std::string> expected;
        for (const auto& [name, rules] : {std::pair{"company", planner::company()}, std::pair{"default", planner::rules{}}}) {
            const planner::calendar days(rules);
            expected.push_back(std::string("rules ") + name);
            for (int n = mjd(2025, 1, 1); n <= mjd(2027, 12, 31); ++n) {
                const civil_date c = planner::date_of(n);
                std::string line = date_text(c.y, c.m, c.d);
                for (int k = -250; k <= 250; ++k) {
                    const int to = days.workday(n, k);
                    line += ' ';
                    line += to < 0 ? std::string("-") : std::to_string(to - n);
                }
                expected.push_back(line);
            }
        }
        expect_lines("planner_sweep.hsp", expected);
    }
};

}  // namespace

void register_planner_cases() {
    if (!setups[0].dish) register_case<GeteigyoubiWalksEveryNUpTo250>("GeteigyoubiWalksEveryNUpTo250");
}
