#!/usr/bin/env bash
# Runs a command with a fresh, unlocked secret service on the current session bus.
set -euo pipefail
keyring_home=$(mktemp -d)
export XDG_DATA_HOME="$keyring_home/data"
mkdir -p "$XDG_DATA_HOME"
if command -v gnome-keyring-daemon >/dev/null; then
    eval "$(echo ulvo-test | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
fi
status=0
"$@" || status=$?
rm -rf "$keyring_home"
exit "$status"
