# The Debian 12 packages that the project needs, and how to get the missing ones. Sourced by play.sh and test.sh.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libx11-dev libasound2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libcairo2-dev libfontconfig-dev libchipmunk-dev libmpg123-dev libpng-dev zlib1g-dev
    libpugixml-dev nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev
    librsvg2-dev libstb-dev libmp3lame-dev abcmidi libfluidsynth-dev musescore-general-soundfont-small fonts-dosis
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev ccache mold
    clang clang-format clang-tidy libclang-rt-14-dev
    xvfb xauth xdotool openbox wmctrl x11-utils
    dpkg-dev file desktop-file-utils appstream lintian
    sox libsox-fmt-mp3 librsvg2-bin imagemagick
)

is_debian_12() {
    (. /etc/os-release 2>/dev/null && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs those of the named packages that are missing. On any other system it only names them.
need_packages() {
    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs these packages," >&2
        echo "or what your system calls them: ${missing[*]}" >&2
        return 0
    fi

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
