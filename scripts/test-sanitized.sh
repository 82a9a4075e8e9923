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

# "<kind> <library>" for each report the list lets through: its kind, and the library of the
# frame that called into the runtime.
allowed=$(grep -v '^[[:space:]]*\(#\|$\)' "$known" | awk '{print $1 " " $2}')
outside=0
unexpected=()
take() { # $1: kind, $2: library, $3: the report
    [ -n "$1" ] || return 0
    if grep -qxF "$1 $2" <<<"$allowed"; then
        outside=$((outside + 1))
    else
        unexpected+=("$3")
    fi
}
header='^==[0-9]+==ERROR: AddressSanitizer: ([a-z-]+)'
caller='^[[:space:]]+#1 0x[0-9a-f]+ +\(([^()+]*/)?([^/()+]+)\+0x'
shopt -s nullglob
for f in "$reports"/asan.*; do
    kind="" lib="" report=""
    while IFS= read -r line; do
        if [[ $line =~ $header ]]; then
            take "$kind" "$lib" "$report"
            kind=${BASH_REMATCH[1]} lib="" report=""
        elif [ -z "$kind" ] && [[ $line =~ [^=[:space:]] ]]; then
            kind=other # a line of the runtime's outside any report
        fi
        report+="$line"$'\n'
        if [ -z "$lib" ] && [[ $line =~ $caller ]]; then
            lib=${BASH_REMATCH[2]}
        fi
    done <"$f"
    take "$kind" "$lib" "$report"
done

ubsan=""
log="$ULVO_BUILD_DIR/Testing/Temporary/LastTest.log"
[ -f "$log" ] && ubsan=$(grep -n -A12 'runtime error:' "$log" || true)

[ "$outside" -eq 0 ] || echo "sanitizer reports from outside the client (see $known): $outside"
if [ "${#unexpected[@]}" -gt 0 ] || [ -n "$ubsan" ]; then
    echo "sanitizer reports: ${#unexpected[@]} from AddressSanitizer$([ -n "$ubsan" ] &&
        echo ", and UndefinedBehaviorSanitizer's below")" >&2
    for r in "${unexpected[@]}"; do printf '%s\n' "$r" >&2; done
    [ -z "$ubsan" ] || printf '%s\n' "$ubsan" >&2
    exit 1
fi
exit "$status"
