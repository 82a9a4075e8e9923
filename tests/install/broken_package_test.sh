#!/usr/bin/env bash
# Makes broken copies of the package that scripts/package.sh built and checks that
# scripts/check-package.sh refuses each with its reason and leaves the client uninstalled:
# Depends without the web sockets library the client links, a desktop entry whose Exec or Icon
# names nothing in the package, and (as root, where the check installs the package) one whose
# installation fails. Then the sound package checked from a build without tests.
# Usage: broken_package_test.sh   (ULVO_BUILD_DIR as for scripts/check-package.sh)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${ULVO_BUILD_DIR:-"$root/build"}
shopt -s nullglob
debs=("$build_dir"/packages/ulvo-desktop_*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "expected one package in $build_dir/packages" >&2; exit 1; }
deb=${debs[0]}

installed() {
    dpkg-query -W -f='${db:Status-Status}' ulvo-desktop 2>/dev/null | grep -qv '^not-installed$'
}
if installed; then
    echo "ulvo-desktop is installed here: remove it first, the test must see it stay away" >&2
    exit 1
fi

work=$(mktemp -d)
# Whatever a faulty check leaves installed goes again: the machine stays as it was.
trap 'installed && apt-get purge -y -q ulvo-desktop >/dev/null 2>&1; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# The package with `edit` run on its unpacked tree, built again under the same file name.
broken_copy() {
    local name=$1 edit=$2 tree=$work/$1
    dpkg-deb -R "$deb" "$tree" && "$edit" "$tree" || return 1
    (cd "$tree" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
    mkdir -p "$work/$name.out"
    dpkg-deb --root-owner-group -b "$tree" "$work/$name.out/$(basename "$deb")" >/dev/null
    echo "$work/$name.out/$(basename "$deb")"
}

without_websockets() {
    # The library's package and the interface version it provides.
    sed -i -E '/^Depends:/{s/ ?(libqt6websockets6|qt6-websockets-abi)( \([^)]*\))?,?//g; s/, *$//}' \
        "$1/DEBIAN/control"
    ! grep -qE 'libqt6websockets6|qt6-websockets-abi' "$1/DEBIAN/control"
}
entry=usr/share/applications/ulvo-desktop.desktop
exec_nowhere() { sed -i 's/^Exec=.*/Exec=ulvo-desktop-elsewhere %U/' "$1/$entry"; }
icon_nowhere() { sed -i 's/^Icon=.*/Icon=ulvo-elsewhere/' "$1/$entry"; }
failing_install() {
    printf '#!/bin/sh\nexit 1\n' >"$1/DEBIAN/postinst"
    chmod 755 "$1/DEBIAN/postinst"
}

# Each case: its name, the edit, and a text the refusal must hold.
cases=(
    "Depends without libqt6websockets6|without_websockets|links libQt6WebSockets.so.6, from libqt6websockets6"
    "Exec naming no program of it|exec_nowhere|desktop entry starts ulvo-desktop-elsewhere"
    "Icon naming no icon of it|icon_nowhere|shows the icon \"ulvo-elsewhere\""
)
[ "$(id -u)" -eq 0 ] && cases+=("an installation that fails|failing_install|apt-get install failed")

for c in "${cases[@]}"; do
    IFS='|' read -r name edit expected <<<"$c"
    copy=$(broken_copy "$edit" "$edit") || { fail "$name: no broken copy made"; continue; }
    out=$(bash "${ULVO_CHECK_PACKAGE:-$root/scripts/check-package.sh}" "$copy" 2>&1)
    rc=$?
    if [ "$rc" -eq 0 ]; then
        fail "$name: check-package.sh passed it: $out"
    elif ! grep -qF "$expected" <<<"$out"; then
        fail "$name: the refusal does not say \"$expected\": $out"
    fi
    installed && fail "$name: ulvo-desktop is still installed after the check"
done

# The sound package from a build without tests (no probe plugin): passed, the start said to be
# unchecked, and no failure printed for it.
bare=$work/build-without-tests
mkdir -p "$bare"
cp "$build_dir/CPackConfig.cmake" "$bare/"
out=$(ULVO_BUILD_DIR=$bare bash "${ULVO_CHECK_PACKAGE:-$root/scripts/check-package.sh}" "$deb" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || fail "a build without tests: the check failed: $out"
grep -qF "the client's start is not checked" <<<"$out" ||
    fail "a build without tests: the check does not say the start went unchecked: $out"
grep -q 'FAILED' <<<"$out" && fail "a build without tests: failures printed: $out"
installed && fail "a build without tests: ulvo-desktop is still installed after the check"

[ "$failures" -eq 0 ] || exit 1
echo "broken packages: each refused with its reason, none left installed; a build without" \
    "tests passes without failures printed"
