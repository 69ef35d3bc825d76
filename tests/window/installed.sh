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

# On this display the window is 540 by 720, and the skull waits at 270 596.
tap_until_playing() {
    xdotool mousemove --window "$window" 270 200 click 1
    grep -q 'At the bench' "$log"
}

fling_until_thrown() {
    xdotool mousemove --window "$window" 270 596 sleep 0.1 mousedown 1 sleep 0.1
    for y in 520 420 300 160 40; do
        xdotool mousemove --window "$window" 270 "$y" sleep 0.03
    done
    xdotool mouseup 1 sleep 2
    grep -q 'Thrown' "$log"
}

eventually tap_until_playing
eventually fling_until_thrown
says 'At rest'
test -s "$work/saves/saveData.amf"
