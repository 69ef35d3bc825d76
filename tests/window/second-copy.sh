#!/usr/bin/env bash
# A second copy of the game on the same saves ends at once and says why, in a message box as well; the first plays on.
source "$(dirname "$0")/common.sh"

saves=$work/saves
launch Hurlafossil "$1" --data-dir "$saves"
first=$window

second_log=$logs/second
"$1" --data-dir "$saves" >"$second_log" 2>&1 &
second=$!
refusal="Hurlafossil is already running with its saves in $saves"
box=$(message_box "$first")
eventually grep -qF "$refusal" "$second_log" # standard error has it before the box
xdotool windowfocus --sync "$box" key Return
status=0
wait "$second" || status=$?
((status != 0)) || { echo "the second copy succeeded" >&2; exit 1; }
grep -qF "hurlafossil: $refusal" "$second_log" || { cat "$second_log" >&2; exit 1; }
(($(wc -l <"$second_log") == 1)) || { cat "$second_log" >&2; exit 1; }

kill -0 "$program"
xdotool search --onlyvisible --name "^Hurlafossil\$" | grep -qx "$first"
