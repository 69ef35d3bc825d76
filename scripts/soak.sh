#!/usr/bin/env bash
# soak.sh [LAUNCHES] [FIRST-SEED]: lets the monkey loose for 10,000 ticks a launch, a million in all by default, from
# every ready-made save, online and offline. After every 2,500 the player must find the way home and on from there.
# Ends with a count of what the monkey itself reached. Run ./test.sh first.
# PRESET (sanitize) chooses the build, and JOBS how many launches run side by side.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../build/${PRESET:-sanitize}"

launch() {
    local seed=$1 saves=(new early half one-short full dig-waiting)
    local ways_on=("-260 400 GameScreen" "0 150 MuseumScreen" "-80 400 ShareScreen" "270 400 OptionsScreen")
    local options=(--seed "$seed" --progress "${saves[seed % 6]}")
    ((seed / 6 % 2 == 0)) || options+=(--offline)

    ((seed % 5 == 0)) || options+=(--size 360x640)

    local script=soak/$seed.drive x y screen
    {
        echo "# options: ${options[*]}"
        for leg in 0 1 2 3; do
            read -r x y screen <<<"${ways_on[(seed + leg) % 4]}"
            printf '%s\n' "monkey 2500" home "tap $x $y" "until screen $screen"
            # The monkey seldom ends a run by itself, so it is handed the results page of some.
            if [[ $screen == GameScreen ]] && ((seed / 4 % 2 == 0)); then
                echo "autoplay 100"
            elif [[ $screen == OptionsScreen ]]; then
                echo home
            fi
        done
        echo "until missing none 0"
    } >"$script"

    if ! timeout 1800 ./hurlafossil-drive "${options[@]}" "$script" >"soak/$seed.out" 2>"soak/$seed.err" ||
        [[ -s soak/$seed.err ]]; then
        echo "FAILED: $PWD/$script: $(head -n 2 "soak/$seed.err")"
        return 1
    fi
}
export -f launch

rm -rf soak
mkdir soak
first=${2:-1}
status=0
seq "$first" $((first + ${1:-100} - 1)) | xargs -P "${JOBS:-$(nproc)}" -I {} bash -c 'launch {}' || status=1
awk '$1 == "seen" { sum[$2] += $3 } END { for (event in sum) printf "%-24s %d\n", event, sum[event] }' soak/*.out | sort
exit $status
