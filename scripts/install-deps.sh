#!/usr/bin/env bash
# Installs every Debian 12 package that the client, its tests, its benchmarks, its fuzz targets
# (clang with libFuzzer) and the check of its Debian package need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git clang-format ccache mold python3
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-websockets-dev qt6-webengine-dev qt6-pdf-dev qt6-charts-dev qt6-svg-dev
    qt6-l10n-tools
    qcoro-qt6-dev nlohmann-json3-dev libsimdjson-dev
    qtkeychain-qt6-dev libfontconfig-dev libsecret-1-0 gnome-keyring dbus dbus-x11
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
    clang libclang-rt-14-dev
    nodejs npm
    xvfb xauth fonts-dejavu-core fonts-noto-color-emoji
    desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node may come from elsewhere than Debian; keep the one that is there.
if command -v node >/dev/null && command -v npm >/dev/null; then
    missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
fi
read -r -a missing <<<"${missing[*]}"
if [ "${#missing[@]}" -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
