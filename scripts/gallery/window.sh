#!/usr/bin/env bash
# window.sh PROGRAMS: photographs the real window into the current folder. It needs a display of 1366x768, on which
# the window is 540 by 720 and gets the small textures.
source "$(dirname "$0")/../../tests/window/common.sh"

# click X Y SECONDS: in pixels of the window, and then waits.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 sleep "$3"
}

shot() {
    import -window "$window" "$1.png"
}

echo "until screen TitleScreenFlAn" | "$1/hurlafossil-drive" --progress magnets --data-dir "$work/saves" -
launch Hurlafossil "$1/hurlafossil" --data-dir "$work/saves"
sleep 5
shot 1-title
click 270 200 2
shot 2-field
sleep 6
shot 3-bench
click 25 25 1
shot 4-help
click 270 690 1
click 76 25 1
click 340 510 4
shot 5-hub
click 270 445 4
shot 6-museum
