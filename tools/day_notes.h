// The day notes (暦注) of a day 1873 to 2100 as tolvik.as gives them, for
// tolvik-host: its 干支, its selected days (選日) and its seasonal days
// (雑節), from the term list and the old-calendar date (oldcalendar.h) and
// the Sun's other longitudes (sun_events.h), by the almanac's rules: the
// selected days' as facts/note_rules.h keeps them.
#pragma once

#include <string>
#include <string_view>

#include "civil.h"
#include "note_rules.h"
#include "oldcalendar.h"
#include "sun_events.h"

namespace day_notes {

// The day's place in the sexagenary cycle (0 甲子 to 59 癸亥); 2024-01-01 is 甲子.
inline int cycle_of(int day) { return ((day - days_from_civil(2024, 1, 1)) % 60 + 60) % 60; }

// The day (since 1970-01-01) of term t (0-23) of year y.
inline int term(int y, int t) { return days_from_civil(y, t / 2 + 1, oldcalendar::term_day(y, t)); }

// The day the Sun reaches the k-th longitude of sun_event_longitudes in y.
inline int event(int y, int k) {
    const std::string_view line = sun_event_days[y - sun_events_first_year];
    const std::size_t at = 5 + 6 * static_cast<std::size_t>(k);
    return days_from_civil(y, oldcalendar::number_in(line.substr(at, 2)), oldcalendar::number_in(line.substr(at + 3, 2)));
}

inline std::string kanshi(int y, int m, int d) {
    const int c = cycle_of(days_from_civil(y, m, d));
    return std::string(note_rules::stems[c % 10]) + std::string(note_rules::branches[c % 12]);
}

inline void add(std::string& to, const char* name) {
    if (!to.empty()) to += ' ';
    to += name;
}

inline std::string senjitsu(int y, int m, int d) {
    const int c = cycle_of(days_from_civil(y, m, d)), branch = c % 12;
    const int solar = (m + 10 - (d < oldcalendar::term_day(y, 2 * (m - 1)))) % 12 + 1;  // 節月
    const oldcalendar::lunisolar_date o = oldcalendar::date_of(y, m, d);
    const int first = note_rules::fujoujuu_first[(o.month - 1) % 6];
    std::string out;
    if (c == note_rules::cycle_of_name(note_rules::tensha[(solar - 1) / 3])) add(out, "天赦日");
    if (note_rules::branch_bits(note_rules::ichiryuu[solar - 1]) >> branch & 1) add(out, "一粒万倍日");
    if (c == 0) add(out, "甲子の日");
    if (c == 5) add(out, "己巳の日");
    if (branch == 5) add(out, "巳の日");
    if (branch == 2) add(out, "寅の日");
    if (o.day >= first && (o.day - first) % 8 == 0) add(out, "不成就日");
    if (note_rules::branches[branch] == note_rules::sanrinbou[(solar - 1) % 3]) add(out, "三隣亡");
    return out;
}

inline std::string zassetsu(int y, int m, int d) {
    const int day = days_from_civil(y, m, d), spring = term(y, 5), autumn = term(y, 17), risshun = term(y, 2);
    const std::string_view line = sun_event_days[y - sun_events_first_year];
    std::string out;
    if (day == risshun - 1) add(out, "節分");
    if (day == spring - 3 || day == autumn - 3) add(out, "彼岸入り");
    if (day == spring + 3 || day == autumn + 3) add(out, "彼岸明け");
    for (int k = 0; k < 2; ++k) {
        const int equinox = k == 0 ? spring : autumn;
        int to = (14 - cycle_of(equinox) % 10) % 10;  // to the next 戊
        if (to > 5 || (to == 5 && line.substr(41 + 3 * static_cast<std::size_t>(k), 2) == "am")) to -= 10;
        if (day == equinox + to) add(out, "社日");
    }
    if (day == risshun + 87) add(out, "八十八夜");
    if (day == risshun + 209) add(out, "二百十日");
    if (day == risshun + 219) add(out, "二百二十日");
    if (day == event(y, 2)) add(out, "入梅");
    if (day == event(y, 3)) add(out, "半夏生");
    const int from[] = {event(y, 0), event(y, 1), event(y, 4), event(y, 5)};
    const int to[] = {risshun - 1, term(y, 8) - 1, term(y, 14) - 1, term(y, 20) - 1};
    bool doyo = false;
    for (int k = 0; k < 4; ++k) {
        if (day == from[k]) add(out, "土用入り");
        doyo = doyo || (day >= from[k] && day <= to[k]);
    }
    for (int k = 0; k < 4; ++k)
        if (day == to[k]) add(out, "土用明け");
    if (doyo && cycle_of(day) % 12 == 1) add(out, "土用の丑の日");
    return out;
}

}  // namespace day_notes
