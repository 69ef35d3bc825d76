# Shared by the tests that drive a program in a real window.
set -euo pipefail
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
log=$work/log
program=

# A sanitizer's report fails the test, though the program it came from was only stopped.
finish() {
    local status=$?
    if [[ -n $program ]]; then
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null || true
    fi
    if grep -q 'Sanitizer' "$log" 2>/dev/null; then
        cat "$log" >&2
        status=1
    fi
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

says() {
    eventually grep -qE "$1" "$log"
}

# launch TITLE COMMAND...: sets $program and $window.
launch() {
    "${@:2}" >"$log" 2>&1 &
    program=$!
    window=$(eventually xdotool search --onlyvisible --name "^$1\$")
    xdotool windowfocus --sync "$window"
}
