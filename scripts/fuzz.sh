#!/usr/bin/env bash
# Builds the fuzz targets with clang and fuzzes each for a bounded time: the first argument in
# seconds, 30 by default. A crash or a broken property fails the run and leaves the input that
# caused it in build/fuzz/crashes/ (replay it: build/fuzz/fuzz/player_data_fuzz FILE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=$root/build/fuzz
cmake --preset fuzz -S "$root" >/dev/null
cmake --build "$build"

fuzzer=$build/fuzz/player_data_fuzz
corpus=$build/corpus/player_data
mkdir -p "$corpus" "$build/crashes"
cp "$root"/fuzz/seeds/player_data/*.json "$corpus"/
# An unknown member nested N arrays deep inside the record.
nested() { printf '{"x":'; head -c "$1" /dev/zero | tr '\0' '['; head -c "$1" /dev/zero | tr '\0' ']'; printf '}'; }
nested 127 > "$corpus/nested_at_limit.json"
# As deep as a whole file allows: run once rather than fuzzed, since inputs this long slow
# the fuzzer tenfold.
nested 32000 > "$build/nested_whole_file.json"
"$fuzzer" "$build/nested_whole_file.json"
# A whole file of numbers that grow when written again.
{ printf '{"n":[1E9'; for _ in $(seq 16000); do printf ',1E9'; done; printf ']}'; } > "$build/growing_whole_file.json"
"$fuzzer" "$build/growing_whole_file.json"

"$fuzzer" "$corpus" -dict="$root/fuzz/player_data.dict" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/crashes/" -print_final_stats=1
