#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted with the committed .clang-format. Fails when
# clang-format is missing or would change any file; `scripts/format-check.sh --fix` formats them.
set -uo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    echo "format-check: clang-format is not installed (Debian package clang-format; scripts/install-deps.sh)" >&2
    exit 1
fi
mapfile -t files < <(find src tools tests fuzz bench packaging \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    exit
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "format-check: run scripts/format-check.sh --fix" >&2
    exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
