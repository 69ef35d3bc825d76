#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/packages.sh"

need_packages "${PLAY_PACKAGES[@]}"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING
cmake --build "$root/build/release" --target hurlafossil
exec "$root/build/release/hurlafossil" "$@"
