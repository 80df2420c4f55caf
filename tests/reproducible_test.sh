#!/usr/bin/env bash
# Rebuilds every module (Windows 32 and 64 bits, Linux for each CPU; standard
# and wide) from a copy of the source, in other folders, and
# checks that each file is byte for byte the one given, with no build path in
# it. Usage: reproducible_test.sh SOURCE-DIR WORK-DIR DIST-DIR
set -euo pipefail
source=$1 work=$2 dist=$3

rm -rf "$work"
mkdir -p "$work/elsewhere"
# The whole source as it stands, but what builds and git keep beside it.
tar -C "$source" --exclude=./.git --exclude=./build --exclude=./dist -cf - . | tar -C "$work/elsewhere" -xf -
for preset in win32 win64 linux-x86_64 linux-aarch64 linux-armhf; do
  cmake -S "$work/elsewhere" --preset "$preset" >/dev/null
  cmake --build "$work/elsewhere/build/$preset" --target tolvik tolvik_wide --parallel "$(nproc)" >/dev/null
  cmake --install "$work/elsewhere/build/$preset" --prefix "$work/dist" --component modules >/dev/null
done

for module in tolvik.dll wide/tolvik.dll tolvik64.dll wide/tolvik64.dll \
              linux/{x86_64,aarch64,armhf}/libtolvik.so linux/{x86_64,aarch64,armhf}/wide/libtolvik.so; do
  dll=$dist/$module
  cmp "$dll" "$work/dist/$module"
  for path in "$source" "$work" "$dist"; do
    if grep -qaF "$path" "$dll"; then
      echo "FAIL: $dll holds the path $path"
      exit 1
    fi
  done
  echo "identical: $module $(sha256sum <"$dll" | cut -d' ' -f1)"
done
