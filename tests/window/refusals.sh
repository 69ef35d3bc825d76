#!/usr/bin/env bash
# When the game cannot start, it says why in one line and fails.
set -euo pipefail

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
