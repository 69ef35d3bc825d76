#!/usr/bin/env bash
# refusals.sh PROGRAM, on an X server: when the game cannot start, it says why in one line and fails.
source "$(dirname "$0")/common.sh"

refuses() {
    local expected=$1 said
    shift
    if said=$("$@" 2>&1 >/dev/null) || [[ $said != hurlafossil:*"$expected"* || $said == *$'\n'* ]]; then
        echo "Expected one line about \"$expected\" from: $*" >&2
        echo "$said" >&2
        exit 1
    fi
}

refuses "--frobnicate" "$1" --frobnicate
refuses "No display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent "$1"
# A display, but no library to draw with. Were it found after all, the game would run: the time-out ends it. With a
# display the reason comes in a box as well, since a game started from a menu has no terminal; a key closes it.
closes_its_box() {
    local box
    box=$(message_box) && xdotool windowfocus --sync "$box" key Return
}
closes_its_box >"$work/box" 2>&1 &
closer=$!
refuses "OpenGL ES 3 is not available" env SDL_OPENGL_LIBRARY=/nonexistent.so SDL_AUDIODRIVER=dummy \
    timeout 60 "$1" --data-dir "$work/saves"
wait "$closer" || { cat "$work/box" >&2; exit 1; }

# What cannot be printed is no success, and still no reason to be silent about it.
for option in --help --version; do
    refuses "cannot write to standard output" sh -c '"$0" "$1" >/dev/full' "$1" "$option"
    "$1" "$option" >/dev/null
done
