# Sourced by run.sh and test.sh: installs the Debian packages a fresh machine lacks.

FENDARO_PACKAGES=(cmake g++ make qt6-base-dev qt6-qpa-plugins libgl-dev)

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
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Run as root or install sudo; missing packages: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

fendaro_jobs() {
    nproc 2>/dev/null || echo 2
}
