#!/bin/sh
# armv6_test.sh ARMV6-RUN POSITIONS-EXPECTED MODULE: the armhf module's
# getroku at every position from 1870 to 2105 on an ARMv6 CPU (qemu-arm
# -cpu arm1176, a Raspberry Pi Zero or 1), through armv6_run, which needs no
# C library, against what the tests' almanac gives (positions_expected, run
# under qemu-arm's default CPU with Debian's armhf C library).
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
qemu-arm -cpu arm1176 "$1" "$3" >"$dir/got"
qemu-arm "$2" >"$dir/expected"
if ! cmp -s "$dir/got" "$dir/expected"; then
  echo "armv6_test: $3 on arm1176 answers otherwise than the almanac; the first line that differs:"
  diff "$dir/got" "$dir/expected" | head -4 | cut -c1-200
  exit 1
fi
echo "armv6_test: $3 answers all $(wc -l <"$dir/got") years' positions on arm1176 as the almanac does"
