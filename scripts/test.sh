#!/usr/bin/env bash
# Builds everything and runs every test. Tests start their own servers on 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_BUILD_DIR:-"$root/build"}
bash "$root/scripts/build.sh" "$@"
cd "$build_dir"
# The keychain test needs a session bus with an unlocked keyring; the rest runs anywhere. A test
# that fails is run once more, so that a machine under full parallel load cannot fail a run on
# timing alone; a test that fails twice fails the run.
exec dbus-run-session -- bash "$root/scripts/with-keyring.sh" \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --repeat until-pass:2
