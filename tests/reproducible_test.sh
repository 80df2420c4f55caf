#!/usr/bin/env bash
# Rebuilds tolvik.dll from a copy of the source, in other folders, and checks
# that the file is byte for byte the one given, with no build path in it.
# Usage: reproducible_test.sh SOURCE-DIR WORK-DIR DLL
set -euo pipefail
source=$1 work=$2 dll=$3

rm -rf "$work"
mkdir -p "$work/elsewhere"
cp -r "$source"/{CMakeLists.txt,src,cmake,host,tests,bench} "$work/elsewhere/"
cmake -S "$work/elsewhere" -B "$work/build" --toolchain "$work/elsewhere/cmake/mingw-i686.cmake" \
  -DTOLVIK_DIST_DIR="$work/dist" >/dev/null
cmake --build "$work/build" --target tolvik --parallel "$(nproc)" >/dev/null

cmp "$dll" "$work/dist/tolvik.dll"
for path in "$source" "$work" "$(dirname "$dll")"; do
  if grep -qaF "$path" "$dll"; then
    echo "FAIL: $dll holds the path $path"
    exit 1
  fi
done
echo "identical: $(sha256sum <"$dll" | cut -d' ' -f1)"
