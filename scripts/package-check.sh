#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt-get as a
# user would, and checks what it put in place: the program answers --version, the
# manual page names every option of --help, the desktop entry and the AppStream
# metainfo pass their validators, the icon and the product tables are there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
fendaro_install_missing

# Built with the flags Debian builds its own packages with, hardening included; without
# -g, as the package's binary is stripped anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DFENDARO_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package -j "$(fendaro_jobs)"
rm -f build-package/fendaro_*.deb
(cd build-package && cpack -G DEB)
deb=$(ls "$PWD"/build-package/fendaro_*.deb)
echo "Package: $deb"
echo "Depends: $(dpkg-deb --field "$deb" Depends)"
# Debian's own check of a package: any error or warning fails.
lintian --fail-on error,warning "$deb"

as_root=()
fendaro_as_root as_root
was_installed=no
if dpkg-query -W -f='${Status}' fendaro 2>/dev/null | grep -q 'install ok installed'; then
    was_installed=yes
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" </dev/null
if [ "$was_installed" = no ]; then
    trap '"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y fendaro </dev/null >/dev/null' EXIT
fi

id=com.quorvent.Fendaro
version=$(env -u DISPLAY -u WAYLAND_DISPLAY fendaro --version)
echo "Installed: $version"
[ "$version" = "Fendaro $(sed -n 's/^project(Fendaro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ]
# `man fendaro` finds the page, and the page names every option --help shows.
[ "$(man -w fendaro)" = /usr/share/man/man1/fendaro.1.gz ]
manual=$(LC_ALL=C MANWIDTH=200 man -P cat fendaro 2>/dev/null)
options=$(env -u DISPLAY -u WAYLAND_DISPLAY fendaro --help | grep -oE -- '(^| )--?[a-z]+' | tr -d ' ')
for option in $options; do
    if ! grep -qe "$option\b" <<<"$manual"; then
        echo "The manual page does not name the option $option of fendaro --help" >&2
        exit 1
    fi
done
desktop-file-validate "/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"
for file in "icons/hicolor/scalable/apps/$id.svg" "icons/hicolor/16x16/apps/$id.png" \
    "icons/hicolor/256x256/apps/$id.png" fendaro/Fendaro_en.txt fendaro/Fendaro_ru.txt \
    fendaro/Fendaro_lt.txt doc/fendaro/copyright doc/fendaro/LICENSE doc/fendaro/changelog.gz; do
    if [ ! -f "/usr/share/$file" ]; then
        echo "The package did not install /usr/share/$file" >&2
        exit 1
    fi
done
echo "Package check passed."
