#!/usr/bin/env bash
# Checks the tree's habits; any difference or finding fails it.
#   1. the formatting of every tracked C++ file (.clang-format);
#   2. the layers: the engine includes nothing of the game, data/ only the
#      record types of src/types/, and only the engine calls SDL;
#   3. clang-tidy (.clang-tidy) over engine/, art/, src/ and data/, in parallel.
# Usage: scripts/lint.sh [BUILD_DIR]. Tidy reads BUILD_DIR/compile_commands.json
# (default build/ci; any configured preset writes one). LINT_JOBS sets the
# number of parallel jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build/ci}")
jobs=${LINT_JOBS:-$(nproc)}
cd "$root"

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' '*.h')
echo "lint: formatting of ${#sources[@]} files"
printf '%s\0' "${sources[@]}" | xargs -0 -P "$jobs" -n 32 clang-format-14 --dry-run --Werror

echo "lint: layers"
layers_ok=1
report() {
  if [[ -n "$2" ]]; then
    printf 'lint: %s\n%s\n' "$1" "$2" >&2
    layers_ok=0
  fi
}
report "the engine includes the game:" "$(git grep -n -E '#include "(src|data|art)/' -- engine || true)"
report "data/ includes the game beyond src/types/:" \
  "$(git grep -n '#include "src/' -- data | grep -v '#include "src/types/' || true)"
report "src/types/ includes the game:" "$(git grep -n -E '#include "(src|data)/' -- src/types | grep -v '#include "src/types/' || true)"
report "the game calls SDL:" "$(git grep -n -E '\bSDL_[A-Za-z]+\(|#include <SDL' -- src data || true)"
((layers_ok)) || exit 1

if [[ ! -f "$build/compile_commands.json" ]]; then
  echo "lint: no $build/compile_commands.json; configure a build first (cmake --preset ci)" >&2
  exit 1
fi
mapfile -t units < <(git ls-files 'engine/*.cpp' 'art/*.cpp' 'src/*.cpp' 'data/*.cpp')
echo "lint: clang-tidy over ${#units[@]} files, $jobs at a time"
# Only the findings: tidy's count of the system headers' warnings it hid is noise.
printf '%s\0' "${units[@]}" | xargs -0 -P "$jobs" -n 1 bash -c \
  'set -o pipefail; clang-tidy-14 -p "$0" --quiet "$1" 2>&1 | { grep -v "^[0-9]* warnings\? generated\.$" || true; }' "$build"
echo "lint: clean"
