# Shared by the tests that drive a program in a real window. Each runs through run.sh, which fails it when a program
# that it started reports to a sanitizer; a script that was started by itself starts again through it.
[[ -n ${HAF_REPORTS:-} ]] || exec "$(dirname "${BASH_SOURCE[0]}")/run.sh" "$0" "$@"
set -euo pipefail
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
# The programs' output, where run.sh reads it once the test has ended.
logs=$(mktemp -d -p "$HAF_REPORTS")
log=$logs/log
program=
launches=0
cleanups=()

# at_exit COMMAND: evaluated as the test ends, once the program has stopped. A test adds what it started here, rather
# than setting a trap of its own.
at_exit() {
    cleanups+=("$1")
}

finish() {
    local status=$? cleanup
    if [[ -n $program ]]; then
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null || true
    fi
    for cleanup in "${cleanups[@]}"; do
        eval "$cleanup" || true
    done
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

# eventually COMMAND...: waits until it succeeds.
eventually() {
    local deadline=$((SECONDS + 90))
    while ((SECONDS < deadline)); do
        "$@" && return
        sleep 0.1
    done
    echo "Never happened: $*" >&2
    cat "$log" >&2
    exit 1
}

# message_box [WINDOW]: waits for a message box of the game's, a window of its title other than that one, and prints
# its id.
message_box() {
    eventually box_other_than "${1:-}"
}

box_other_than() {
    xwininfo -root -tree | awk -v other="$1" '$2 == "\"Hurlafossil\":" && !found && sprintf("%d", $1) != other {
        printf "%d\n", $1
        found = 1
    }
    END { exit !found }'
}

says() {
    eventually grep -qE "$1" "$log"
}

# launch TITLE COMMAND...: sets $program and $window. Each launch writes a log of its own.
launch() {
    launches=$((launches + 1))
    log=$logs/launch-$launches
    "${@:2}" >"$log" 2>&1 &
    program=$!
    window=$(eventually xdotool search --onlyvisible --name "^$1\$")
    xdotool windowfocus --sync "$window"
}
