#!/usr/bin/env bash
# run.sh SCRIPT ARGUMENTS...: runs a window test, and fails it when a program that it started reported a fault to a
# sanitizer, whatever the script did with that program's output and whatever it set to run at its exit.
set -uo pipefail

# A program that outlives its script, as a stopped game may while it writes its last report, has this long to end.
readonly STRAGGLER_SECONDS=30

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
# common.sh keeps the programs' output here, beyond the reach of the script's own clean-up.
export HAF_REPORTS=$reports

# Each sanitizer writes its reports to a file of its own for each process, here, and not to standard error, where the
# script may have sent them anywhere.
for sanitizer in ASAN LSAN UBSAN TSAN; do
    variable=${sanitizer}_OPTIONS
    export "$variable=${!variable:+${!variable}:}log_path=$reports/sanitizer"
done

# Every program that the script starts inherits this lock and holds it until it has ended.
exec 9>"$reports/.running"
flock 9
bash "$@"
status=$?
exec 9>&-
if ! flock --wait "$STRAGGLER_SECONDS" "$reports/.running" true; then
    echo "A program that the test started was still running ${STRAGGLER_SECONDS} s after it" >&2
    status=1
fi

mapfile -t reported < <(grep -rl 'Sanitizer' "$reports")
if ((${#reported[@]})); then
    for file in "${reported[@]}"; do
        echo "== ${file#"$reports"/}" >&2
        cat "$file" >&2
    done
    echo "A sanitizer reported a fault" >&2
    status=1
fi
exit "$status"
