// The days off of Japan's holiday law (国民の祝日に関する法律, in force from
// 1948-07-20) as data a reader can hold against the law and its amendments:
// each holiday with its name, its rule and the years it held; the days off
// of one year only; the periods of the substitute-holiday rule (振替休日)
// and of the day-between rule (国民の休日). tools/holidays.h works out each
// year's days off from these (the equinox days from the term list,
// solarterms.h); nothing else states a holiday.
#pragma once

#include <string_view>

namespace holiday_law {

// The law's first day, as YYYYMMDD: no day before it is a holiday.
inline constexpr int in_force_from = 19480720;

// How a holiday's date is found in a year.
enum class rule { fixed, nth_monday, spring_equinox, autumn_equinox };

// A holiday: on month/day (fixed), on the day-th Monday of month
// (nth_monday), or on the equinox day of the term list; in the years
// first to last (in 1948 from in_force_from only).
struct holiday {
    std::string_view name;
    rule how;
    int month, day;
    int first, last;
};

inline constexpr int ever = 9999;

inline constexpr holiday holidays[] = {
    {"元日", rule::fixed, 1, 1, 1948, ever},
    {"成人の日", rule::fixed, 1, 15, 1948, 1999},
    {"成人の日", rule::nth_monday, 1, 2, 2000, ever},
    {"建国記念の日", rule::fixed, 2, 11, 1967, ever},
    {"天皇誕生日", rule::fixed, 4, 29, 1948, 1988},
    {"天皇誕生日", rule::fixed, 12, 23, 1989, 2018},
    {"天皇誕生日", rule::fixed, 2, 23, 2020, ever},
    {"春分の日", rule::spring_equinox, 3, 0, 1948, ever},
    {"みどりの日", rule::fixed, 4, 29, 1989, 2006},
    {"みどりの日", rule::fixed, 5, 4, 2007, ever},
    {"昭和の日", rule::fixed, 4, 29, 2007, ever},
    {"憲法記念日", rule::fixed, 5, 3, 1948, ever},
    {"こどもの日", rule::fixed, 5, 5, 1948, ever},
    {"海の日", rule::fixed, 7, 20, 1996, 2002},
    {"海の日", rule::nth_monday, 7, 3, 2003, 2019},
    {"海の日", rule::fixed, 7, 23, 2020, 2020},
    {"海の日", rule::fixed, 7, 22, 2021, 2021},
    {"海の日", rule::nth_monday, 7, 3, 2022, ever},
    {"山の日", rule::fixed, 8, 11, 2016, 2019},
    {"山の日", rule::fixed, 8, 10, 2020, 2020},
    {"山の日", rule::fixed, 8, 8, 2021, 2021},
    {"山の日", rule::fixed, 8, 11, 2022, ever},
    {"敬老の日", rule::fixed, 9, 15, 1966, 2002},
    {"敬老の日", rule::nth_monday, 9, 3, 2003, ever},
    {"秋分の日", rule::autumn_equinox, 9, 0, 1948, ever},
    {"体育の日", rule::fixed, 10, 10, 1966, 1999},
    {"体育の日", rule::nth_monday, 10, 2, 2000, 2019},
    {"スポーツの日", rule::fixed, 7, 24, 2020, 2020},
    {"スポーツの日", rule::fixed, 7, 23, 2021, 2021},
    {"スポーツの日", rule::nth_monday, 10, 2, 2022, ever},
    {"文化の日", rule::fixed, 11, 3, 1948, ever},
    {"勤労感謝の日", rule::fixed, 11, 23, 1948, ever},
};

// A day off of one year only, by its own law: counted as a national holiday
// (the substitute and day-between rules see it) or a day off alone.
struct one_day {
    int y, m, d;
    std::string_view name;
    bool national;
};

inline constexpr one_day one_days[] = {
    {1959, 4, 10, "皇太子明仁親王の結婚の儀", false},
    {1989, 2, 24, "昭和天皇の大喪の礼", false},
    {1990, 11, 12, "即位礼正殿の儀", false},
    {1993, 6, 9, "皇太子徳仁親王の結婚の儀", false},
    {2019, 5, 1, "天皇の即位の日", true},
    {2019, 10, 22, "即位礼正殿の儀", true},
};

// 振替休日: a national holiday on a Sunday makes a day off. From
// substitute_from to the day before substitute_next_from: the day after it,
// when that is no national holiday; from substitute_next_from: the first
// day after it that is no national holiday.
inline constexpr std::string_view substitute_name = "振替休日";
inline constexpr int substitute_from = 19730412;
inline constexpr int substitute_next_from = 20070101;

// 国民の休日: a day whose day before and day after are national holidays,
// and is none itself. From between_from to the day before between_next_from
// not a Sunday nor a substitute holiday; from between_next_from any such day.
inline constexpr std::string_view between_name = "国民の休日";
inline constexpr int between_from = 19851227;
inline constexpr int between_next_from = 20070101;

}  // namespace holiday_law
