#!/usr/bin/env bash
# last-save.sh PROGRAM AILING_DISK DRIVER, on an X server: however the game ends (its window closed, a hang-up, F6), on a disk
# whose every sync takes seconds, it keeps the saves locked until the last write is on the disk, ends well, and leaves
# a whole record and no temporary file behind. On a full disk it says so at the end, in a box that offers to try again.
source "$(dirname "$0")/common.sh"

SYNC_MS=${SYNC_MS:-1500}
saves=$work/saves

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
at_exit 'kill $manager 2>/dev/null'
eventually wmctrl -m >/dev/null 2>&1

fail() {
    echo "$*" >&2
    cat "$log" >&2
    exit 1
}

writing() { compgen -G "$saves/saveData.amf*.tmp" >/dev/null; }
locked() { ! flock --nonblock "$saves/running.lock" true; }

# ends HOW: starts the game, ends it in that way while a save is under way, and checks what it leaves.
ends() {
    launch Hurlafossil env LD_PRELOAD="$2" SLOW_SYNC_MS=$SYNC_MS "$1" --data-dir "$saves"
    [[ $3 == F6 ]] || eventually writing # the first save of a new player
    local started released=
    started=$(date +%s.%N)
    case $3 in
    close) wmctrl -c Hurlafossil ;;
    hang-up) kill -HUP "$program" ;;
    esac
    local polls=0
    while kill -0 "$program" 2>/dev/null; do
        ((++polls < 1200)) || fail "$3: the game did not end"
        # Pressed until the title screen is up to take it.
        [[ $3 != F6 ]] || ((polls % 20 != 1)) || xdotool windowfocus "$window" key F6 2>/dev/null || true
        if locked; then
            released=
        else
            ! writing || fail "$3: the saves were let go with a write under way"
            released=${released:-$(date +%s.%N)}
        fi
        sleep 0.05
    done
    local status=0
    wait "$program" || status=$?
    program=
    ((status == 0)) || fail "$3: the game ended with status $status"
    echo "$3: the saves were let go $(awk "BEGIN { printf \"%.1f\", ${released:-$(date +%s.%N)} - $started }") s after the end began"
    ! writing || fail "$3: a temporary file was left"
    [[ -s $saves/saveData.amf ]] || fail "$3: no record"
}

for how in close hang-up; do
    rm -rf "$saves"
    ends "$1" "$2" "$how"
done
# F6 on a folder that holds half a museum: the wipe itself is the write under way.
rm -rf "$saves"
echo "wait 1" | "$3" --progress half --data-dir "$saves" - >/dev/null
cp "$saves/saveData.amf" "$work/kept"
ends "$1" "$2" F6
cmp -s "$saves/saveData.amf.wiped" "$work/kept" || fail "F6: the copy is not the progress that was wiped"
! cmp -s "$saves/saveData.amf" "$work/kept" || fail "F6: the progress was not wiped"
# A disk that is full until the player frees space, once the box has told them.
rm -rf "$saves"
full=$work/full
: >"$full"
launch Hurlafossil env LD_PRELOAD="$2" FULL_WHILE="$full" "$1" --data-dir "$saves"
says "Not saved: .*No space left on device"
wmctrl -c Hurlafossil
box=$(message_box "$window") # the game's own window may not have gone yet
says "hurlafossil: Progress since the last save could not be kept: The disk is full"
locked || fail "full disk: the saves were let go before the player answered"
rm "$full"
xdotool windowfocus --sync "$box" key Return # try again
status=0
wait "$program" || status=$?
program=
((status == 0)) || fail "full disk: the game ended with status $status"
[[ -s $saves/saveData.amf ]] || fail "full disk: the record was not kept when tried again"
