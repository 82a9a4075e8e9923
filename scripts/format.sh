#!/usr/bin/env bash
# Formats every C++ source of the project with the Debian clang-format and the root .clang-format.
# With --check, changes nothing and fails with the list of files that need formatting.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null || {
    echo "clang-format is missing: bash scripts/install-deps.sh" >&2
    exit 1
}
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '/node_modules/')
if [ "${1:-}" = "--check" ]; then
    bad=()
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
    done
    if [ "${#bad[@]}" -gt 0 ]; then
        echo "These files differ from .clang-format (run: bash scripts/format.sh):" >&2
        printf '  %s\n' "${bad[@]}" >&2
        exit 1
    fi
    exit 0
fi
for f in "${files[@]}"; do
    [ -f "$f" ] && clang-format -i "$f"
done
