// Expected days off, eras and weekdays, worked out apart from the product's
// law data (facts/holiday_law.h, tools/holidays.h): the holiday law as its
// text reads, rule by rule, in code of its own; the equinox days from the
// term list (almanac.h), as the law takes them from the almanac.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "almanac.h"
#include "civil.h"

namespace expected {

// A date as a number YYYYMMDD.
inline int key(int y, int m, int d) { return y * 10000 + m * 100 + d; }

inline int weekday(int y, int m, int d) { return weekday_from_days(days_from_civil(y, m, d)); }

// The day of month m of year y that is its n-th Monday.
inline int monday(int y, int m, int n) {
    int d = 1;
    while (weekday(y, m, d) != 1) ++d;
    return d + 7 * (n - 1);
}

// The day of the term numbered t (0 小寒 ... 23 冬至) in month m of year y.
inline int term_in(int y, int m, int t) {
    for (int d = 1; d <= month_length(y, m); ++d)
        if (almanac::term_number_on(y, m, d) == t) return d;
    return 0;
}

// The national holidays of year y (1948 to 2100) by date, as the law and
// its amendments have named them, the two days of 2019 that counted as
// holidays among them; none before the law's day, 1948-07-20.
inline std::map<int, std::string> national(int y) {
    std::map<int, std::string> h;
    auto on = [&](int m, int d, const char* name) {
        if (key(y, m, d) >= 19480720) h[key(y, m, d)] = name;
    };
    on(1, 1, "元日");
    if (y <= 1999) on(1, 15, "成人の日"); else on(1, monday(y, 1, 2), "成人の日");
    if (y >= 1967) on(2, 11, "建国記念の日");
    if (y <= 1988) on(4, 29, "天皇誕生日");
    else if (y <= 2018) on(12, 23, "天皇誕生日");
    else if (y >= 2020) on(2, 23, "天皇誕生日");
    on(3, term_in(y, 3, 5), "春分の日");
    if (y >= 1989 && y <= 2006) on(4, 29, "みどりの日");
    if (y >= 2007) on(5, 4, "みどりの日");
    if (y >= 2007) on(4, 29, "昭和の日");
    on(5, 3, "憲法記念日");
    on(5, 5, "こどもの日");
    if (y >= 1996 && y <= 2002) on(7, 20, "海の日");
    if (y == 2020) on(7, 23, "海の日");
    else if (y == 2021) on(7, 22, "海の日");
    else if (y >= 2003) on(7, monday(y, 7, 3), "海の日");
    if (y == 2020) on(8, 10, "山の日");
    else if (y == 2021) on(8, 8, "山の日");
    else if (y >= 2016) on(8, 11, "山の日");
    if (y >= 1966 && y <= 2002) on(9, 15, "敬老の日");
    if (y >= 2003) on(9, monday(y, 9, 3), "敬老の日");
    on(9, term_in(y, 9, 17), "秋分の日");
    if (y >= 1966 && y <= 1999) on(10, 10, "体育の日");
    if (y >= 2000 && y <= 2019) on(10, monday(y, 10, 2), "体育の日");
    if (y == 2020) on(7, 24, "スポーツの日");
    else if (y == 2021) on(7, 23, "スポーツの日");
    else if (y >= 2022) on(10, monday(y, 10, 2), "スポーツの日");
    on(11, 3, "文化の日");
    on(11, 23, "勤労感謝の日");
    if (y == 2019) {
        on(5, 1, "天皇の即位の日");
        on(10, 22, "即位礼正殿の儀");
    }
    return h;
}

// Every day off of year y (1948 to 2100) by date: the national holidays,
// 振替休日 (from 1973-04-12: a holiday on a Sunday gives the Monday after
// it, when that is no holiday; from 2007 the first day after it that is no
// holiday), 国民の休日 (from 1985-12-27: a day between two holidays, and
// none itself; until 2006 not on a Sunday nor a substitute day) and the
// days off of one year that were no national holidays.
inline std::map<int, std::string> days_off(int y) {
    std::map<int, std::string> all = national(y);
    std::map<int, std::string> around = all;  // with the years beside it, for the rules
    if (y > 1948) around.merge(national(y - 1));
    if (y < 2100) around.merge(national(y + 1));
    auto date_of = [](int day) {
        const civil_date c = civil_from_days(day);
        return key(c.y, c.m, c.d);
    };
    auto is_holiday = [&](int day) { return around.count(date_of(day)) != 0; };
    std::vector<int> substitutes;
    for (const auto& [k, name] : around) {
        const int day = days_from_civil(k / 10000, k / 100 % 100, k % 100);
        if (k < 19730412 || weekday_from_days(day) != 0) continue;
        int next = day + 1;
        if (k >= 20070101) {
            while (is_holiday(next)) ++next;
        } else if (is_holiday(next)) {
            continue;
        }
        substitutes.push_back(next);
    }
    for (int day : substitutes)
        if (date_of(day) / 10000 == y) all[date_of(day)] = "振替休日";
    for (int day = days_from_civil(y, 1, 1); day <= days_from_civil(y, 12, 31); ++day) {
        const int k = date_of(day);
        if (k < 19851227 || is_holiday(day) || !is_holiday(day - 1) || !is_holiday(day + 1)) continue;
        if (all.count(k)) continue;  // a substitute day already
        if (k < 20070101 && weekday_from_days(day) == 0) continue;
        all[k] = "国民の休日";
    }
    if (y == 1959) all[19590410] = "皇太子明仁親王の結婚の儀";
    if (y == 1989) all[19890224] = "昭和天皇の大喪の礼";
    if (y == 1990) all[19901112] = "即位礼正殿の儀";
    if (y == 1993) all[19930609] = "皇太子徳仁親王の結婚の儀";
    return all;
}

// The name of the day off y-m-d, or "".
inline std::string day_off(int y, int m, int d) {
    const std::map<int, std::string> all = days_off(y);
    const auto at = all.find(key(y, m, d));
    return at == all.end() ? "" : at->second;
}

// The days users' reports name, each with what it is.
inline const std::vector<std::pair<int, std::string>> named_days = {
    {19730430, "振替休日"},   {19730924, "振替休日"},   {19880504, "国民の休日"},
    {20080506, "振替休日"},   {20090922, "国民の休日"}, {20260922, "国民の休日"},
    {20190430, "国民の休日"}, {20190501, "天皇の即位の日"}, {20190502, "国民の休日"},
    {20190506, "振替休日"},   {20191022, "即位礼正殿の儀"}, {20191223, ""},
    {20200723, "海の日"},     {20200724, "スポーツの日"}, {20200810, "山の日"},
    {20201012, ""},           {20210722, "海の日"},     {20210723, "スポーツの日"},
    {20210808, "山の日"},     {20210809, "振替休日"},   {20211011, ""},
    {19590410, "皇太子明仁親王の結婚の儀"}, {19890224, "昭和天皇の大喪の礼"},
    {19901112, "即位礼正殿の儀"}, {19930609, "皇太子徳仁親王の結婚の儀"},
    {19480719, ""},           {19480923, "秋分の日"},   {19890107, ""},
    {19891223, "天皇誕生日"}, {20070430, "振替休日"},   {20250224, "振替休日"},
};

// The era of a real date from 1873-01-01: its number (1 明治 to 5 令和), its
// name and its year, as the eras began: 大正 1912-07-30, 昭和 1926-12-25,
// 平成 1989-01-08, 令和 2019-05-01.
struct era {
    int number;
    std::string name;
    int year;
};
inline era era_of(int y, int m, int d) {
    const int k = key(y, m, d);
    if (k >= 20190501) return {5, "令和", y - 2018};
    if (k >= 19890108) return {4, "平成", y - 1988};
    if (k >= 19261225) return {3, "昭和", y - 1925};
    if (k >= 19120730) return {2, "大正", y - 1911};
    return {1, "明治", y - 1867};
}

// As a calendar prints it: "令和8年", "令和元年".
inline std::string era_text(int y, int m, int d) {
    const era e = era_of(y, m, d);
    return e.name + (e.year == 1 ? std::string("元") : std::to_string(e.year)) + "年";
}

}  // namespace expected
