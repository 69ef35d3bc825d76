#!/usr/bin/env bash
# fuzz.sh [SECONDS]: runs every fuzz target side by side, five minutes by default. Run ./test.sh first.
# JOBS limits how many run at once.
# What each has learnt, its log (which ends with the functions covered) and any input that broke it are kept
# in build/sanitize/corpus/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../build/sanitize"

fuzz() {
    local name=${1#fuzz-} seconds=$2
    mkdir -p "corpus/$name"
    if ! "./$1" -max_total_time="$seconds" -timeout=10 -print_coverage=1 -artifact_prefix="corpus/$name-" \
        "corpus/$name" >"corpus/$name.log" 2>&1; then
        echo "$name: FAILED, see $PWD/corpus/$name.log"
        return 1
    fi
    echo "$name: $(grep -w DONE "corpus/$name.log")"
}
export -f fuzz

printf '%s\n' fuzz-* | xargs -P "${JOBS:-0}" -I {} bash -c 'fuzz "$@"' _ {} "${1:-300}"
