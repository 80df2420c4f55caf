// The one reader of the almanacs' lines (lunarmonths.h, lunarmonths_wide.h):
// the year "YYYY", then for each first day of a lunisolar month in it, one
// blank before each, "MM-DD:n", or "MM-DD:Ln" for a leap month, n its
// number (1-12). The modules read them at compile time, the tools when they
// run; nothing else parses that form.
#pragma once

#include <cstddef>
#include <string_view>

namespace almanac_line {

// A first day of a lunisolar month: its Gregorian date, and the month's
// number and leap flag.
struct first_day {
    int y, m, d;
    int number;  // 1-12
    bool leap;   // a leap month (閏月), which carries the number of the month before it
};

// The value of the decimal digits s[at], s[at+1], ... s[at+n-1].
constexpr int digits_at(std::string_view s, std::size_t at, std::size_t n) {
    int value = 0;
    for (std::size_t i = at; i < at + n; ++i) value = value * 10 + (s[i] - '0');
    return value;
}

// The year a line is of.
constexpr int year_of(std::string_view line) { return digits_at(line, 0, 4); }

// The number of first days a line gives.
constexpr std::size_t entries_in(std::string_view line) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < line.size(); ++i) n += line[i] == ' ';
    return n;
}

// Calls each(first_day) for every first day of the line, in order. (Counted
// by index: a range-for here changes GCC's register choices in getroku,
// whose table is made from this, and with them the modules' bytes.)
template <class F>
constexpr void for_each_first_day(std::string_view line, F each) {
    const int y = year_of(line);
    for (std::size_t at = 5; at < line.size(); ++at) {
        const bool leap = line[at + 6] == 'L';
        const std::size_t number_at = leap ? at + 7 : at + 6;
        std::size_t end = number_at;
        while (end < line.size() && line[end] != ' ') ++end;
        each(first_day{y, digits_at(line, at, 2), digits_at(line, at + 3, 2), digits_at(line, number_at, end - number_at), leap});
        at = end;
    }
}

}  // namespace almanac_line
