// The eras (元号) from the first day of the Gregorian calendar in Japan,
// 1873-01-01 (明治6年), as a calendar prints them: each era's name, its
// first day (YYYYMMDD) and the Gregorian year of its year 1 (元年).
#pragma once

#include <string_view>

namespace eras {

struct era {
    std::string_view name;
    int first_day;  // YYYYMMDD; 明治's the first day answered
    int year_one;   // the Gregorian year of its year 1
};

// In order, numbered from 1 (明治) as getwareki gives them.
inline constexpr era all[] = {
    {"明治", 18730101, 1868},
    {"大正", 19120730, 1912},
    {"昭和", 19261225, 1926},
    {"平成", 19890108, 1989},
    {"令和", 20190501, 2019},
};

}  // namespace eras
