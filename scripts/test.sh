#!/usr/bin/env bash
# Sets up, builds and runs every test, headless: no display or sound device needed (the
# window tests start a display of their own). Then the same tests under the address and
# undefined-behaviour sanitizers, while the fuzzers run beside that build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset ci -S "$root"
cmake --build "$root/build/ci"
# Formatting, the layers and clang-tidy, before any test: a finding fails the run.
"$root/scripts/lint.sh" "$root/build/ci"
ctest --preset ci

fuzz_log=$root/build/fuzz.log
"$root/scripts/fuzz.sh" > "$fuzz_log" 2>&1 &
fuzz=$!
cmake --preset asan -S "$root"
cmake --build "$root/build/asan"
if ! wait "$fuzz"; then
  tail -n 60 "$fuzz_log"
  echo "fuzzing failed: $fuzz_log" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' "$fuzz_log"
ctest --preset asan
