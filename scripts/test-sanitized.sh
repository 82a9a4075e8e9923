#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in a tree of its own
# (build-asan/, or ULVO_ASAN_BUILD_DIR) and runs them all as the test command does, the test on X
# under Xvfb included. Any sanitizer report fails the run, also one from a test that passed when
# run again: AddressSanitizer's reports go to files, UndefinedBehaviorSanitizer's are looked for
# in the tests' output, and both are printed at the end. The reports that come from outside the
# client, listed with their reasons in tests/sanitizer/outside-reports.txt, are counted only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export ULVO_BUILD_DIR=${ULVO_ASAN_BUILD_DIR:-"$root/build-asan"}
known="$root/tests/sanitizer/outside-reports.txt"
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT

# Leaks are not looked for: Qt, fontconfig and the GL driver keep their caches to the end. A
# process goes on after a report its runtime can step over (a faulty access still ends it), so
# that a report from outside the client, once written down, does not end the test.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=0:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
bash "$root/scripts/test.sh" -DULVO_SANITIZE=ON -DULVO_BUILD_BENCH=OFF "$@" || status=$?

shopt -s nullglob
asan=0
files=("$reports"/asan.*)
[ "${#files[@]}" -eq 0 ] || bash "$root/scripts/sanitizer-reports.sh" "$known" "${files[@]}" || asan=1

ubsan=""
log="$ULVO_BUILD_DIR/Testing/Temporary/LastTest.log"
[ -f "$log" ] && ubsan=$(grep -n -A12 'runtime error:' "$log" || true)

if [ "$asan" -ne 0 ] || [ -n "$ubsan" ]; then
    [ -z "$ubsan" ] || printf "UndefinedBehaviorSanitizer's reports:\n%s\n" "$ubsan" >&2
    exit 1
fi
exit "$status"
