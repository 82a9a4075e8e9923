#!/usr/bin/env bash
# Builds the client and starts it. Without a display it starts under a virtual one (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_BUILD_DIR:-"$root/build"}
bash "$root/scripts/build.sh" "$@"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1440x900x24" "$build_dir/src/ulvo-desktop"
fi
exec "$build_dir/src/ulvo-desktop"
