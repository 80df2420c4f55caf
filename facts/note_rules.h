// The rules of the selected days (選日) as almanacs print them, kept here
// once: tolvik-scriptdata writes them into tolvikdata.as for tolvik.as's
// senjitsu(), and tools/day_notes.h reads them for tolvik-host. The days
// themselves come from the day's 干支, its solar month (節月: the months
// between the 節 terms, month 1 from 立春) and its old-calendar date; the
// tests keep a working of their own.
#pragma once

#include <string_view>

namespace note_rules {

// The ten stems and twelve branches, in the cycle's order: the day's place
// c (0 甲子 to 59 癸亥) is stem c % 10 and branch c % 12.
inline constexpr std::string_view stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
inline constexpr std::string_view branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// 天赦日: the day of the cycle named for each season of solar months
// (1-3, 4-6, 7-9, 10-12).
inline constexpr std::string_view tensha[] = {"戊寅", "甲午", "戊申", "甲子"};

// 一粒万倍日: the branches of the days of each solar month, 1 to 12.
inline constexpr std::string_view ichiryuu[] = {"丑午", "寅酉", "子卯", "卯辰", "巳午", "午酉",
                                                "子未", "卯申", "午酉", "酉戌", "亥子", "子卯"};

// 三隣亡: the branch of the days of solar months 1, 4, 7, 10; of 2, 5, 8,
// 11; and of 3, 6, 9, 12.
inline constexpr std::string_view sanrinbou[] = {"亥", "寅", "午"};

// 不成就日: the first such day of old-calendar months 1 to 6 (7 to 12 as 1
// to 6); the rest of the month's follow every 8 days.
inline constexpr int fujoujuu_first[] = {3, 2, 1, 4, 5, 6};

// 潮名: the tide name of each old-calendar day by the hydrographic office's
// rule of thumb (a rough guide to the tides, not a tide table): each run of
// days, by its last day (1 to 30), and its name.
struct tide_run {
    int last_day;
    std::string_view name;
};
inline constexpr std::string_view tide_names[] = {"大潮", "中潮", "小潮", "長潮", "若潮"};
inline constexpr tide_run tide_runs[] = {{2, "大潮"},  {6, "中潮"},  {9, "小潮"},  {10, "長潮"}, {11, "若潮"},
                                         {13, "中潮"}, {17, "大潮"}, {21, "中潮"}, {24, "小潮"}, {25, "長潮"},
                                         {26, "若潮"}, {28, "中潮"}, {30, "大潮"}};

// The place (0 up) of a name of one character in a list of them; -1 for none.
template <std::size_t N>
constexpr int place_in(const std::string_view (&list)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

// The cycle's place (0 to 59) of a 干支 written as its stem and branch; -1
// when the two never meet (a stem and a branch of different parity).
constexpr int cycle_of_name(std::string_view name) {
    const std::size_t half = name.size() / 2;
    const int s = place_in(stems, name.substr(0, half)), b = place_in(branches, name.substr(half));
    for (int c = 0; c < 60; ++c)
        if (c % 10 == s && c % 12 == b) return c;
    return -1;
}

// The branches of a text of branch names, as bits (bit b for branch b).
constexpr int branch_bits(std::string_view names) {
    int bits = 0;
    for (std::size_t at = 0; at + 3 <= names.size(); at += 3) bits |= 1 << place_in(branches, names.substr(at, 3));
    return bits;
}

static_assert(cycle_of_name("甲子") == 0 && cycle_of_name("戊寅") == 14 && cycle_of_name("癸亥") == 59);
static_assert(branch_bits("丑午") == (1 << 1 | 1 << 6));

}  // namespace note_rules
