#!/usr/bin/env bash
# damage.sh DRIVER TOUR FILE WAY
#
# Plays the tour with one file of the assets absent, emptied, truncated or garbled (garbled:N does it N % of the way
# in). The game must either stop with a message that names the file, or reach the tour's end. Prints which it was, and
# whether a game that went on named the file.
set -euo pipefail
driver=$(readlink -f "$1") tour=$2 file=$3 way=$4
original=$(readlink -f "$(dirname "$driver")/assets")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -rs "$original" "$folder/assets"

# The cache holds every clip and description, and would hide the damage.
[[ $file != amf/* && $file != xml/* ]] || rm "$folder/assets/cch/android.cch"

victim=$folder/assets/$file
size=$(stat -c %s "$original/$file")
rm "$victim"
case $way in
absent) ;;
emptied) : >"$victim" ;;
truncated) head -c $((size / 2)) "$original/$file" >"$victim" ;;
garbled*)
    percent=50
    [[ $way != *:* ]] || percent=${way#*:}
    cp "$original/$file" "$victim"
    printf '%b' "$(sha512sum <<<"$file $way" | cut -c 1-128 | sed 's/../\\x&/g')" |
        dd of="$victim" bs=1 seek=$((size * percent / 100)) conv=notrunc status=none
    ;;
*) echo "no such way: $way" >&2 && exit 2 ;;
esac

# A narrow stage uses the smallest textures, and so is the quickest.
read -ra options <<<"$(sed -n 's/^# options://p' "$tour")"
[[ $file == *HALF.png ]] || options+=(--size 360x640)

status=0
"$driver" --app-dir "$folder" "${options[@]}" "$tour" >/dev/null 2>"$folder/errors" || status=$?

# Of a texture that is absent, the game knows only the name without size and type.
name=${file#*/}
[[ $way != absent ]] || name=${name%QURT.png}

if ((status == 0)); then
    grep -qF "$name" "$folder/errors" && outcome=warned || outcome=silent
elif ((status == 1)) && grep -q "^hurlafossil-drive: .*Couldn't" "$folder/errors" && grep -qF "$name" "$folder/errors" &&
    ! grep -q Sanitizer "$folder/errors"; then
    outcome=stopped
else
    echo "FAILED $way $file: status $status in $(basename "$tour")"
    head -n 20 "$folder/errors" >&2
    exit 1
fi
echo "$outcome $way $file"
