#!/usr/bin/env bash
# run.sh DRIVER SCRIPT-OR-FOLDER
#
# Plays a script, or each script of a folder in turn as launches of the game that share one data folder.
# A line "# options: ..." gives the driver's options. Every launch must end with nothing missing.
# A folder's check.sh runs last, in the data folder, where the states that x.drive printed are in x.out.
set -euo pipefail
driver=$(readlink -f "$1")
subject=$(readlink -f "$2")

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$data"

scripts=("$subject")
[[ -f $subject ]] || scripts=("$subject"/*.drive)

for script in "${scripts[@]}"; do
    read -ra options <<<"$(sed -n 's/^# options://p' "$script")"
    echo "== $(basename "$script")"
    { cat "$script"; echo; echo "until missing none 0"; } |
        "$driver" --data-dir "$data" "${options[@]}" - | tee "$(basename "$script" .drive).out"
done

[[ ! -f $subject/check.sh ]] || bash -euo pipefail "$subject/check.sh"
