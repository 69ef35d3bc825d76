#!/usr/bin/env bash
# run.sh DRIVER SCRIPT-OR-FOLDER
#
# Plays a script, or each script of a folder in turn as launches of the game that share one data folder.
# A line "# options: ..." gives the driver's options. Every launch must end with nothing missing.
# With a line "# repeats", a second launch in a fresh data folder must print the very same states.
# A folder's check.sh runs last, in the data folder, where the states that x.drive printed are in x.out.
set -euo pipefail
driver=$(readlink -f "$1")
subject=$(readlink -f "$2")

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$data"

scripts=("$subject")
[[ -f $subject ]] || scripts=("$subject"/*.drive)

# play SCRIPT DATA-FOLDER
play() {
    read -ra options <<<"$(sed -n 's/^# options://p' "$1")"
    { cat "$1"; echo; echo "until missing none 0"; } | "$driver" --data-dir "$2" "${options[@]}" -
}

for script in "${scripts[@]}"; do
    echo "== $(basename "$script")"
    states=$(basename "$script" .drive).out
    play "$script" "$data" | tee "$states"
    if grep -qx '# repeats' "$script"; then
        play "$script" "$(mktemp -d -p "$data")" | diff "$states" -
    fi
done

[[ ! -f $subject/check.sh ]] || bash -euo pipefail "$subject/check.sh"
