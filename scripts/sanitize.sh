#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the test suite there. The first report of either
# (memory error, leak, undefined behaviour) fails the test that caused it, and
# so this script. Leaks inside Qt's and Firebird's own libraries at exit are
# suppressed by tests/sanitize/lsan.supp; nothing of ours is.
#
#   bash scripts/sanitize.sh            # build + all tests
#   bash scripts/sanitize.sh -R import  # extra arguments go to ctest
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${BUILD_DIR:-build-asan}
start=$(date +%s)

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
built=$(date +%s)

# intercept_tls_get_addr=0: the sanitizer runtime of this compiler guesses
# where a thread's dynamically loaded TLS block lies from an allocator header
# that current C libraries no longer write. When a block happens to sit 16
# bytes past a page boundary, the guess gives a bogus range, and the leak check
# at exit crashes while it scans it ("Tracer caught signal 11 ...
# LeakSanitizer has encountered a fatal error"). Whether that happens depends
# on the heap layout, so on one machine the same tests crash every time and on
# another never. Without the interception the leak check still scans every
# thread's stack, registers and static TLS, the heap and the globals.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 900 \
    --output-log "$BUILD_DIR/sanitize-tests.log" "$@" || status=$?
done_at=$(date +%s)
echo "sanitize: build $((built - start)) s, tests $((done_at - built)) s, total $((done_at - start)) s"
exit $status
