#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test, plain and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# The thread sanitizer runs the tests labelled "threads": the transport's and the SDK's.
for preset in default asan tsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "== compiler check"
# A compiler other than Clang is refused at configure time, with the preset to use.
check=$(mktemp -d)
if cmake -S . -B "$check" -G Ninja -DCMAKE_CXX_COMPILER=g++ >"$check/configure.log" 2>&1; then
  echo "configuring with g++ was accepted"; exit 1
fi
grep -q "cmake --preset default" "$check/configure.log" || { cat "$check/configure.log"; exit 1; }
rm -rf "$check"

echo "== fuzz"
# Each target for 30 seconds from its seeds; what it finds goes to a scratch corpus.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
scratch=$(mktemp -d)
root=$(pwd)
for seeds in fuzz/seeds/*/; do
  target=$(basename "$seeds")
  mkdir -p "$scratch/$target"
  echo "-- $target"
  (cd "$scratch" && "$root/build/fuzz/fuzz/$target" -max_total_time=30 -print_final_stats=1 \
      "$scratch/$target" "$root/$seeds" 2>&1 | tail -n 40)
done
rm -rf "$scratch"
