#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh

need_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
scripts/check-style.sh

# The release build comes first: the sanitizer builds borrow its baked assets.
for preset in release sanitize thread; do
    cmake --preset "$preset" -DHAF_TESTS=ON --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
scripts/run-whole.sh build/release
scripts/check-tidy.sh build/sanitize
