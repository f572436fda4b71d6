#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each in turn for the
# given number of seconds (default 60), starting from its seed corpus in the
# repository. Prints per target: runs, seconds, crashes (crash, leak,
# undefined behaviour, time-out and out-of-memory inputs found).
#
#   bash scripts/fuzz.sh [seconds] [target ...]
#   FUZZ_RUNS=1000000 bash scripts/fuzz.sh 3600   # also stop each after that many runs
#
# Findings land in build-fuzz/findings/<target>/; copy one into
# tests/fuzz/regressions/<target>/ to make it a regular test.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
SECONDS_EACH=${1:-60}
shift || true
BUILD_DIR=${BUILD_DIR:-build-fuzz}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(meter_lists identification species_file settings_file serial_stream logo_picture
        report_template)
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQM_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Shorter allocation stacks: recording them is most of a run's cost here.
# intercept_tls_get_addr=0: see scripts/sanitize.sh (a bogus TLS range that
# crashes the leak check on some heap layouts).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:malloc_context_size=8:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/lsan.supp:print_suppressions=0"
results=()
status=0
for t in "${targets[@]}"; do
    work="$BUILD_DIR/corpus/$t"
    findings="$BUILD_DIR/findings/$t"
    mkdir -p "$work" "$findings"
    log="$BUILD_DIR/fuzz_$t.log"
    # The seeds are read, never written: new inputs go to the work corpus.
    set +e
    runs_limit=()
    [ -n "${FUZZ_RUNS:-}" ] && runs_limit=(-runs="$FUZZ_RUNS")
    "$BUILD_DIR/bin/fuzz_$t" -max_total_time="$SECONDS_EACH" "${runs_limit[@]}" -print_final_stats=1 \
        -max_len=4096 -timeout=10 -artifact_prefix="$findings/" \
        "$work" "$ROOT/tests/fuzz/corpus/$t" >"$log" 2>&1
    rc=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    crashes=$(find "$findings" -type f | wc -l)
    [ "$rc" -ne 0 ] && [ "$crashes" -eq 0 ] && crashes="?(exit $rc)"
    [ "$rc" -ne 0 ] && status=1
    results+=("$(printf '%-16s runs %10s  seconds %5s  crashes %s' "$t" "${runs:-?}" "${took:-?}" "$crashes")")
    echo "${results[-1]}"
done
echo "fuzz: summary"
printf '%s\n' "${results[@]}"
exit $status
