// Expected day notes (暦注) of every day 1873 to 2100, worked out apart
// from the product's: the day's 干支 by the day count, its selected days
// (選日) and its seasonal days (雑節) by the almanac's rules, from the term
// list and the old-calendar date (almanac.h) and the Sun's other
// longitudes (generated/sun_events.h), each rule in code of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "almanac.h"
#include "civil.h"
#include "sun_events.h"

namespace notes {

// The day's place in the sexagenary cycle, 2024-01-01 (甲子) being 0.
inline int cycle(int y, int m, int d) {
    return ((days_from_civil(y, m, d) - days_from_civil(2024, 1, 1)) % 60 + 60) % 60;
}

inline std::string kanshi(int y, int m, int d) {
    static const char* const stem[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    static const char* const branch[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    return std::string(stem[cycle(y, m, d) % 10]) + branch[cycle(y, m, d) % 12];
}

// The day (days since 1970-01-01) of term t (0 小寒 ... 23 冬至) of year y.
inline int term_day(int y, int t) {
    const int m = t / 2 + 1;
    for (int d = 1; d <= month_length(y, m); ++d)
        if (almanac::term_number_on(y, m, d) == t) return days_from_civil(y, m, d);
    return 0;
}

// The solar month (節月) of a day: month 1 from 立春 (term 2), 2 from 啓蟄,
// ... 11 from 大雪 (term 22), 12 from 小寒 (term 0) of the next year.
inline int solar_month(int y, int m, int d) {
    const int day = days_from_civil(y, m, d);
    int month = 11;  // before the year's 小寒: from 大雪 of the year before
    for (int t = 0; t < 24; t += 2)
        if (term_day(y, t) <= day) month = t == 0 ? 12 : t / 2;
    return month;
}

// The day's selected days, joined by one blank, in the almanac's order.
inline std::string senjitsu(int y, int m, int d) {
    const int c = cycle(y, m, d), b = c % 12, sm = solar_month(y, m, d);
    std::vector<std::string> out;
    const int tensha[] = {14, 30, 44, 0};  // 戊寅, 甲午, 戊申, 甲子
    if (c == tensha[(sm - 1) / 3]) out.push_back("天赦日");
    static const int lucky[12][2] = {{1, 6}, {2, 9}, {0, 3}, {3, 4}, {5, 6}, {6, 9}, {0, 7}, {3, 8}, {6, 9}, {9, 10}, {11, 0}, {0, 3}};
    if (b == lucky[sm - 1][0] || b == lucky[sm - 1][1]) out.push_back("一粒万倍日");
    if (c == 0) out.push_back("甲子の日");
    if (c == 5) out.push_back("己巳の日");
    if (b == 5) out.push_back("巳の日");
    if (b == 2) out.push_back("寅の日");
    const almanac::old_date o = almanac::old_date_of(y, m, d);
    static const int unlucky[6][4] = {{3, 11, 19, 27}, {2, 10, 18, 26}, {1, 9, 17, 25},
                                      {4, 12, 20, 28}, {5, 13, 21, 29}, {6, 14, 22, 30}};
    for (int day : unlucky[(o.month - 1) % 6])
        if (o.day == day) out.push_back("不成就日");
    const int neighbour[] = {11, 2, 6};  // months 1 4 7 10: 亥; 2 5 8 11: 寅; 3 6 9 12: 午
    if (b == neighbour[(sm - 1) % 3]) out.push_back("三隣亡");
    std::string text;
    for (const std::string& s : out) text += (text.empty() ? "" : " ") + s;
    return text;
}

// The day (since 1970-01-01) the Sun reaches the k-th longitude of
// sun_event_longitudes (297, 27, 80, 100, 117, 207) in year y; whether
// the spring (0) or autumn (1) equinox of y falls before noon JST.
inline int event_day(int y, int k) {
    const std::string_view line = sun_event_days[y - sun_events_first_year];
    const std::string date(line.substr(5 + 6 * static_cast<std::size_t>(k), 5));
    return days_from_civil(y, std::stoi(date.substr(0, 2)), std::stoi(date.substr(3)));
}
inline bool equinox_before_noon(int y, int spring_or_autumn) {
    return sun_event_days[y - sun_events_first_year].substr(41 + 3 * static_cast<std::size_t>(spring_or_autumn), 2) == "am";
}

// The day's seasonal days, joined by one blank, in the almanac's order.
inline std::string zassetsu(int y, int m, int d) {
    const int day = days_from_civil(y, m, d);
    const int risshun = term_day(y, 2), spring = term_day(y, 5), autumn = term_day(y, 17);
    std::vector<std::string> out;
    if (day == risshun - 1) out.push_back("節分");
    if (day == spring - 3 || day == autumn - 3) out.push_back("彼岸入り");
    if (day == spring + 3 || day == autumn + 3) out.push_back("彼岸明け");
    // 社日: the 戊 day nearest each equinox; of two five days away, the
    // earlier when the equinox falls before noon.
    for (int k = 0; k < 2; ++k) {
        const int equinox = k == 0 ? spring : autumn;
        const civil_date e = civil_from_days(equinox);
        const int stem = cycle(e.y, e.m, e.d) % 10;
        int to = (4 - stem + 10) % 10;  // days to the next 戊
        if (to > 5 || (to == 5 && equinox_before_noon(y, k))) to -= 10;
        if (day == equinox + to) out.push_back("社日");
    }
    if (day == risshun + 87) out.push_back("八十八夜");
    if (day == risshun + 209) out.push_back("二百十日");
    if (day == risshun + 219) out.push_back("二百二十日");
    if (day == event_day(y, 2)) out.push_back("入梅");
    if (day == event_day(y, 3)) out.push_back("半夏生");
    // 土用: from the Sun at 297, 27, 117, 207 degrees to the day before
    // 立春, 立夏, 立秋, 立冬.
    const int starts[] = {event_day(y, 0), event_day(y, 1), event_day(y, 4), event_day(y, 5)};
    const int ends[] = {risshun - 1, term_day(y, 8) - 1, term_day(y, 14) - 1, term_day(y, 20) - 1};
    bool in_doyo = false;
    for (int s : starts)
        if (day == s) out.push_back("土用入り");
    for (int k = 0; k < 4; ++k) {
        if (day == ends[k]) out.push_back("土用明け");
        in_doyo = in_doyo || (day >= starts[k] && day <= ends[k]);
    }
    if (in_doyo && cycle(y, m, d) % 12 == 1) out.push_back("土用の丑の日");
    std::string text;
    for (const std::string& s : out) text += (text.empty() ? "" : " ") + s;
    return text;
}

}  // namespace notes
