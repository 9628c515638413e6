#!/usr/bin/env bash
# Sets up, builds and runs every test, headless: no display or sound device needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset ci -S "$root"
cmake --build "$root/build/ci"
ctest --preset ci
