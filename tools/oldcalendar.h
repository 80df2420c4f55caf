// The old-calendar (lunisolar) date and the solar term of every day from
// 1873 to 2100, as tolvik's tools give them (the script form's data,
// tolvik-host): derived from the wide almanac (lunarmonths_wide.h: each
// month's first day, number and leap flag) and the term list
// (solarterms.h), by walking the days in turn from the first one covered.
#pragma once

#include <string_view>
#include <vector>

#include "almanac_line.h"
#include "civil.h"
#include "lunarmonths_wide.h"
#include "solarterms.h"

namespace oldcalendar {

// The first and last years of both lists.
inline constexpr int first = 1873, last = 2100;
static_assert(first_year == first && last_year == last, "the wide almanac's range");
static_assert(solar_terms_first_year == first && solar_terms_last_year == last, "the term list's range");

// A date of the Japanese lunisolar calendar. The year is numbered by the
// Gregorian year its month 1 starts in (so month 12 of year Y may run into
// January of Y + 1).
struct lunisolar_date {
    int year;
    int month;  // 1-12
    int day;    // 1-30
    bool leap;  // a leap month (閏月), which carries the number of the month before it

    bool operator==(const lunisolar_date&) const = default;
};

// The value of the decimal digits of s.
inline int number_in(std::string_view s) {
    int value = 0;
    for (char c : s) value = value * 10 + (c - '0');
    return value;
}

// The lunisolar date of every day from 1 January first to 31 December
// last, in order.
inline const std::vector<lunisolar_date>& all_dates() {
    static const std::vector<lunisolar_date> dates = [] {
        // The first days, as days since 1970-01-01 with their month.
        struct start {
            int day, month;
            bool leap;
        };
        std::vector<start> starts;
        for (std::string_view line : lunar_month_starts)
            almanac_line::for_each_first_day(line, [&starts](const almanac_line::first_day& f) {
                starts.push_back({days_from_civil(f.y, f.m, f.d), f.number, f.leap});
            });
        std::vector<lunisolar_date> out;
        // 1 January first lies in month first_covered_month of the year before.
        lunisolar_date today{first - 1, first_covered_month, first_covered_day, false};
        std::size_t next = 0;
        for (int day = days_from_civil(first, 1, 1); day <= days_from_civil(last, 12, 31); ++day) {
            if (day != days_from_civil(first, 1, 1)) ++today.day;
            if (next < starts.size() && starts[next].day == day) {
                if (starts[next].month == 1 && !starts[next].leap) ++today.year;
                today = {today.year, starts[next].month, 1, starts[next].leap};
                ++next;
            }
            out.push_back(today);
        }
        return out;
    }();
    return dates;
}

// The lunisolar date of the real date y-m-d, 1 January first to 31 December last.
inline lunisolar_date date_of(int y, int m, int d) {
    return all_dates()[static_cast<std::size_t>(days_from_civil(y, m, d) - days_from_civil(first, 1, 1))];
}

// The day (1-31) of the term of year y (first to last) numbered t (0-23, as
// solar_term_names): it falls in month t / 2 + 1.
inline int term_day(int y, int t) {
    return number_in(solar_term_days[y - first].substr(5 + 6 * static_cast<std::size_t>(t) + 3, 2));
}

// The number (0-23, as solar_term_names) of the term that falls on the real
// date y-m-d (years first to last), or -1 on the other days.
inline int term_on(int y, int m, int d) {
    for (int t = 2 * (m - 1); t < 2 * m; ++t)
        if (term_day(y, t) == d) return t;
    return -1;
}

}  // namespace oldcalendar
