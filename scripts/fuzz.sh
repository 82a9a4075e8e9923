#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in a build folder of their own, writes their
# seed corpora from the model writers and runs every target for a while, a few at a time.
#
#   bash scripts/fuzz.sh [seconds per target]
#
# Defaults: 30 seconds (FUZZ_SECONDS), 3 targets at once (FUZZ_JOBS), build folder build-fuzz
# (ULVO_FUZZ_BUILD_DIR). The corpora grow in <build folder>/corpus across runs; a failing input
# is kept in <build folder>/crashes and the target's log is printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ULVO_FUZZ_BUILD_DIR:-"$root/build-fuzz"}
seconds=${1:-${FUZZ_SECONDS:-30}}
jobs=${FUZZ_JOBS:-3}
targets=(reply_readers socket_frames download_name)

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DULVO_BUILD_FUZZ=ON -DULVO_BUILD_TESTS=OFF \
    -DULVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel "${BUILD_JOBS:-$(nproc)}" --target fuzz_seeds \
    "${targets[@]/#/fuzz_}"

corpus="$build_dir/corpus"
mkdir -p "$build_dir/crashes"
"$build_dir/fuzz/fuzz_seeds" "$corpus"

run() {
    local name=$1
    local dict="$root/fuzz/$name.dict"
    [ -f "$dict" ] || dict="$root/fuzz/json.dict"
    "$build_dir/fuzz/fuzz_$name" "$corpus/$name" -dict="$dict" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$build_dir/crashes/$name-" \
        >"$build_dir/fuzz_$name.log" 2>&1
}

pids=()
names=()
failed=0
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "fuzzing $name for $seconds s"
    run "$name" &
    pids+=("$!")
    names+=("$name")
done
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "$name: $(grep -E '^Done [0-9]+ runs' "$build_dir/fuzz_$name.log" | tail -1)"
    else
        failed=1
        echo "$name FAILED; its log:"
        tail -n 60 "$build_dir/fuzz_$name.log"
    fi
done
exit "$failed"
