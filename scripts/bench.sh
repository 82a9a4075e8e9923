#!/usr/bin/env bash
# Builds the benchmarks in a Release tree (build-rel/, or ULVO_BENCH_BUILD_DIR) and runs them all,
# then prints one table: each of the client's figures beside its anchor, measured in the same run
# (repetitions interleaved at random, medians), their ratio and the goal.
#
#   bash scripts/bench.sh                   # every program, 5 repetitions each
#   bash scripts/bench.sh dispatch cards    # only bench/dispatch_bench.cpp and cards_bench.cpp
#   BENCH_REPETITIONS=9 bash scripts/bench.sh
#
# Rows with a goal of their own: cards' "a 5,000-character chat message" (words, with emojis,
# emojis alone) is the stall one long message causes in the chat list: <= 50 ms on a quiet machine;
# long_event's "50 x 8 MB messages in 1 s" is the memory a flood of long messages costs: at most
# 64 MiB above idle at its peak, and at most 8 MiB 5 s after; chat's "chat flood: typing's longest
# gap" is how long a key typed into the chat waits while 100,000 messages come in a minute (keys
# 25 ms apart): at most 50 ms.
#
# The socket, long-event, chat and class_memory benchmarks need node and tests/peers/node_modules
# (npm ci); the chat and class_memory ones run once whatever the repetitions (a minute of typing
# in a flood; 50 joins and 1,000 page moves are their samples), and class_memory loads the web
# view where QtWebEngine runs. The
# start-up benchmark launches the client, a bare Qt window (without and with shared GL contexts)
# and the sign-in form built from plain Qt widgets on the offscreen platform, then again on X
# under xvfb-run (xvfb installed); the page moves run offscreen, then on X too. Full output:
# <build>/bench/results/.
#
# Goals with their programs (each figure's own line in the table names its goal too), among them:
#   upload   a 200 MB class file sent with the UI thread 90 % busy (a timer doing 9 ms of work
#            every 10 ms) against the same upload with it idle: at most 1.25x
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_BENCH_BUILD_DIR:-"$root/build-rel"}
repetitions=${BENCH_REPETITIONS:-5}

if [ -f "$root/tests/peers/package-lock.json" ] && [ ! -d "$root/tests/peers/node_modules" ]; then
    (cd "$root/tests/peers" && npm ci --no-audit --no-fund)
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DULVO_BUILD_TESTS=OFF
fi

names=("$@")
if [ "${#names[@]}" -eq 0 ]; then
    for f in "$root"/bench/*_bench.cpp; do
        n=$(basename "$f" .cpp)
        names+=("${n%_bench}")
    done
fi
targets=()
for n in "${names[@]}"; do targets+=("bench_${n}_bench"); done
cmake --build "$build_dir" --parallel "${BENCH_JOBS:-$(nproc)}" --target "${targets[@]}"

results="$build_dir/bench/results"
mkdir -p "$results"
: >"$results/figures.txt"
# run <name> <output name> [command before the program...]
run() {
    local n=$1 out=$2
    shift 2
    echo "== bench_${n}_bench${*:+ under $*}" >&2
    "$@" "$build_dir/bench/bench_${n}_bench" --benchmark_color=false \
        --benchmark_repetitions="$repetitions" >"$results/$out.txt" 2>&1 || {
        echo "bench_${n}_bench failed; see $results/$out.txt" >&2
        return 0
    }
    grep '^FIGURE|' "$results/$out.txt" >>"$results/figures.txt" || true
}
for n in "${names[@]}"; do
    run "$n" "$n"
    # Start-up and the page moves again where users see them: on X, with the GL driver of a
    # real display server.
    if [ "$n" = startup ] || [ "$n" = page_moves ]; then
        if command -v xvfb-run >/dev/null; then
            run "$n" "$n-x" xvfb-run -a -s "-screen 0 1440x900x24" env QT_QPA_PLATFORM=xcb
        else
            echo "xvfb-run not found: $n measured offscreen only" >&2
        fi
    fi
done

echo
awk -F'|' '
    BEGIN {
        printf "%-40s %12s %12s %-4s %8s  %-26s %s\n", "figure", "client", "anchor", "", "ratio", "goal", ""
    }
    { printf "%-40s %12s %12s %-4s %7sx  %-26s %s\n", $2, $3, $4, $5, $6, $7, $8 }
' "$results/figures.txt"
