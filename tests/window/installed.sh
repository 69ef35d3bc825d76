#!/usr/bin/env bash
# installed.sh BUILD-FOLDER: makes the Debian package, checks it as the distribution would, unpacks it, and plays a
# throw in the installed game by mouse. Then installs the build below another prefix and sees the game start there.
source "$(dirname "$0")/common.sh"
build=$(readlink -f "$1")

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$log"
package=$(echo "$work"/hurlafossil_*.deb)
lintian --fail-on error,warning --tag-display-limit 0 "$package" 2>/dev/null

# fails MESSAGE: says what is wrong with the package, and stops.
fails() {
    echo "The package: $1" >&2
    exit 1
}

[[ $(dpkg-deb --field "$package" Section) == games ]] || fails "not in the section games"
[[ $(dpkg-deb --field "$package" Recommends) != *zenity* ]] || fails "a dialog is recommended, not suggested"
[[ $(dpkg-deb --field "$package" Suggests) == "zenity | kdialog" ]] || fails "the dialogs are not suggested"

dpkg-deb --extract "$package" "$work/root"
prefix=$work/root/usr
data=$prefix/share/games/hurlafossil
documents=$prefix/share/doc/hurlafossil
[[ -x $prefix/games/hurlafossil ]] || fails "no program in /usr/games"
[[ -s $data/assets/cch/android.cch ]] || fails "no data in /usr/share/games/hurlafossil"
[[ ! -e $prefix/bin && ! -e $prefix/lib ]] || fails "something in /usr/bin or /usr/lib"
[[ -z $(find "$work/root" -name '.stamps') ]] || fails "the bake's stamps are installed"
[[ $(head -1 "$documents/copyright") == Format:*copyright-format/1.0/ ]] || fails "the copyright is not machine-readable"
zcat "$documents/changelog.gz" | head -1 | grep -q "^hurlafossil ($(dpkg-deb --field "$package" Version))" ||
    fails "the changelog does not start at this version"
manual=$(zcat "$prefix/share/man/man6/hurlafossil.6.gz")
for named in '^\.B D$' '^\.SH FILES$' 'saveData\.amf' 'running\.lock'; do
    grep -q "$named" <<<"$manual" || fails "the manual page has no $named"
done

# The scalable icon shows what the pictures show.
icons=$prefix/share/icons/hicolor
rsvg-convert --width 256 --height 256 "$icons/scalable/apps/com.marrowjet.Hurlafossil.svg" >"$work/icon.png"
differing=$(compare -metric AE -fuzz 10% "$work/icon.png" "$icons/256x256/apps/com.marrowjet.Hurlafossil.png" \
    null: 2>&1 || true)
((differing < 256 * 256 / 100)) || fails "the scalable icon differs from the 256-pixel one in $differing pixels"

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate-tree --no-net "$work/root" >"$log"

# As the desktop's menu would start it: by the entry's command, from some other folder.
cd /
PATH=$prefix/games:$PATH
launch Hurlafossil "$(sed -n 's/^Exec=//p' "$prefix"/share/applications/*.desktop)" --verbose --data-dir "$work/saves"
grep -q "$data/assets/" "$log" || fails "the game does not read its data from $data"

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
kill "$program"
wait "$program" || true

# Below another prefix, staged in a folder of its own, the game finds its data all the same.
staged=$work/staged/opt/hurlafossil
DESTDIR=$work/staged cmake --install "$build" --prefix /opt/hurlafossil >"$log"
[[ -x $staged/games/hurlafossil && -d $staged/share/games/hurlafossil/assets ]] || fails "not staged below the prefix"
launch Hurlafossil "$staged/games/hurlafossil" --verbose --data-dir "$work/saves"
says 'TitleScreenFlAn.enterFinish'
grep -q "$staged/share/games/hurlafossil/assets/" "$log" || fails "the staged game does not read its staged data"
