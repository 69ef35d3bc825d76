#!/usr/bin/env bash
# Checks the formatting, and that each layer includes only the layers beneath it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

find platform framework game tools tests -name '*.[ch]pp' -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror

forbid() {
    local reason=$1 pattern=$2
    shift 2
    if grep -rnE --include='*.[ch]pp' "^#include $pattern" "$@"; then
        echo "$reason" >&2
        exit 1
    fi
}

forbid "The platform must not know what stands on it." '"(framework|game|tools|tests)/' platform
forbid "The framework must not know the game." '"(game|tools|tests)/' framework
forbid "The game must not know its tools." '"(tools|tests)/' game
forbid "System and third-party headers belong in platform/." '<[^>]*[./][^>]*>' framework game
