#!/usr/bin/env bash
# Builds the Debian package build/packages/ulvo-desktop_<version>_<arch>.deb (on macOS the
# drag-and-drop image) from the build tree, building only what it installs. Without a build
# tree it configures and builds one first (scripts/build.sh, which installs what is missing);
# extra arguments go to that configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_BUILD_DIR:-"$root/build"}
if [ ! -f "$build_dir/CPackConfig.cmake" ] || [ "$#" -gt 0 ]; then
    bash "$root/scripts/build.sh" "$@"
fi
targets=(ulvo-desktop ulvo_webengine ulvo_pdf ulvo_charts ulvo_app_icons)
[ "$(uname)" = Darwin ] || targets+=(ulvo_package_docs) # the Debian package's changelog
cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]}"
cd "$build_dir"
rm -f packages/ulvo-desktop_*.deb
cpack --config CPackConfig.cmake
ls -1 "$build_dir"/packages/*
