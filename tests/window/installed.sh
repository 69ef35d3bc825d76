#!/usr/bin/env bash
# installed.sh BUILD-FOLDER: makes the Debian package, unpacks it, and plays a throw in the installed game by mouse.
source "$(dirname "$0")/common.sh"

cpack --config "$1/CPackConfig.cmake" -B "$work" >"$log"
dpkg-deb --extract "$work"/hurlafossil_*.deb "$work/root"
prefix=$work/root/usr
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate-tree --no-net "$work/root" >"$log"
test -s "$prefix/share/man/man6/hurlafossil.6"

# As the desktop's menu would start it: by the entry's command, from some other folder.
cd /
PATH=$prefix/bin:$PATH
launch Hurlafossil "$(sed -n 's/^Exec=//p' "$prefix"/share/applications/*.desktop)" --verbose --data-dir "$work/saves"

# drag X,Y...: presses at the first point and lets go at the last.
drag() {
    xdotool mousemove --window "$window" "${1%,*}" "${1#*,}" sleep 0.2 mousedown 1 sleep 0.2
    for point in "${@:2}"; do
        xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" sleep 0.05
    done
    xdotool mouseup 1 sleep 0.5
}

tap_until_playing() {
    xdotool mousemove --window "$window" 270 200 click 1
    grep -q 'At the bench' "$log"
}

# On this display the window is 540 by 720: the first bone lies at 112,579 and the skull at 270,596.
# A new player must screw a bone on before the first throw.
build_and_throw() {
    drag 112,579 150,585 190,592 215,596 216,596 217,596 218,596
    drag 275,596 275,520 275,420 275,300 275,160 275,40
    grep -q 'Thrown' "$log"
}

eventually tap_until_playing
eventually build_and_throw
says 'At rest'
test -s "$work/saves/saveData.amf"
