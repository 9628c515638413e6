#!/usr/bin/env bash
# A run frame drawn by the engine against LOVE 11.4 drawing the same sprites
# from the same files, each in a 640x960 window under Xvfb, vsync off, the
# same number of frames. Aim: the engine in at most 0.67x LOVE's time.
# Installs LOVE (Debian package love) when it is missing; skips with one line
# when it cannot. Usage: bench/love_bench.sh [build dir, default build/ci]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/ci}
aim=0.67
if ! command -v love >/dev/null; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  { $sudo apt-get update && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends love; } \
    >/dev/null 2>&1 || true
fi
if ! command -v love >/dev/null; then
  echo "love_bench: skipped, LOVE cannot be installed here"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { xvfb-run -a -s "-screen 0 1280x1024x24" env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@"; }
engine=()
love=()
for _ in 1 2 3; do
  engine+=("$(cd "$build" && run ./run_bench --export-sprites "$work/sprites.txt" 2>/dev/null | sed -n 's/^engine: \([0-9.]*\) ms.*/\1/p')")
  love+=("$(run love "$here/love" "$work/sprites.txt" 600 2>/dev/null | sed -n 's/^love: \([0-9.]*\) ms.*/\1/p')")
done
median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }
e=$(median "${engine[@]}")
l=$(median "${love[@]}")
if [[ -z "$e" || -z "$l" ]]; then
  echo "love_bench: a side did not run (engine '${engine[*]}', love '${love[*]}')"
  exit 1
fi
ratio=$(awk -v e="$e" -v l="$l" 'BEGIN { printf "%.3f", e / l }')
met=$(awk -v r="$ratio" -v a="$aim" 'BEGIN { print (r <= a) ? "met" : "MISSED" }')
echo "run frame drawn by the engine ${e} ms, by LOVE ${l} ms (medians of 3, $(wc -l <"$work/sprites.txt") sprites)"
echo "run frame vs LOVE 11.4 drawing the same sprites, in a window under Xvfb: ${ratio}x its time  aim <= ${aim}x  $met"
[[ $met == met ]]
