#!/usr/bin/env bash
# sanitizer-reports.sh: a window test fails when a program that it started reported to a sanitizer, wherever the
# report went and even when it came after the script had ended; a trap that the script sets for itself changes none
# of that, nor does starting the script by itself. Needs no display.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT

# In the place of a game, which is stopped at the end of its test. Where its report goes depends on how it is called.
cat >"$scripts/program" <<'EOF'
#!/bin/sh
report='==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010'
own_file=${ASAN_OPTIONS##*log_path=}.$$
case $1 in
log) echo "$report" >&2 ;;
own-file) echo "$report" >"$own_file" ;;
at-exit) trap 'sleep 1; echo "$report" >"$own_file"; exit 1' TERM ;;
esac
while :; do sleep 0.1; done
EOF
chmod +x "$scripts/program"

# outcome HOW WHERE: writes a test that starts the program as the window tests start theirs and replaces the shared
# clean-up by one of its own, runs it through run.sh or by itself, and says whether it passed.
outcome() {
    local script=$scripts/$2.sh
    cat >"$script" <<EOF
source "$here/common.sh"
"$scripts/program" $2 >"\$log" 2>&1 &
program=\$!
trap 'kill \$program; rm -rf "\$work"' EXIT
sleep 0.5
EOF
    local -a command=(bash "$script")
    [[ $1 == by-itself ]] || command=("$here/run.sh" "$script")
    if env -u HAF_REPORTS "${command[@]}" >"$script.out" 2>&1; then echo passed; else echo failed; fi
}

# expect OUTCOME HOW WHERE
expect() {
    local got
    got=$(outcome "$2" "$3")
    if [[ $got != "$1" ]]; then
        echo "A test whose program reports to $3, run $2: $got, not $1" >&2
        cat "$scripts/$3.sh.out" >&2
        exit 1
    fi
}

expect passed through-run.sh nowhere
expect failed through-run.sh log
expect failed through-run.sh own-file
expect failed through-run.sh at-exit
expect failed by-itself log
grep -q 'heap-use-after-free' "$scripts/at-exit.sh.out" || { echo "The report was not shown" >&2; exit 1; }
