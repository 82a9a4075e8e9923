#!/usr/bin/env bash
# Runs the sanitizer gate's report filter over small report files: only the listed web-engine
# report may pass, whatever follows it in the same file or however its other stacks look.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fixtures="$root/tests/sanitizer/fixtures"
list="$root/tests/sanitizer/outside-reports.txt"
failed=0
check() { # $1: fixture, $2: the exit status wanted (0 let through, 1 failed)
    local out status
    out=$(bash "$root/scripts/sanitizer-reports.sh" "$list" "$fixtures/$1" 2>&1)
    status=$?
    if [ "$status" -ne "$2" ]; then
        echo "FAIL $1: exit $status, wanted $2"
        printf '%s\n' "$out" | sed 's/^/    /'
        failed=1
    else
        echo "ok   $1: exit $status"
    fi
}
check listed-mismatch.log 0
check use-after-free.log 1
check segv.log 1
check mismatch-then-use-after-free.log 1
check segv-after-listed.log 1
check client-wrong-type-delete.log 1
exit "$failed"
