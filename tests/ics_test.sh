#!/usr/bin/env bash
# scripts/run --wide --ics YEAR as README gives it, read as a calendar app
# reads it: npm's ical.js (installed into NPM-DIR when it is not there)
# parses each year's file, and ics_check.mjs holds it to what ics_expected
# prints from the tests' own almanac, law and notes. Two runs of a year give
# the same bytes. Usage: ics_test.sh SOURCE-DIR ICS-EXPECTED NPM-DIR
set -euo pipefail
source_dir=$1 expected=$2 npm_dir=$3
here=$(dirname "$0")
if [ ! -d "$npm_dir/node_modules/ical.js" ]; then
  mkdir -p "$npm_dir"
  if ! said=$(npm install --no-audit --no-fund --prefix "$npm_dir" ical.js@2.2.1 2>&1 </dev/null); then
    # npm's own words, in one line: its error lines, else its last line.
    why=$(grep -E '^npm (ERR!|error)' <<<"$said" | sed -E 's/^npm (ERR!|error) *//' | grep -v '^$' | head -3 | paste -sd ' ' -)
    [ -n "$why" ] || why=$(tail -n 1 <<<"$said")
    echo "ics_test: skipped: npm could not install ical.js: ${why:-npm said nothing}"
    exit 77
  fi
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# A year of a leap day and a year of the law's one-year days off and a
# leap month's start (2019, 2033), today's, and 1948, whose days off begin
# on 7-20.
for year in 1948 2019 2024 2026 2033; do
  "$source_dir/scripts/run" --wide --ics "$year" >"$work/$year.ics" 2>"$work/err"
  "$expected" "$year" >"$work/$year.expected"
  echo "$year:"
  node "$here/ics_check.mjs" "$work/$year.ics" "$work/$year.expected" "$npm_dir" || status=1
done
"$source_dir/scripts/run" --wide --ics 2026 2>/dev/null | cmp - "$work/2026.ics" || { echo "two runs of 2026 differ"; status=1; }
exit "$status"
