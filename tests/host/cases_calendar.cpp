// The calendar and day functions of tolvik.as (rokuyocode, getkyureki, kyureki,
// sekki) in every setup of the wide build's runs, both forms: every day from
// 1873 to 2100 against the tests' own lunisolar dates (almanac.h, the wide
// almanac) and their own reading of the term list, the edges (out of range,
// days that are not real), the names equal to the script's literals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <string_view>
#include <vector>

#include "almanac.h"
#include "cases.h"
#include "civil.h"
#include "days_expected.h"
#include "every_day.h"
#include "notes_expected.h"
#include "planner_expected.h"
#include "sky_expected.h"
#include "sunmoon_expected.h"
#include "scripts.h"
#include "samples.h"
#include "setups.h"

namespace {

static_assert(wide_build, "the calendar cases need the wide almanac, 1873 to 2100");

// getkyureki's four numbers as the scripts print them: "Y.M.D.L".
std::string numbers_text(const almanac::old_date& o) {
    std::string text = std::to_string(o.year);
    for (int n : {o.month, o.day, o.leap ? 1 : 0}) {
        text += ".";
        text += std::to_string(n);
    }
    return text;
}

// What calendar.hsp prints for a day: "C,K,S,Y.M.D.L".
std::string day_entry(int y, int m, int d) {
    const almanac::old_date o = almanac::old_date_of(y, m, d);
    std::string entry = std::to_string((o.month + o.day + 4) % 6);
    for (const std::string& part : {almanac::date_text(o), almanac::term_on(y, m, d), numbers_text(o)}) {
        entry += ",";
        entry += part;
    }
    return entry;
}

// tests/hsp/calendar.hsp: every day of every year of the range.
TEST(Calendar, AnswersEveryDayFrom1873To2100InEverySetup) {
    ASSERT_EQ(first_year, 1873);
    ASSERT_EQ(last_year, 2100);
    expect_every_day("calendar.hsp", day_entry);
}

// tests/hsp/calendar_edges.hsp: the first and last days, the days before and
// after, a leap day, days that are not real, months and days out of range;
// the names equal the script's own literals; getkyureki makes a string
// variable, a short array or a 2-D one too short in its first dimension an
// int array of four (the whole variable when given an element), and keeps
// an int array of four or more.
TEST(Calendar, AnswersTheEdgesAndKeepsTheArrayOutOfRange) {
    auto answered = [](int y, int m, int d) {
        const almanac::old_date o = almanac::old_date_of(y, m, d);
        std::string line = std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d) + ": ";
        const std::string code = std::to_string((o.month + o.day + 4) % 6);
        line += code + "/" + code + " [";  // rokuyocode's stat is its value
        line += almanac::date_text(o);
        line += "]/0 [";
        line += almanac::term_on(y, m, d);
        line += "]/0 ";
        line += numbers_text(o);
        line += "/0";
        return line;
    };
    auto refused = [](const std::string& date, const std::string& code) {
        return date + ": " + code + " []/-1 []/-1 kept/-1";
    };
    // rokuyocode's range is the module's, rokuyo()'s: its filler answers the
    // days 29 to 31 a month lacks, as rokuyo() does.
    auto filler = [](int y, int m, int d) {
        const std::string code = std::to_string(almanac::expected_code(y, m, d));
        return code + "/" + code;
    };
    const std::vector<std::string> expected = {
        answered(1873, 1, 1),
        answered(2100, 12, 31),
        refused("1872 12 31", "-1/-1"),
        refused("2101 1 1", "-1/-1"),
        answered(2024, 2, 29),
        refused("2026 2 29", filler(2026, 2, 29)),
        refused("2024 2 30", filler(2024, 2, 30)),
        refused("2026 4 31", filler(2026, 4, 31)),
        refused("2026 13 1", "-1/-1"),
        refused("2026 0 1", "-1/-1"),
        refused("2026 1 0", "-1/-1"),
        refused("2026 1 32", "-1/-1"),
        refused("-1 -1 -1", "-1/-1"),
        refused("-2147483648 1 1", "-1/-1"),
        refused("2000 2147483647 1", "-1/-1"),
        refused("2000 1 -2147483648", "-1/-1"),
        "literals 11111",
        "a string variable: stat 0, type 4, 4 elements, 2026.11.17.0",
        "a short int array: stat 0, 4 elements, 2033.11.15.1",
        "a long int array: stat 0, 10 elements, 2033.11.15.1, l(9) 99",
        "a 2-D int array of 2 by 3: stat 0, 4 by 0, 2033.11.15.1",
        "a 2-D int array of 4 by 2: stat 0, 4 by 2, 2033.11.15.1, b(0, 1) 99",
        "an element of a string array: stat 0, type 4, 4 elements, 2033.11.15.1",
    };
    ASSERT_EQ(answered(2033, 12, 22).find("[閏11月1日]"), answered(2033, 12, 22).find('[')) << "the literals' dates";
    const almanac::old_date christmas = almanac::old_date_of(2026, 12, 25);
    ASSERT_EQ(std::vector<int>({christmas.month, christmas.day, christmas.leap}), std::vector<int>({11, 17, 0}));
    ASSERT_EQ(almanac::term_on(2026, 12, 22), "冬至");
    ASSERT_EQ(almanac::term_on(2021, 2, 3), "立春");
    const std::vector<run_result> results = run_everywhere(script("calendar_edges.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), expected) << setups[i].name;
    }
}

// tests/hsp/days.hsp: every day of every year of the range; the days users'
// reports name among them, by name.
TEST(Days, AnswersEveryDayFrom1873To2100InEverySetup) {
    std::map<int, std::map<int, std::string>> off;  // year -> the tests' own days off
    for (int y = 1948; y <= 2100; ++y) off[y] = expected::days_off(y);
    auto entry = [&off](int y, int m, int d) {
        const expected::era e = expected::era_of(y, m, d);
        const int k = expected::key(y, m, d);
        std::string name = "-";  // before the law
        if (k >= 19480720) {
            const std::map<int, std::string>& year = off.at(y);
            const auto at = year.find(k);
            name = at == year.end() ? "" : at->second;
        }
        return std::to_string(expected::weekday(y, m, d)) + "," + expected::era_text(y, m, d) + "," + std::to_string(e.number) +
               "." + std::to_string(e.year) + "," + name + ",=";
    };
    // And the days users ask about, each as the runtime named it.
    expect_every_day("days.hsp", entry, [](const setup& how, const std::vector<std::string>& lines) {
        for (const auto& [k, name] : expected::named_days) {
            const int y = k / 10000, m = k / 100 % 100, d = k % 100;
            std::istringstream row(lines[y - 1873]);
            std::string word;
            row >> word;
            for (int n = days_from_civil(y, m, d) - days_from_civil(y, 1, 1); n >= 0; --n) row >> word;
            const std::string shown = word.substr(0, word.rfind(','));
            EXPECT_EQ(shown.substr(shown.rfind(',') + 1), k < 19480720 ? "-" : name) << how.name << ": " << k;
        }
    });
}

// tests/hsp/days_edges.hsp: the first and last days, the days around them
// and the law's day, days that are not real, values out of range; old
// dates that are and are not; the names equal the script's own literals;
// what the arrays become.
TEST(Days, AnswersTheEdgesAndKeepsTheArraysOutOfRange) {
    auto answered = [](int y, int m, int d) {
        const expected::era e = expected::era_of(y, m, d);
        const int w = expected::weekday(y, m, d);
        const bool law = expected::key(y, m, d) >= 19480720;
        return std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d) + ": " + std::to_string(w) + "/" +
               std::to_string(w) + " [" + expected::era_text(y, m, d) + "]/0 " + std::to_string(e.number) + "." +
               std::to_string(e.year) + "/0 [" + (law ? expected::day_off(y, m, d) : "") + "]/" + (law ? "0" : "-1");
    };
    auto refused = [](const std::string& date) { return date + ": -1/-1 []/-1 kept/-1 []/-1"; };
    // The old dates of the range, each with its day.
    std::map<std::tuple<int, int, int, int>, std::string> back;
    for (int y = 1873; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= month_length(y, m); ++d) {
                const almanac::old_date o = almanac::old_date_of(y, m, d);
                back[{o.year, o.month, o.day, o.leap}] = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
            }
    auto old = [&back](int y, int m, int d, int leap) {
        const auto at = back.find({y, m, d, leap});
        return std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d) + " " + std::to_string(leap) + ": " +
               (at == back.end() ? "kept/-1" : at->second + "/0");
    };
    const std::vector<std::string> expected = {
        answered(1873, 1, 1), answered(2100, 12, 31), refused("1872 12 31"), refused("2101 1 1"), answered(2024, 2, 29),
        refused("2026 2 29"), refused("2026 4 31"), refused("2026 13 1"), refused("2026 0 1"), refused("2026 1 0"),
        refused("2026 1 32"), answered(1948, 7, 19), answered(1948, 7, 20), refused("-2147483648 1 1"),
        refused("2000 2147483647 1"),
        old(2033, 11, 1, 1), old(2026, 5, 1, 1), old(2026, 1, 30, 0), old(1872, 12, 2, 0), old(1872, 12, 3, 0),
        old(2100, 12, 1, 0), old(2100, 12, 2, 0), "2026 1 1 2: kept/-1", "2026 13 1 0: kept/-1",
        old(2033, 5, 1, 1), "2026 1 31 0: kept/-1", "2026 1 0 0: kept/-1",
        "literals 1111111",
        "a string variable: stat 0, type 4, 2 elements, 5.8",
        "a long int array: stat 0, 10 elements, 2026-2-17, l(9) 99",
        "a 2-D int array of 2 by 3: stat 0, 3 by 0, 2026-2-17",
    };
    ASSERT_EQ(old(2033, 11, 1, 1), "2033 11 1 1: 2033-12-22/0");
    ASSERT_EQ(old(1872, 12, 3, 0), "1872 12 3 0: 1873-1-1/0");
    ASSERT_EQ(old(2026, 1, 1, 0), "2026 1 1 0: 2026-2-17/0");
    ASSERT_EQ(old(2033, 5, 1, 1), "2033 5 1 1: kept/-1") << "2033 has only 閏11月";
    const std::vector<run_result> results = run_everywhere(script("days_edges.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), expected) << setups[i].name;
    }
}

// What notes.hsp prints for a day: "K,S,Z", blanks as "_".
std::string notes_entry(int y, int m, int d) {
    std::string s = notes::senjitsu(y, m, d), z = notes::zassetsu(y, m, d);
    std::replace(s.begin(), s.end(), ' ', '_');
    std::replace(z.begin(), z.end(), ' ', '_');
    return notes::kanshi(y, m, d) + "," + s + "," + z;
}

// tests/hsp/notes.hsp: every day of every year of the range against the
// tests' own rules; the days the almanacs name among them.
TEST(Notes, AnswersEveryDayFrom1873To2100InEverySetup) {
    ASSERT_EQ(notes_entry(2024, 1, 1), "甲子,天赦日_一粒万倍日_甲子の日,");
    expect_every_day("notes.hsp", notes_entry);
}

// tests/hsp/notes_edges.hsp: the first and last days, days out of range and
// not real; the names as a script's literals find them.
TEST(Notes, AnswersTheEdges) {
    auto answered = [](int y, int m, int d) {
        return std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d) + ": [" + notes::kanshi(y, m, d) + "]/0 [" +
               notes::senjitsu(y, m, d) + "]/0 [" + notes::zassetsu(y, m, d) + "]/0";
    };
    auto refused = [](const std::string& date) { return date + ": []/-1 []/-1 []/-1"; };
    const std::vector<std::string> expected = {
        answered(1873, 1, 1), answered(2100, 12, 31), refused("1872 12 31"), refused("2101 1 1"), refused("2026 2 29"),
        refused("2026 4 31"), refused("2026 13 1"), refused("2026 1 0"), refused("-2147483648 1 1"), answered(2024, 1, 1),
        "literals 111111",
    };
    ASSERT_EQ(notes::senjitsu(2024, 1, 4), "") << "the literals' day with no selected day";
    const std::vector<run_result> results = run_everywhere(script("notes_edges.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), expected) << setups[i].name;
    }
}

// The days the samples are run on beside today: 2033-12-22, where a leap
// month begins (閏11月1日), and 2034-01-05 in it, the Gregorian year ahead
// of the lunisolar one; the last day of the lunisolar year 2025 and the
// first of 2026 (2026-02-16 and 17); 2019-05-01, a day off on an era's
// first day; 2024-01-01, three selected days at once.
const civil_day fixed_days[] = {{2033, 12, 22}, {2034, 1, 5}, {2026, 2, 16}, {2026, 2, 17}, {2019, 5, 1}, {2024, 1, 1}};

// release/samples/hsp3-sample.hsp as shipped, with the wide module or in
// the script form, in the console runtimes (register_calendar_cases), on
// today and on the fixed days: its lines of the day's rokuyo, old-calendar
// date, solar term, era year, weekday and day off, and of the year's days
// off, say that day's, as the wide almanac, the term list and the tests'
// own law give them.
class TheConsoleSampleGivesTheDaysCalendar : public testing::Test {
public:
    void TestBody() override;
};

void TheConsoleSampleGivesTheDaysCalendar::TestBody() {
    static const char* const rokuyo_names[] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};
    const std::string sample = shipped("samples/hsp3-sample.hsp");
    ASSERT_EQ(almanac::date_text(almanac::old_date_of(2033, 12, 22)), "閏11月1日");
    ASSERT_EQ(almanac::old_date_of(2026, 2, 17).day, 1);
    ASSERT_EQ(almanac::old_date_of(2026, 2, 17).month, 1);
    auto or_none = [](const std::string& text) { return text.empty() ? std::string("なし") : text; };
    auto tensha_days = [](int y) {
        std::string list;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= month_length(y, m); ++d)
                if (notes::senjitsu(y, m, d).find("天赦日") != std::string::npos)
                    list += (list.empty() ? "" : "、") + std::to_string(m) + "月" + std::to_string(d) + "日";
        return list;
    };
    // The business days under the rules a script starts with (the tests' own
    // walk), and the next day after `day` that is 大安 and one of them.
    const planner::calendar days(planner::rules{});
    auto next_taian = [&days](const civil_day& day) {
        for (int n = planner::mjd(day.y, day.m, day.d) + 1; n <= planner::last_mjd; ++n) {
            const civil_date c = planner::date_of(n);
            if (almanac::code_of_date(c.y, c.m, c.d) == 4 && days.business(n))
                return "次の大安の営業日は " + std::to_string(c.y) + "年" + std::to_string(c.m) + "月" + std::to_string(c.d) + "日です。";
        }
        return std::string("次の大安の営業日は、標準版の範囲の外です。");
    };
    // The month's phases of the Moon, by the tests' own reading of the moments.
    auto month_phases = [](const civil_day& day) {
        std::string list;
        for (int d = 1; d <= month_length(day.y, day.m); ++d)
            if (const std::string name = sky_expected::all().phase_name(day.y, day.m, d); !name.empty())
                list += (list.empty() ? "" : "、") + std::to_string(d) + "日 " + name + " " + sky_expected::all().phase_time(day.y, day.m, d);
        return "今月の満ち欠け: " + list;
    };
    auto expected_on = [&or_none, &tensha_days, &days, &next_taian, &month_phases](const civil_day& day) {
        const int today_n = planner::mjd(day.y, day.m, day.d), month_end = planner::mjd(day.y, day.m, month_length(day.y, day.m));
        const almanac::old_date o = almanac::old_date_of(day.y, day.m, day.d);
        const std::string term = almanac::term_on(day.y, day.m, day.d);
        static const char* const weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
        const std::string off = day.y >= 1948 ? expected::day_off(day.y, day.m, day.d) : "";
        std::string list;
        if (day.y >= 1948)
            for (const auto& [k, name] : expected::days_off(day.y))
                list += (list.empty() ? "" : "、") + std::to_string(k / 100 % 100) + "月" + std::to_string(k % 100) + "日 " + name;
        return std::vector<std::string>{"今日 (" + in_japanese(day) + ") は" + rokuyo_names[almanac::code_of_date(day.y, day.m, day.d)] + "です。",
                                        "旧暦では " + std::to_string(o.year) + "年" + almanac::date_text(o) + "です。",
                                        term.empty() ? std::string(no_term_promise) : "今日は" + term + "です。",
                                        "今日は " + expected::era_text(day.y, day.m, day.d) + "、" +
                                            weekdays[expected::weekday(day.y, day.m, day.d)] + "曜日です。",
                                        off.empty() ? std::string(no_day_off_promise) : "今日は" + off + "、休日です。",
                                        std::to_string(day.y) + "年の休日: " + list,
                                        "今日の干支は " + notes::kanshi(day.y, day.m, day.d) + "、選日は " + or_none(notes::senjitsu(day.y, day.m, day.d)) +
                                            "、雑節は " + or_none(notes::zassetsu(day.y, day.m, day.d)) + "。",
                                        std::to_string(day.y) + "年の天赦日: " + tensha_days(day.y),
                                        "今月の営業日は、今日から月末まで " + std::to_string(days.networkdays(today_n, month_end)) + " 日です。",
                                        next_taian(day), "今日の月齢は " + sky_expected::age_text(sky_expected::all().age_tenths(day.y, day.m, day.d)) + " です。",
                                        month_phases(day)};
    };
    // The first twelve lines the sample prints, in UTF-8, in every setup;
    // the thirteenth, today's sun and moon at Tokyo and tide name, held to
    // the tests' own run of the ephemeris on the day: each time within a
    // minute of its minute, "なし" where it has none (but at a close call
    // within two seconds of midnight), the tide name the rule's.
    auto first_lines = [](const std::vector<run_result>& results, const civil_day& day) {
        std::vector<std::vector<std::string>> shown;
        const reference_day r = sunmoon_reference_on(day.y, day.m, day.d);
        const std::regex sun_and_moon("今日の東京: 日の出 (.*)、南中 (.*)、日の入り (.*)、月の出 (.*)、月の入り (.*)、潮は(.*)。");
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            EXPECT_RAN_CLEANLY(results[i], setups[i]);
            std::vector<std::string> lines = lines_of(output_in_utf8(setups[i], results[i]));
            lines.resize(13);
            std::smatch m;
            if (!std::regex_match(lines[12], m, sun_and_moon)) {
                ADD_FAILURE() << setups[i].name << ": " << lines[12];
            } else {
                for (int k = 0; k < 5; ++k) {
                    const std::string ours = m[k + 1].str() == "なし" ? "-" : m[k + 1].str();
                    if (ours == "-" || r.times[k] == "-") {
                        EXPECT_TRUE(ours == r.times[k] || r.close[k]) << setups[i].name << ": " << lines[12] << ", the reference " << r.times[k];
                    } else {
                        EXPECT_LE(std::abs(minutes_of(ours) - minutes_of(r.times[k])), 1) << setups[i].name << ": " << lines[12];
                    }
                }
                EXPECT_EQ(m[6].str(), tide_of(almanac::old_date_of(day.y, day.m, day.d).day)) << setups[i].name << ": " << lines[12];
            }
            lines.resize(12);
            shown.push_back(lines);
        }
        return shown;
    };
    // Today, where a run across midnight sees one of the two days.
    const std::vector<std::string> before = expected_on(today());
    const std::vector<std::vector<std::string>> shown = first_lines(run_everywhere(sample, script_folder), today());
    const std::vector<std::string> after = expected_on(today());
    for (std::size_t i = 0; i < std::size(setups); ++i) EXPECT_EQ(shown[i], shown[i] == after ? after : before) << setups[i].name;
    for (const civil_day& day : fixed_days) {
        const std::vector<std::vector<std::string>> on_day = first_lines(run_everywhere(on_date(sample, day), script_folder), day);
        for (std::size_t i = 0; i < std::size(setups); ++i) EXPECT_EQ(on_day[i], expected_on(day)) << setups[i].name;
    }
}

}  // namespace

void register_calendar_cases() {
    if (!setups[0].dish) register_case<TheConsoleSampleGivesTheDaysCalendar>("TheConsoleSampleGivesTheDaysCalendar");
    register_planner_cases();
}
