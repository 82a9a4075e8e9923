#!/usr/bin/env bash
# Sorts AddressSanitizer's report files: a report is let through (counted only) when its kind
# and the library of the first frame of its first stack outside the runtime (the frame that
# faulted or called into it) match a line of the list; every other report is printed and fails. Usage: sanitizer-reports.sh <list> <report file>...
set -euo pipefail
known=$1
shift

# "<kind> <library>" for each report the list lets through.
allowed=$(grep -v '^[[:space:]]*\(#\|$\)' "$known" | awk '{print $1 " " $2}')
outside=0
unexpected=()
take() { # $1: kind, $2: library, $3: the report
    [ -n "$1" ] || return 0
    if [ -n "$2" ] && grep -qxF "$1 $2" <<<"$allowed"; then
        outside=$((outside + 1))
    else
        unexpected+=("$3")
    fi
}
# Every kind starts a report, the signals' (SEGV, BUS, FPE) included.
header='^==[0-9]+==ERROR: AddressSanitizer: ([A-Za-z][A-Za-z_-]*)'
frame='^[[:space:]]+#[0-9]+ 0x[0-9a-f]+'
# The module a frame names at its end, "(/path/libfoo.so.6+0x12ab)"; a frame symbolised to a
# source line names none.
module='\(([^()]*/)?([^/()+]+)\+0x[0-9a-f]+\)[[:space:]]*$'
runtime='(/libsanitizer/|compiler-rt/|^lib(asan|ubsan|clang_rt)[.-])'
for f in "$@"; do
    # stack: 0 before the report's first stack, 1 in it, 2 after it.
    kind="" lib="" report="" stack=0
    while IFS= read -r line; do
        if [[ $line =~ $header ]]; then
            take "$kind" "$lib" "$report"
            kind=${BASH_REMATCH[1]} lib="" report="" stack=0
        elif [ -z "$kind" ] && [[ $line =~ [^=[:space:]] ]]; then
            kind=other # a line of the runtime's outside any report
        fi
        report+="$line"$'\n'
        if [[ $line =~ $frame ]]; then
            [ "$stack" -eq 2 ] && continue
            stack=1
            # The report is judged by the first frame of its first stack that is not the
            # runtime's own: the code that faulted, or that called into the runtime.
            [ -z "$lib" ] || continue
            name=""
            [[ $line =~ $module ]] && name=${BASH_REMATCH[2]}
            if [[ $name =~ $runtime ]] || { [ -z "$name" ] && [[ $line =~ $runtime ]]; }; then
                continue
            fi
            lib=${name:-"(the client)"}
        elif [ "$stack" -eq 1 ]; then
            stack=2
        fi
    done <"$f"
    take "$kind" "$lib" "$report"
done

[ "$outside" -eq 0 ] || echo "sanitizer reports from outside the client (see $known): $outside"
if [ "${#unexpected[@]}" -gt 0 ]; then
    echo "sanitizer reports: ${#unexpected[@]} from AddressSanitizer" >&2
    for r in "${unexpected[@]}"; do printf '%s\n' "$r" >&2; done
    exit 1
fi
