#!/usr/bin/env bash
# clang-tidy with the committed .clang-tidy over the program's own sources (src/ and tools/; the
# generated content module aside), each once, with the compile commands of BUILD_DIR. In a unity build
# clang-tidy runs on the build's unity files, each a batch of those sources: the batch is parsed once,
# and what it finds in any of the program's sources is reported, as in a header of the program. Fails
# when clang-tidy is missing, fails on a file, or finds anything.
#   scripts/lint.sh BUILD_DIR [JOBS]
set -uo pipefail
build=$(realpath "${1:?the build directory with compile_commands.json}")
jobs=${2:-$(nproc)}
cd "$(dirname "$0")/.."
root=$(pwd)
if ! command -v clang-tidy >/dev/null; then
    echo "lint: clang-tidy is not installed (Debian package clang-tidy; scripts/install-deps.sh)" >&2
    exit 1
fi
[ -f "$build/compile_commands.json" ] || { echo "lint: no $build/compile_commands.json" >&2; exit 1; }
units=$(python3 scripts/lint-units.py "$build") || exit 1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
sources=$(find src tools -name '*.cpp' | wc -l)
echo "clang-tidy: $sources files of src/ and tools/, in $(echo "$units" | wc -l) runs"
# Only the program's own files are reported: not Qt's, and not the generated code in the build tree.
filter="^$root/(src|tools)/"
# A unity file includes its batch's .cpp files by design: that one check is left out there.
{ echo "$units" | grep -v '/Unity/unity_' || true; } |
    xargs -r -P "$jobs" -n 2 clang-tidy -p "$build" --quiet --header-filter="$filter" \
        --config-file="$root/.clang-tidy" >"$log" 2>&1
plain=$?
{ echo "$units" | grep '/Unity/unity_' || true; } |
    xargs -r -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --header-filter="$filter" \
        --config-file="$root/.clang-tidy" --checks=-bugprone-suspicious-include >>"$log" 2>&1
unity=$?
if [ $plain -ne 0 ] || [ $unity -ne 0 ] || grep -qE '(warning|error):' "$log"; then
    grep -vE '^[0-9]+ (warning|error)s? generated\.$' "$log"
    echo "clang-tidy: findings or a failure (status $plain, $unity)" >&2
    exit 1
fi
echo "clang-tidy: no findings"
