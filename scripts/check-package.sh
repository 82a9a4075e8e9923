#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built (or the one given): its name and
# version, what it holds (dpkg-deb -c), its copyright file and changelog, its desktop entry
# (desktop-file-validate; Exec and Icon found in the package), that every library its programs
# and modules link comes from a package its Depends bring in, dependencies that apt can
# resolve, and the client unpacked from it started as the installed-layout test starts it (with
# the probe plugin of the tests' build). As root, on a machine without the client, it also
# installs it with apt-get, starts it from the path, and purges it again on every way out.
# Usage: check-package.sh [<package .deb>]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_BUILD_DIR:-"$root/build"}
if [ "$#" -gt 0 ]; then
    deb=$1
else
    shopt -s nullglob
    debs=("$build_dir"/packages/ulvo-desktop_*.deb)
    [ "${#debs[@]}" -eq 1 ] || { echo "expected one package in $build_dir/packages" >&2; exit 1; }
    deb=${debs[0]}
fi
deb=$(realpath "$deb") # apt-get takes a file by its path
fail() {
    echo "package $(basename "$deb"): $*" >&2
    exit 1
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "ulvo-desktop_${version}_${arch}.deb" ] ||
    fail "named so, not ulvo-desktop_${version}_${arch}.deb"

# What was installed before, so that leaving puts the machine back as it was.
installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' | awk '$1 != "not-installed" {print $2}' |
        sort
}
work=$(mktemp -d)
unpacked=$work/root
we_installed=0
packages_before=""
packages_ours="" # what the package's own install brought in besides it
leave() {
    local rc=$?
    set +e
    if [ "$we_installed" -eq 1 ]; then
        apt-get purge -y -q ulvo-desktop >/dev/null 2>&1 || dpkg --purge ulvo-desktop >/dev/null 2>&1
        # What its own install brought in goes too, unless something installed since needs it:
        # a purge that would take any other package is not made.
        if [ -n "$packages_ours" ]; then
            local would extra
            # shellcheck disable=SC2086 # one package name a line
            would=$(apt-get -s purge $packages_ours 2>/dev/null | awk '$1 == "Purg" {print $2}' |
                sed "s/:$arch\$//" | sort)
            extra=$(comm -23 <(echo "$would") <(sed "s/:$arch\$//" <<<"$packages_ours" | sort))
            if [ -z "$extra" ]; then
                # shellcheck disable=SC2086
                apt-get purge -y -q $packages_ours >/dev/null 2>&1
            else
                echo "package $(basename "$deb"): kept what its install brought in, since" \
                    "purging it would also remove: $(echo $extra)" >&2
            fi
        fi
        if dpkg-query -W -f='${db:Status-Status}' ulvo-desktop 2>/dev/null |
            grep -qv '^not-installed$'; then
            echo "package $(basename "$deb"): could not purge ulvo-desktop again" >&2
            rc=1
        else
            echo "package $(basename "$deb"): purged again"
        fi
    fi
    rm -rf "$work"
    exit "$rc"
}
trap leave EXIT
trap 'exit 130' INT TERM

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
wanted=(./usr/bin/ulvo-desktop ./usr/share/applications/ulvo-desktop.desktop
    ./usr/share/icons/hicolor/scalable/apps/ulvo-desktop.svg
    ./usr/share/doc/ulvo-desktop/copyright ./usr/share/doc/ulvo-desktop/changelog.gz)
for m in ulvo_webengine ulvo_pdf ulvo_charts; do wanted+=("./usr/lib/ulvo-desktop/$m.so"); done
for side in 16 22 24 32 48 64 128 256 512; do
    wanted+=("./usr/share/icons/hicolor/${side}x${side}/apps/ulvo-desktop.png")
done
missing=0
for f in "${wanted[@]}"; do
    grep -qxF "$f" <<<"$listing" || { echo "not in the package: $f" >&2; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1

mkdir "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
doc=$unpacked/usr/share/doc/ulvo-desktop
# A native package's changelog: the Debian form, compressed without a name or time stamp.
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "usr/share/doc/ulvo-desktop/changelog.gz is not gzip"
head -1 < <(gzip -dc "$doc/changelog.gz") | grep -qF "ulvo-desktop ($version) " ||
    fail "its changelog does not begin with ulvo-desktop ($version)"
grep -q '^Files: ' "$doc/copyright" || fail "its copyright file names no files"

# The desktop entry: valid, and what it starts and shows is in the package.
entry=$unpacked/usr/share/applications/ulvo-desktop.desktop
desktop-file-validate "$entry"
key() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry" | head -1; }
exec_line=$(key Exec)
program=${exec_line%% *}
program=${program//\"/}
case $program in
/*) [ -x "$unpacked$program" ] || fail "its desktop entry starts $program, which it does not hold" ;;
*) [ -x "$unpacked/usr/bin/$program" ] ||
    fail "its desktop entry starts $program, which is not in its usr/bin" ;;
esac
icon=$(key Icon)
[ -n "$icon" ] || fail "its desktop entry names no icon"
case $icon in
/*) [ -f "$unpacked$icon" ] || fail "its desktop entry shows the icon $icon, which it does not hold" ;;
*)
    found=$(find "$unpacked/usr/share/icons" "$unpacked/usr/share/pixmaps" -type f \
        \( -name "$icon.png" -o -name "$icon.svg" -o -name "$icon.xpm" \) 2>/dev/null | head -1 ||
        true)
    [ -n "$found" ] ||
        fail "its desktop entry shows the icon \"$icon\", which is not in its usr/share/icons"
    ;;
esac

# Every library a program or module of it links comes from a package that its Depends bring
# in: a clean system installs those and nothing else.
depends=$(dpkg-deb -f "$deb" Depends Pre-Depends | sed 's/^[A-Za-z-]*: //' | paste -sd,)
named=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | sed '/^$/d' |
    sort -u)
[ -n "$named" ] || fail "no Depends"
# shellcheck disable=SC2086 # one package name a line
brought=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $named 2>/dev/null | sed -n 's/^<\?\([^ >]*\)>\?$/\1/p' | sort -u)
[ -n "$brought" ] || fail "apt knows none of its Depends (apt-get update first)"
declare -A needers=()
own=()
while IFS= read -r -d '' f; do
    [ "$(head -c4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    while read -r so; do
        needers[$so]+=" ${f#"$unpacked"/}"
    done < <(readelf -d "$f" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    own+=("$(readelf -d "$f" | sed -n 's/.*(SONAME).*\[\(.*\)\]$/\1/p')")
done < <(find "$unpacked" -type f -print0)
[ "${#needers[@]}" -gt 0 ] || fail "no program in it links a library"
patterns=()
for so in "${!needers[@]}"; do patterns+=("*/$so"); done
owners=$(dpkg -S "${patterns[@]}" 2>/dev/null || true)
unbrought=0
for so in "${!needers[@]}"; do
    printf '%s\n' "${own[@]}" | grep -qxF "$so" && continue
    from=$(awk -v so="$so" -F': ' '{n = split($NF, p, "/"); if (p[n] == so) print $1}' <<<"$owners" |
        tr ',' '\n' | sed 's/:.*//; s/[[:space:]]//g' | sed '/^$/d' | sort -u)
    if [ -z "$from" ]; then
        echo "package $(basename "$deb"):${needers[$so]} links $so, which no Debian package here holds" >&2
        unbrought=1
    elif ! grep -qxFf <(echo "$from") <<<"$brought"; then
        echo "package $(basename "$deb"):${needers[$so]} links $so, from" \
            "$(paste -sd, <<<"$from"), which its Depends do not bring in (Depends: $depends)" >&2
        unbrought=1
    fi
done
[ "$unbrought" -eq 0 ] || exit 1

# What it loads without linking: the web engine's helper process.
grep -q "\blibqt6webenginecore6-bin\b" <<<"$depends" ||
    fail "no libqt6webenginecore6-bin in Depends: $depends"
apt-get install --simulate -q "$deb" >/dev/null

# The start needs the tests' probe plugin; a build without tests checks everything else.
probe_plugins=$build_dir/tests/install/plugins
probe=yes
if ! compgen -G "$probe_plugins/generic/*ulvo_install_probe*" >/dev/null; then
    probe=""
    echo "package $(basename "$deb"): no probe plugin in $probe_plugins (a build without" \
        "tests): the client's start is not checked"
fi
if [ -n "$probe" ]; then
    bash "$root/tests/install/installed_client_test.sh" "$build_dir" "$root" "$probe_plugins" \
        "$unpacked/usr"
fi

# As root on a machine without the client (CI's fresh one): the package installed by apt as a
# user would, started from the shell's path, and removed again.
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${db:Status-Status}' ulvo-desktop 2>/dev/null |
    grep -qv '^not-installed$'; then
    packages_before=$(installed_packages)
    we_installed=1
    apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
    # Nothing else installs while apt holds the lock: what is new now came with the package.
    packages_ours=$(comm -13 <(echo "$packages_before") <(installed_packages) |
        grep -vx 'ulvo-desktop\(:.*\)\?' || true)
    [ "$(command -v ulvo-desktop)" = /usr/bin/ulvo-desktop ] ||
        fail "ulvo-desktop is not on the path after apt-get install"
    if [ -n "$probe" ]; then
        bash "$root/tests/install/installed_client_test.sh" "$build_dir" "$root" \
            "$probe_plugins" /usr --in-place
        echo "package $(basename "$deb"): installed by apt-get and started from /usr/bin"
    else
        echo "package $(basename "$deb"): installed by apt-get, on the path in /usr/bin"
    fi
fi
echo "package $(basename "$deb"): contents, desktop entry, libraries, dependencies${probe:+ and start}" \
    "as expected"
