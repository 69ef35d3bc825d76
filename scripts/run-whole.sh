#!/usr/bin/env bash
# Runs every test program of a build as a developer would: whole, in one process, then shuffled with three seeds.
# A test that passes only in a process of its own fails here.
#
#   scripts/run-whole.sh [build folder]      (build/release by default)
#   HAF_SHUFFLE_SEEDS="7 8 9" scripts/run-whole.sh
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=$(readlink -f "${1:-build/release}")
seeds=${HAF_SHUFFLE_SEEDS:-"1 2023 31337"}
jobs=${HAF_JOBS:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

shopt -s nullglob
programs=("$build"/test-*)
if ((${#programs[@]} == 0)); then
    echo "No test programs in $build; configure it with -DHAF_TESTS=ON and build it first." >&2
    exit 1
fi

runs=()
for program in "${programs[@]}"; do
    runs+=("$program whole")
    for seed in $seeds; do
        runs+=("$program $seed")
    done
done

# One run: the program's output goes to a log that is shown only when it fails.
run_one() {
    local program=$1 seed=$2 logs=$3 args=(--gtest_brief=1)
    [[ $seed == whole ]] || args+=(--gtest_shuffle "--gtest_random_seed=$seed")
    local log
    log="$logs/$(basename "$program").$seed.log"
    if (cd "$(dirname "$program")" && timeout 600 "$program" "${args[@]}") >"$log" 2>&1; then
        rm "$log"
    else
        echo "FAILED: $(basename "$program") ${args[*]}"
    fi
}
export -f run_one

start=$SECONDS
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_one "$0" "$1" '"$logs"

failed=("$logs"/*.log)
echo "${#programs[@]} test programs, whole and shuffled with seeds $seeds, in $((SECONDS - start)) s"
if ((${#failed[@]})); then
    for log in "${failed[@]}"; do
        echo "=== $(basename "$log" .log)"
        grep -E '^\[  FAILED  \] [A-Za-z]|terminate|Sanitizer|Segmentation|Aborted' "$log" | sort -u | head -20 || tail -20 "$log"
    done
    exit 1
fi
