#!/usr/bin/env bash
# The host list settings as the configure step checks them: an entry no address can match is
# refused, naming the entry and why; good lists pass.
set -uo pipefail
cmake=${1:-cmake}
script="$(cd "$(dirname "$0")/../.." && pwd)/cmake/HostLists.cmake"
failed=0
check() { # $1: setting, $2: value, $3: the reason wanted (empty: accepted)
    local out status
    out=$("$cmake" "-DULVO_$1=$2" -P "$script" 2>&1)
    status=$?
    out=$(tr -s ' \n' '  ' <<<"$out") # CMake wraps its messages
    if [ -z "$3" ]; then
        [ "$status" -eq 0 ] || { echo "FAIL '$2' refused: $out"; failed=1; }
    elif [ "$status" -eq 0 ] || ! grep -qF -- "$3" <<<"$out"; then
        echo "FAIL '$2': exit $status, wanted \"$3\" in: $out"
        failed=1
    fi
}
check PLAYBACK_HOSTS "example.com:99999" '"example.com:99999": the port 99999 is not between 1 and 65535'
check EXAM_PORTAL_HOSTS "cdn.example.com;example.com:0" '"example.com:0": the port 0 is not'
check PLAYBACK_HOSTS "example.com:https" 'the port "https" is not a number'
check PLAYBACK_HOSTS "https://example.com" 'is not a number'
check PLAYBACK_HOSTS "exa mple.com" '"exa mple.com" is not a host name'
check PLAYBACK_HOSTS "" ""
check PLAYBACK_HOSTS " cdn.example.com ; media.example.org:8443;[::1]:8080" ""
check EXAM_PORTAL_HOSTS "exam.example.com:65535" ""
[ "$failed" -eq 0 ] && echo "host lists: all checked"
exit "$failed"
