#!/usr/bin/env bash
# scripts/run as README gives it: a date, a month, --wide, a date out of
# range and a bad argument, each with its exit status (0 answered, 1 out of
# range, 2 usage) and its lines; on a machine with no Wine prefix yet, the
# line that says it is being made before the answer. The status 3 (no
# module) is tolvik-host's, which scripts/run passes on; host_test.sh tests
# it. Usage: run_test.sh SOURCE-DIR
set -uo pipefail
command=("$1/scripts/run")
name=scripts/run
. "$(dirname "$0")/expect.sh"

expect 0 out "2000-01-01 大安 旧暦11月25日 平成12年 元日 戊午 月齢24.2" 2000 1 1
expect 0 out "            2000年1月 (平成12年)" 2000 1
expect 0 out "30 大安 31 赤口" 2000 1
expect 0 out "休日 (*): 1日 元日  10日 成人の日" 2000 1
expect 0 out "2026-12-22 赤口 旧暦11月14日 令和8年 冬至 05:50 庚午 月齢13.1" --wide 2026 12 22
expect 0 out "                 1 友引  2 先負  3 仏滅  4 大安  5 赤口" --wide 2026 12
expect 0 out "  28      29      30      11/1    2       3       4" --wide 2026 12
expect 0 out "節気: 7日 大雪  22日 冬至" --wide 2026 12
expect 0 out "月相: 1日 下弦 15:09  9日 新月 09:52  17日 上弦 14:43  24日 満月 10:28  31日 下弦 03:59" --wide 2026 12
expect 0 out "1968-01-30 先勝 旧暦1月1日 昭和43年 己亥 新月 01:29 月齢0.4" --wide 1968 1 30
expect 0 out " 閏11/11  12      13      14      15      16      17" --wide 2034 1
expect 1 err "The year 2021 is out of range: tolvik answers years 1994 to 2020, months 1 to 12, days 1 to 31." 2021 1 1
expect 1 err "The year 2101 is out of range: tolvik answers years 1873 to 2100, months 1 to 12, days 1 to 31." --wide 2101 1 1
expect 2 err 'The month "x" is not a number.' 2000 x 1
expect 2 err "usage: scripts/run [--wide] YEAR MONTH [DAY] | [--wide] --ics YEAR" 2000 x 1
expect 2 err "usage: scripts/run [--wide] YEAR MONTH [DAY] | [--wide] --ics YEAR" 2000
expect 2 err "  --wide          ask the wide module, which answers more years" --wide 2026
expect 2 err "usage: scripts/run [--wide] YEAR MONTH [DAY] | [--wide] --ics YEAR" 2000 1 1 1

# With no Wine prefix yet (a fresh clone), the line saying it is being made
# comes before the answer, when the making begins.
fresh=$(mktemp -d)
both=$(WINEPREFIX=$fresh/prefix "${command[@]}" 2000 1 1 2>&1 </dev/null)
making=$(grep -n "^wine-run: making the Wine prefix" <<<"$both" | cut -d: -f1)
answer=$(grep -n "^2000-01-01 大安" <<<"$both" | cut -d: -f1)
if [ -z "$making" ] || [ -z "$answer" ] || [ "$making" -gt "$answer" ]; then
  echo "FAIL: $name 2000 1 1 with a new Wine prefix: the prefix's line (line ${making:-none}) before the answer (line ${answer:-none}):"
  echo "$both"
  failures=$((failures + 1))
fi
WINEPREFIX=$fresh/prefix wineserver -k 2>/dev/null
rm -rf "$fresh"

expect_done
