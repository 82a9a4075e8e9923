#!/usr/bin/env bash
# Installs what is missing, configures and builds. Extra arguments go to the CMake configure
# step (build settings: -DULVO_API_BASE_URL=... and the others in cmake/BuildSettings.cmake).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_BUILD_DIR:-"$root/build"}

bash "$root/scripts/install-deps.sh"
if [ -f "$root/tests/peers/package-lock.json" ] && [ ! -d "$root/tests/peers/node_modules" ]; then
    (cd "$root/tests/peers" && npm ci --no-audit --no-fund)
fi
cmake -S "$root" -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
