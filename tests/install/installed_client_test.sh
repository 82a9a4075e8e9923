#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed client there, offscreen in
# a fresh home: it reaches its sign-in screen, takes each of its three modules from its installed
# folder (never from the build tree), and names no folder of the build or source tree in any
# installed file. Then without one module: the console says so, and the build tree's copy stays
# unused.
# Usage: installed_client_test.sh <build dir> <source dir> <probe plugin dir> [<prefix> [--in-place]]
# With a prefix (e.g. the /usr of an unpacked package), a copy of it is checked in place of a
# fresh installation. With --in-place the prefix itself is started (a package installed into
# /usr): only the start, its modules and its log file are checked, and nothing is removed.
set -uo pipefail
build=$1 source=$2 probe_plugins=$3 given=${4:-} in_place=${5:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

if [ "$in_place" = --in-place ]; then
    prefix=$given
elif [ -n "$given" ]; then
    cp -a "$given" "$prefix"
elif ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAILED: cmake --install" >&2
    exit 1
fi

modules=(ulvo_webengine ulvo_pdf ulvo_charts)
expected=(bin/ulvo-desktop share/applications/ulvo-desktop.desktop
    share/icons/hicolor/scalable/apps/ulvo-desktop.svg)
for m in "${modules[@]}"; do expected+=("lib/ulvo-desktop/$m.so"); done
for side in 16 22 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${side}x${side}/apps/ulvo-desktop.png")
done
for f in "${expected[@]}"; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/ulvo-desktop" ] || fail "bin/ulvo-desktop is not executable"

# Each PNG is the size its folder names (the IHDR's width and height, big-endian).
for png in "$prefix"/share/icons/hicolor/*x*/apps/ulvo-desktop.png; do
    side=$(basename "$(dirname "$(dirname "$png")")")
    side=${side%%x*}
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$side" ] && [ "$h" = "$side" ] || fail "$png is ${w}x$h"
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/ulvo-desktop.desktop" ||
        fail "desktop-file-validate"
fi

# No installed file names the trees it was built from (the build tree lies in or beside the
# source tree), in 8-bit text or as the UTF-16 of a QStringLiteral. A sanitized build is let
# off: the sanitizers keep the source file of every global and every check in the binary.
texts() { strings -a "$1"; strings -a -e l "$1"; }
if [ "$in_place" != --in-place ] && [ -z "${ULVO_SANITIZED_BUILD:-}" ]; then
    while IFS= read -r -d '' f; do
        for tree in "$build" "$source"; do
            hits=$(texts "$f" | grep -F "$tree" | head -3)
            [ -z "$hits" ] || fail "${f#"$prefix"/} names $tree: $hits"
        done
    done < <(find "$prefix" -type f -print0)
fi

# Starts the installed client with the probe; its report goes to $1, the console to $2.
run_client() {
    local home=$work/home-$RANDOM
    mkdir -p "$home"/{config,data,cache,runtime}
    chmod 700 "$home/runtime"
    env -i HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" PATH=/usr/bin:/bin \
        QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$probe_plugins" \
        QT_QPA_GENERIC_PLUGINS=ulvoinstallprobe ULVO_PROBE_FD=3 \
        ULVO_PROBE_WIDGET=ulvo::LoginScreen ULVO_LOAD_MODULES_AT_START=1 \
        QT_LOGGING_RULES=ulvo.platform.debug=true \
        timeout 120 "$prefix/bin/ulvo-desktop" 3>"$1" >"$2" 2>&1
    local rc=$?
    last_home=$home
    return $rc
}

if ! run_client "$work/probe" "$work/console"; then
    fail "the installed client did not quit after its first screen"
fi
grep -qx "screen ulvo::LoginScreen" "$work/probe" || fail "no sign-in screen painted"
grep -qx "desktop entry ulvo-desktop" "$work/probe" || fail "no desktop entry named"
grep -qx "icon 64 64" "$work/probe" || fail "no window icon"
for m in "${modules[@]}"; do
    grep -qx "mapped $prefix/lib/ulvo-desktop/$m.so" "$work/probe" ||
        fail "$m not loaded from $prefix/lib/ulvo-desktop"
    grep -qF "Module $m loaded from $prefix/lib/ulvo-desktop/$m.so" "$work/console" ||
        fail "no console line for $m"
done
elsewhere=$(grep "^mapped " "$work/probe" | grep -vF "mapped $prefix/lib/ulvo-desktop/")
[ -z "$elsewhere" ] || fail "a module from elsewhere: $elsewhere"

# The log file for support: the user's alone, with the lines of the console.
log=$last_home/data/ulvo-desktop/client.log
if [ -f "$log" ]; then
    [ "$(stat -c %a "$log")" = 600 ] || fail "client.log has mode $(stat -c %a "$log")"
    [ "$(stat -c %a "$(dirname "$log")")" = 700 ] ||
        fail "the log folder has mode $(stat -c %a "$(dirname "$log")")"
    grep -qF "ulvo.platform: Module ulvo_pdf loaded from $prefix/lib/ulvo-desktop/ulvo_pdf.so" \
        "$log" || fail "client.log lacks the module lines: $(head -c 2000 "$log")"
else
    fail "no log file at $log"
fi

# One module missing from the installed folder: found nowhere, though the build tree has it.
if [ "$in_place" != --in-place ]; then
    rm "$prefix/lib/ulvo-desktop/ulvo_pdf.so"
    [ -f "$build/lib/ulvo-desktop/ulvo_pdf.so" ] || fail "the build tree has no ulvo_pdf.so"
    run_client "$work/probe2" "$work/console2" || fail "the client without ulvo_pdf did not start"
    grep -qx "screen ulvo::LoginScreen" "$work/probe2" || fail "no sign-in screen without ulvo_pdf"
    grep -qF "Module ulvo_pdf unavailable: not found at $prefix/lib/ulvo-desktop/ulvo_pdf.so" \
        "$work/console2" || fail "no console line for the missing module: $(cat "$work/console2")"
    if grep -q "ulvo_pdf" "$work/probe2"; then
        fail "ulvo_pdf loaded from elsewhere: $(grep ulvo_pdf "$work/probe2")"
    fi
fi

if [ "$failures" -gt 0 ]; then
    echo "--- probe" >&2
    cat "$work/probe" >&2
    echo "--- console" >&2
    head -c 4000 "$work/console" >&2
    exit 1
fi
if [ "$in_place" = --in-place ]; then
    echo "client in $prefix: layout, modules and log file as expected"
else
    echo "installed client: layout, modules, log file and missing module as expected"
fi
