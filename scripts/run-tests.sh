#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test, runs the core's tests and qvt-cli for Windows under Wine, then fuzzes the loader
# briefly and builds and checks the Debian package.
#   FUZZ_SECONDS=N   how long to fuzz (default 30; 0 skips fuzzing)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
qvt_install_deps

jobs=$(nproc)
werror=OFF
[ -n "${CI:-}" ] && werror=ON

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQVT_SANITIZE=ON -DQVT_WERROR="$werror" \
      -DQVT_BUILD_TESTS=ON -DQVT_BUILD_BENCH=ON >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

# Windows: qvt-cli.exe and the core's tests, cross-built with mingw-w64 and run under Wine;
# qvt-cli.exe must write the same bytes as the qvt-cli just tested.
bash scripts/test-windows.sh build-asan/cli/qvt-cli

fuzz_seconds=${FUZZ_SECONDS:-30}
if [ "$fuzz_seconds" -gt 0 ] && ls fuzz/fuzz_*.cpp >/dev/null 2>&1; then
    CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVT_BUILD_FUZZ=ON \
          -DQVT_BUILD_GUI=OFF -DQVT_BUILD_TESTS=OFF -DQVT_WERROR="$werror" >/dev/null
    # Only the fuzz targets: the rest of the project is not linked with the fuzzer runtime.
    targets=$(for f in fuzz/fuzz_*.cpp; do basename "$f" .cpp; done)
    # shellcheck disable=SC2086
    cmake --build build-fuzz -j"$jobs" --target $targets
    for target in build-fuzz/fuzz/fuzz_*; do
        [ -x "$target" ] || continue
        name=$(basename "$target")
        corpus=$(mktemp -d)
        seeds=()
        [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
        echo "Fuzzing $name for ${fuzz_seconds}s"
        "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "${seeds[@]}"
        rm -rf "$corpus"
    done
fi
# The Debian package: built from a Release build, validated, and under CI installed and run.
bash scripts/check-package.sh
echo "All tests passed."
