#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built: its name and version, what it holds
# (dpkg-deb -c), its desktop entry (desktop-file-validate), dependencies that apt can resolve,
# and the client unpacked from it started as the installed-layout test starts it (with the probe
# plugin of the tests' build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_BUILD_DIR:-"$root/build"}
shopt -s nullglob
debs=("$build_dir"/packages/ulvo-desktop_*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "expected one package in $build_dir/packages" >&2; exit 1; }
deb=${debs[0]}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "ulvo-desktop_${version}_${arch}.deb" ] ||
    { echo "package named $(basename "$deb"), not ulvo-desktop_${version}_${arch}.deb" >&2; exit 1; }

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
wanted=(./usr/bin/ulvo-desktop ./usr/share/applications/ulvo-desktop.desktop
    ./usr/share/icons/hicolor/scalable/apps/ulvo-desktop.svg)
for m in ulvo_webengine ulvo_pdf ulvo_charts; do wanted+=("./usr/lib/ulvo-desktop/$m.so"); done
for side in 16 22 24 32 48 64 128 256 512; do
    wanted+=("./usr/share/icons/hicolor/${side}x${side}/apps/ulvo-desktop.png")
done
missing=0
for f in "${wanted[@]}"; do
    grep -qxF "$f" <<<"$listing" || { echo "not in the package: $f" >&2; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1

# Dependencies computed from what it links, plus those it loads without linking.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6webenginewidgets6 libqt6pdfwidgets6 libqt6charts6 \
    libqt6webenginecore6-bin; do
    grep -q "\b$lib\b" <<<"$depends" || { echo "no $lib in Depends: $depends" >&2; exit 1; }
done
apt-get install --simulate -q "$deb" >/dev/null

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/ulvo-desktop.desktop"
bash "$root/tests/install/installed_client_test.sh" "$build_dir" "$root" \
    "$build_dir/tests/install/plugins" "$unpacked/usr"

# As root on a machine without the client (CI's fresh one): the package installed by apt as a
# user would, started from the shell's path, and removed again.
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' ulvo-desktop 2>/dev/null |
    grep -q 'install ok installed'; then
    apt-get install -y -q "$deb" >/dev/null
    [ "$(command -v ulvo-desktop)" = /usr/bin/ulvo-desktop ] ||
        { echo "ulvo-desktop is not on the path after apt-get install" >&2; exit 1; }
    status=0
    bash "$root/tests/install/installed_client_test.sh" "$build_dir" "$root" \
        "$build_dir/tests/install/plugins" /usr --in-place || status=$?
    apt-get purge -y -q ulvo-desktop >/dev/null
    [ "$status" -eq 0 ] || exit "$status"
    echo "package $(basename "$deb"): installed by apt-get, started from /usr/bin, removed"
fi
echo "package $(basename "$deb"): contents, desktop entry, dependencies and start as expected"
