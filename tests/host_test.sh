#!/usr/bin/env bash
# tolvik-host under Wine, as a script writer runs it. Usage: host_test.sh HOST.EXE
set -uo pipefail
host=$1
wine_run=$(dirname "$0")/../scripts/wine-run
failures=0

# expect STATUS LINE ARGS...: the host exits with STATUS and prints LINE
# among its lines.
expect() {
  local status=$1 text=$2
  shift 2
  local out rc
  out=$("$wine_run" "$host" "$@" 2>/dev/null)
  rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -qxF -- "$text" <<<"$out"; then
    echo "FAIL: tolvik-host $*: status $rc (want $status), output:"; echo "$out"
    failures=$((failures + 1))
  fi
}

expect 0 "2000-01-01 大安" 2000 1 1
expect 0 "2020-12-31 先負" 2020 12 31
expect 0 "2000-02-30 友引 (no such day: the table's filler answer)" 2000 2 30
expect 0 "            2000年2月" 2000 2
expect 0 "                 1 先勝  2 友引  3 先負  4 仏滅  5 先勝" 2000 2
expect 0 "27 大安 28 赤口 29 先勝" 2000 2
expect 1 "2021-01-01 is out of range: tolvik answers years 1994 to 2020, months 1 to 12, days 1 to 31." 2021 1 1
expect 1 "2000-13 is out of range: tolvik answers years 1994 to 2020, months 1 to 12, days 1 to 31." 2000 13
expect 2 "usage: tolvik-host YEAR MONTH [DAY]" 2000
expect 2 "usage: tolvik-host YEAR MONTH [DAY]" 2000 x 1

# Without the module beside it, the host says so.
alone=$(mktemp -d)
cp "$host" "$alone/"
host="$alone/$(basename "$host")"
expect 3 "tolvik-host: cannot load _getroku@16 from tolvik.dll" 2000 1 1
rm -rf "$alone"

echo "$failures failed"
[ "$failures" -eq 0 ]
