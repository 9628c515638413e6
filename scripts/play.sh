#!/usr/bin/env bash
# Sets up, builds and plays the game in a window. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake --preset dev -S "$root" >/dev/null
cmake --build "$root/build/dev" --target rainway
exec "$root/build/dev/rainway" "$@"
