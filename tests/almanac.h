// Expected lunisolar dates and rokuyo codes, worked out apart from the
// module's table code and the tools' walk: from a count of days and the
// latest first day of a lunisolar month on or before the date; the code is
// (month + day) mod 6 of that date, the almanacs' rule.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "civil.h"
#include "tolvikget.h"  // first_year and last_year only
#include "range.h"
#include "solarterms.h"

namespace almanac {

// The name of each code in code page 932, with its zero: 先勝 友引 先負 仏滅 大安 赤口.
inline constexpr char name[6][5] = {
    "\x90\xE6\x8F\x9F", "\x97\x46\x88\xF8", "\x90\xE6\x95\x89",
    "\x95\xA7\x96\xC5", "\x91\xE5\x88\xC0", "\x90\xD4\x8C\xFB",
};

struct start {
    int day;     // days since 1970-01-01
    int number;  // the month's number, 1-12
    bool leap;   // a leap month
    int year;    // the Gregorian year of the latest first day of a month 1 (not leap) on or before it
};

// Every first day of a lunisolar month in the list, in order.
inline const std::vector<start>& starts() {
    static const std::vector<start> all = [] {
        std::vector<start> out;
        int year_of_month_1 = first_year - 1;
        for (std::string_view line : lunar_month_starts) {
            const int year = std::stoi(std::string(line.substr(0, 4)));
            for (std::size_t at = line.find(' '); at != std::string_view::npos; at = line.find(' ', at + 1)) {
                const std::string entry(line.substr(at + 1, line.find(' ', at + 1) - at - 1));  // "MM-DD:n", "MM-DD:Ln"
                const bool leap = entry[6] == 'L';
                const int number = std::stoi(entry.substr(leap ? 7 : 6));
                if (number == 1 && !leap) year_of_month_1 = year;
                out.push_back({days_from_civil(year, std::stoi(entry.substr(0, 2)), std::stoi(entry.substr(3, 2))), number,
                               leap, year_of_month_1});
            }
        }
        return out;
    }();
    return all;
}

// A lunisolar date: the year numbered by the Gregorian year its month 1
// starts in.
struct old_date {
    int year, month, day;
    bool leap;
};

// The lunisolar date of a real date from 1 January first_year to 31 December
// last_year: the month is the latest first day on or before it (before the
// first one, the month of first_covered_month); the year is the Gregorian
// year of the latest first day of a month 1 (not a leap one) on or before it.
inline old_date old_date_of(int y, int m, int d) {
    const int day = days_from_civil(y, m, d);
    const std::vector<start>& all = starts();
    const auto after = std::upper_bound(all.begin(), all.end(), day, [](int t, const start& s) { return t < s.day; });
    if (after == all.begin()) {
        return {first_year - 1, first_covered_month, first_covered_day + day - days_from_civil(first_year, 1, 1), false};
    }
    const start& month = after[-1];
    return {month.year, month.number, day - month.day + 1, month.leap};
}

// The code of a real date from 1 January first_year to 31 December
// last_year: (month + day) mod 6 of its lunisolar date reads 0 as 大安, so
// the code, which reads 0 as 先勝, is (month + day + 4) mod 6.
inline int code_of_date(int y, int m, int d) {
    const old_date o = old_date_of(y, m, d);
    return (o.month + o.day + 4) % 6;
}

// The code at position d (1-31) of the row for year y, month m: the date's
// own code, or for a day the month lacks the filler that runs on from its
// last day (February 1995's filler: 1 to 3 March 1995).
inline int expected_code(int y, int m, int d) {
    const int n = month_length(y, m);
    if (d <= n) return code_of_date(y, m, d);
    if (y == 1995 && m == 2) return code_of_date(1995, 3, d - n);
    return (code_of_date(y, m, n) + (d - n)) % 6;
}

// The old-calendar date as a calendar prints it: "11月17日", "閏11月1日".
inline std::string date_text(const old_date& o) {
    std::string text = o.leap ? "閏" : "";
    text += std::to_string(o.month);
    text += "月";
    text += std::to_string(o.day);
    text += "日";
    return text;
}

// The solar terms' names as a calendar prints them, in the order of a year,
// from 小寒 in early January.
inline const char* const term_names[24] = {"小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨",
                                           "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑",
                                           "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// The number (0-23, as term_names) of the solar term on the real date
// y-m-d (1873 to 2100), or -1: read from the term list, whose line for y
// gives "MM-DD" for each term in order after the year.
inline int term_number_on(int y, int m, int d) {
    char date[32];  // room for any two ints, so no caller's values can cut it
    std::snprintf(date, sizeof date, " %02d-%02d", m, d);
    const std::size_t at = solar_term_days[y - solar_terms_first_year].find(date);
    return at == std::string_view::npos ? -1 : static_cast<int>((at - 4) / 6);
}

// That term's name, or "".
inline std::string term_on(int y, int m, int d) {
    const int t = term_number_on(y, m, d);
    return t < 0 ? "" : term_names[t];
}

}  // namespace almanac
