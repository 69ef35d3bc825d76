#!/usr/bin/env bash
# damage.sh [PATTERN]: damages every baked file (whose path matches) in every way, one at a time, and plays the first
# of the tours in tests/damage/ that reads it. Ends with a count of the outcomes. Run ./test.sh first.
# PRESET (release) chooses the build, JOBS how many tours run side by side, and WAYS the kinds of damage.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
cd "$root/build/${PRESET:-release}"
tours=("$root"/tests/damage/tours/*.drive)

rm -rf damage
mkdir -p damage/uncached
cp -rs "$(readlink -f assets)" damage/uncached/assets
rm damage/uncached/assets/cch/android.cch

for tour in "${tours[@]}"; do
    read -ra options <<<"$(sed -n 's/^# options://p' "$tour")"
    ./hurlafossil-drive --verbose --app-dir damage/uncached "${options[@]}" "$tour" &>"damage/$(basename "$tour").log" ||
        { echo "$tour fails even with nothing damaged" && exit 1; }
done

# Prints the arguments for each trial.
trials() {
    local file tour way
    while read -r file; do
        for tour in "${tours[@]}"; do
            if grep -qF "assets/${file/%QURT.png/HALF.png}" "damage/$(basename "$tour").log"; then
                for way in ${WAYS:-absent truncated garbled}; do
                    printf '%s\0' "$tour" "$file" "$way"
                done
                continue 2
            fi
        done
        echo "unread - $file" >>damage/outcomes
    done < <(find assets/ -type f -not -path '*/.*' -printf '%P\n' | grep -E "${1:-.}" | sort)
}

status=0
trials "$@" | xargs -0 -r -n 3 -P "${JOBS:-$(nproc)}" timeout 600 "$root/tests/damage/damage.sh" ./hurlafossil-drive \
    >>damage/outcomes || status=1
grep -E '^(FAILED|unread)' damage/outcomes || true
cut -d ' ' -f 1 damage/outcomes | sort | uniq -c
exit $status
