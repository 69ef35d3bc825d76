#!/usr/bin/env bash
# check-tidy.sh [BUILD]: runs clang-tidy over the project's own sources with the compile commands of a clang build
# (build/sanitize by default, once it is built), and prints only what it finds.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/..")
build=${1:-$root/build/sanitize}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

if ! run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet "^$root/(platform|framework|game|tools)/" >"$log" 2>&1; then
    grep -A3 -E '(error|warning): ' "$log" >&2 || cat "$log" >&2
    exit 1
fi
echo "clang-tidy found nothing"
