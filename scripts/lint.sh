#!/usr/bin/env bash
# clang-tidy with the committed .clang-tidy over the program's own sources (src/ and tools/; the
# generated content module aside), each file once, with the compile commands of BUILD_DIR. Fails when
# clang-tidy is missing, fails on a file, or finds anything.
#   scripts/lint.sh BUILD_DIR [JOBS]
set -uo pipefail
build=${1:?the build directory with compile_commands.json}
jobs=${2:-$(nproc)}
cd "$(dirname "$0")/.."
if ! command -v clang-tidy >/dev/null; then
    echo "lint: clang-tidy is not installed (Debian package clang-tidy; scripts/install-deps.sh)" >&2
    exit 1
fi
[ -f "$build/compile_commands.json" ] || { echo "lint: no $build/compile_commands.json" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
files=$(find src tools -name '*.cpp' | sort)
echo "clang-tidy: $(echo "$files" | wc -l) files of src/ and tools/"
echo "$files" | xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>&1
status=$?
if [ $status -ne 0 ] || grep -qE '(warning|error):' "$log"; then
    grep -vE '^[0-9]+ (warning|error)s? generated\.$' "$log"
    echo "clang-tidy: findings or a failure (status $status)" >&2
    exit 1
fi
echo "clang-tidy: no findings"
