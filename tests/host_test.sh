#!/usr/bin/env bash
# tolvik-host under Wine, as a script writer runs it. Usage: host_test.sh HOST.EXE
set -uo pipefail
host=$1
command=("$(dirname "$0")/../scripts/wine-run" "$host")
name=tolvik-host
. "$(dirname "$0")/expect.sh"

range="is out of range: tolvik answers years 1994 to 2020, months 1 to 12, days 1 to 31."
expect 0 out "2000-01-01 大安 旧暦11月25日 平成12年 元日 戊午 月齢24.2" 2000 1 1
expect 0 out "2020-12-31 先負 旧暦11月17日 令和2年 戊申 月齢16.4" 2020 12 31
expect 0 out "2000-02-30 友引 (no such day: the table's filler answer)" 2000 2 30
expect 0 out "            2000年2月 (平成12年)" 2000 2
expect 0 out "                 1 先勝  2 友引  3 先負  4 仏滅  5 先勝" 2000 2
expect 0 out "27 大安 28 赤口 29 先勝" 2000 2
# Under each week its old-calendar days, the month where it starts and on
# the 1st; then the month's solar terms.
expect 0 out "                  12/26   27      28      29      1/1" 2000 2
expect 0 out "  23      24      25" 2000 2
expect 0 out "節気: 4日 立春  19日 雨水" 2000 2
expect 1 err "The year 2021 $range" 2021 1 1
expect 1 err "The day 0 $range" 2000 1 0
expect 1 err "The month 13 $range" 2000 13
expect 1 err "The month -1 $range" 2000 -1 5
expect 1 err "The year -5 $range" -5 -1 5
expect 1 err "The wide module (--wide) answers years 1873 to 2100." 2026 12 22
expect 2 err "usage: tolvik-host [--wide] YEAR MONTH [DAY] | [--wide] --ics YEAR" 2000
expect 2 err "usage: tolvik-host [--wide] YEAR MONTH [DAY] | [--wide] --ics YEAR" 2000 x 1
expect 2 err 'The month "x" is not a number.' 2000 x 1
expect 2 err 'The day "1x" is not a number.' 2000 1 1x
expect 2 err 'The year "abc" is not a number.' abc 1 1
expect 2 err 'The year "99999999999" is too large.' 99999999999 1 1
expect 2 err 'The day "-2147483649" is too small.' 2000 1 -2147483649
expect 2 err "  YEAR MONTH      the month as a calendar, with the old-calendar days, the terms and the days off" 2000 1 1 1
expect 2 err "usage: tolvik-host [--wide] YEAR MONTH [DAY] | [--wide] --ics YEAR" --wide 2000

# The wide module, from wide\tolvik.dll beside the host: the same answers in
# the standard range, and its own range.
wide_range="is out of range: tolvik answers years 1873 to 2100, months 1 to 12, days 1 to 31."
expect 0 out "2000-01-01 大安 旧暦11月25日 平成12年 元日 戊午 月齢24.2" --wide 2000 1 1
expect 0 out "2000-02-30 友引 (no such day: the table's filler answer)" --wide 2000 2 30
expect 0 out "1873-01-01 友引 旧暦12月3日 明治6年 癸丑 月齢1.9" --wide 1873 1 1
expect 0 out "2100-12-31 赤口 旧暦12月1日 令和82年 丁未 新月 08:56 月齢0.1" --wide 2100 12 31
# A day with its solar term; the leap month of 2033 (the conventional leap 11th).
expect 0 out "2026-12-22 赤口 旧暦11月14日 令和8年 冬至 05:50 庚午 月齢13.1" --wide 2026 12 22
expect 0 out "2033-12-22 大安 旧暦閏11月1日 令和15年 丁未 新月 03:46 月齢0.3" --wide 2033 12 22
# New moons in the noon minute: 2016-06-05's at 11:59:35 starts its day's age,
# 2056-10-09's at 12:00:02 the next day's.
expect 0 out "2016-06-05 大安 旧暦5月1日 平成28年 芒種 14:49 戊午 一粒万倍日 新月 12:00 月齢0.0" --wide 2016 6 5
expect 0 out "2056-10-09 先負 旧暦9月1日 令和38年 スポーツの日 甲午 一粒万倍日 不成就日 三隣亡 新月 12:00 月齢29.4" --wide 2056 10 9
expect 0 out "            2033年12月 (令和15年)" --wide 2033 12
expect 0 out "  27      28      29      30      閏11/1  2       3" --wide 2033 12
# Months that begin in a leap month: the 1st's cell is three kanji wide.
expect 0 out " 閏11/11  12      13      14      15      16      17" --wide 2034 1
expect 0 out "節気: 5日 小寒  20日 大寒" --wide 2034 1
expect 0 out "                                                 閏12/12" --wide 1890 2
# The era year, the days off and the day between two holidays.
expect 0 out "2026-09-22 先勝 旧暦8月12日 令和8年 国民の休日 己亥 月齢11.0" --wide 2026 9 22
expect 0 out "1989-01-07 仏滅 旧暦11月30日 昭和64年 丁卯 一粒万倍日 月齢28.9" --wide 1989 1 7
# The day notes: 干支, 選日 and 雑節 as the almanac gives them.
expect 0 out "2024-01-01 赤口 旧暦11月20日 令和6年 元日 甲子 天赦日 一粒万倍日 甲子の日 月齢19.1" --wide 2024 1 1
expect 0 out "2026-02-03 先負 旧暦12月16日 令和8年 戊申 節分 土用明け 月齢15.3" --wide 2026 2 3
expect 0 out "            2019年5月 (令和元年)" --wide 2019 5
expect 0 out "                         1 大安* 2 赤口* 3 先勝* 4 友引*" --wide 2019 5
expect 0 out "休日 (*): 1日 天皇の即位の日  2日 国民の休日  3日 憲法記念日  4日 みどりの日  5日 こどもの日  6日 振替休日" --wide 2019 5
expect 0 out "            1989年1月 (昭和64年・平成元年)" --wide 1989 1
# Months before 1970, whose day counts are negative, begin on their weekday:
# 1873-01-01 a Wednesday, 1900-01-01 a Monday, 1969-12-01 a Monday.
expect 0 out "                         1 友引  2 先負  3 仏滅  4 大安" --wide 1873 1
expect 0 out "         1 赤口  2 先勝  3 友引  4 先負  5 仏滅  6 大安" --wide 1900 1
expect 0 out "28 先負 29 仏滅 30 大安 31 先勝" --wide 1900 1
expect 0 out "         1 先勝  2 友引  3 先負  4 仏滅  5 大安  6 赤口" --wide 1969 12
expect 1 err "The year 1872 $wide_range" --wide 1872 12 31
expect 1 err "The year 2101 $wide_range" --wide 2101 1 1
# The year as an iCalendar file (ics_test.sh reads its events): a year out
# of range, and one that is no number.
expect 0 out $'BEGIN:VCALENDAR\r' --wide --ics 2026
expect 1 err "The year 2101 $wide_range" --wide --ics 2101
expect 1 err "The year 2021 $range" --ics 2021
expect 2 err 'The year "x" is not a number.' --ics x

# Without the module beside it, the host says so.
alone=$(mktemp -d)
cp "$host" "$alone/"
command=("$(dirname "$0")/../scripts/wine-run" "$alone/$(basename "$host")")
expect 3 err "tolvik-host: cannot load _getroku@16 from tolvik.dll" 2000 1 1
expect 3 err "tolvik-host: cannot load _getroku@16 from wide\\tolvik.dll" --wide 2000 1 1
rm -rf "$alone"

expect_done
