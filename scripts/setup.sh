# Sourced by run.sh and test.sh: installs the Debian packages a fresh machine lacks.

# qt6-charts-dev needs the OpenGL CMake files but does not pull them in on Debian 12.
FENDARO_PACKAGES=(cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev zlib1g-dev locales
    libicu-dev)
# SQLite only for the benchmarks' reference figures; clang-format and git for the format check of the sources.
FENDARO_PACKAGES+=(libsqlite3-dev clang-format git)
# The platform's default font, and one walk of the accessibility tree on a virtual display.
FENDARO_PACKAGES+=(fonts-dejavu-core xvfb xauth dbus at-spi2-core python3-pyatspi)
# Qt's own dialog texts in Russian and Lithuanian; packaging and the checks of the
# package, its manual page, desktop entry and metainfo; rsvg-convert renders the icon
# sizes (scripts/render-icons.sh).
FENDARO_PACKAGES+=(qt6-translations-l10n dpkg-dev file lintian man-db desktop-file-utils appstream librsvg2-bin)

fendaro_install_missing() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "This set-up needs Debian 12 or a system derived from it (dpkg and apt-get)." >&2
        return 1
    fi
    local missing=() package
    for package in "${FENDARO_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local as_root=()
    fendaro_as_root as_root || return 1
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

# Sets the named array to the command prefix that runs as root: nothing for root,
# sudo otherwise (never waiting for a password when nobody can type it).
fendaro_as_root() {
    local -n prefix=$1
    prefix=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Run as root or install sudo." >&2
            return 1
        fi
        if [ -t 0 ]; then prefix=(sudo); else prefix=(sudo -n); fi
    fi
}

# The tests also run under a locale whose decimal separator is a comma.
fendaro_ensure_test_locale() {
    if locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
        return 0
    fi
    local as_root=()
    fendaro_as_root as_root || return 1
    "${as_root[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
}

fendaro_jobs() {
    nproc 2>/dev/null || echo 2
}
