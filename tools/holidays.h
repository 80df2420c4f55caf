// The days off of each year 1948 to 2100 as the holiday law gives them
// (facts/holiday_law.h), the equinox days from the term list (solarterms.h):
// for the tools (the script form's data, tolvik-host).
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "civil.h"
#include "holiday_law.h"
#include "oldcalendar.h"

namespace holidays {

inline constexpr int first = 1948, last = 2100;

struct day_off {
    int m, d;
    std::string_view name;
    bool operator<(const day_off& o) const { return m != o.m ? m < o.m : d < o.d; }
};

inline int key(int y, int m, int d) { return y * 10000 + m * 100 + d; }

// The day of month m of year y that is its n-th Monday.
inline int nth_monday(int y, int m, int n) {
    const int monday = (8 - weekday_from_days(days_from_civil(y, m, 1))) % 7 + 1;  // the first Monday
    return monday + 7 * (n - 1);
}

// The national holidays of year y (first to last): the law's holidays and
// the one-day ones it counts, in order of date.
inline std::vector<day_off> national_holidays(int y) {
    std::vector<day_off> out;
    for (const holiday_law::holiday& h : holiday_law::holidays) {
        if (y < h.first || y > h.last) continue;
        int d = h.day;
        if (h.how == holiday_law::rule::nth_monday) d = nth_monday(y, h.month, h.day);
        if (h.how == holiday_law::rule::spring_equinox) d = oldcalendar::term_day(y, 5);   // 春分
        if (h.how == holiday_law::rule::autumn_equinox) d = oldcalendar::term_day(y, 17);  // 秋分
        if (key(y, h.month, d) >= holiday_law::in_force_from) out.push_back({h.month, d, h.name});
    }
    for (const holiday_law::one_day& o : holiday_law::one_days)
        if (o.y == y && o.national) out.push_back({o.m, o.d, o.name});
    std::sort(out.begin(), out.end());
    return out;
}

// Every day off of year y (first to last), in order of date: the national
// holidays, the substitute holidays, the days between two holidays and the
// one-day days off.
inline std::vector<day_off> of_year(int y) {
    // The national holidays of y and of the years beside it (a substitute
    // of 12-31 or a day between falls in the next or the last year).
    std::vector<int> national;  // days since 1970-01-01
    for (int year = std::max(first, y - 1); year <= std::min(last, y + 1); ++year)
        for (const day_off& h : national_holidays(year)) national.push_back(days_from_civil(year, h.m, h.d));
    auto is_national = [&](int day) { return std::find(national.begin(), national.end(), day) != national.end(); };
    auto key_of = [](int day) {
        const civil_date c = civil_from_days(day);
        return key(c.y, c.m, c.d);
    };
    std::vector<day_off> out = national_holidays(y);
    std::vector<int> substitutes;
    for (int day : national) {
        const int k = key_of(day);
        if (weekday_from_days(day) != 0 || k < holiday_law::substitute_from) continue;
        int off = day + 1;
        if (k >= holiday_law::substitute_next_from) {
            while (is_national(off)) ++off;
        } else if (is_national(off)) {
            continue;
        }
        substitutes.push_back(off);
    }
    const int from = days_from_civil(y, 1, 1), to = days_from_civil(y, 12, 31);
    auto add = [&out](int day, std::string_view name) {
        const civil_date c = civil_from_days(day);
        out.push_back({c.m, c.d, name});
    };
    for (int day : substitutes)
        if (day >= from && day <= to) add(day, holiday_law::substitute_name);
    for (int day = from; day <= to; ++day) {
        const int k = key_of(day);
        if (k < holiday_law::between_from || is_national(day) || !is_national(day - 1) || !is_national(day + 1)) continue;
        const bool substitute = std::find(substitutes.begin(), substitutes.end(), day) != substitutes.end();
        // A substitute day is a day off by its own name; before 2007 a Sunday is none.
        if (substitute || (k < holiday_law::between_next_from && weekday_from_days(day) == 0)) continue;
        add(day, holiday_law::between_name);
    }
    for (const holiday_law::one_day& o : holiday_law::one_days)
        if (o.y == y && !o.national) out.push_back({o.m, o.d, o.name});
    std::sort(out.begin(), out.end());
    return out;
}

// The name of the day off y-m-d (y first to last), or "".
inline std::string_view on(int y, int m, int d) {
    for (const day_off& h : of_year(y))
        if (h.m == m && h.d == d) return h.name;
    return "";
}

}  // namespace holidays
