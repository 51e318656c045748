#!/usr/bin/env bash
# The core's benchmarks on Linux and, cross-built with mingw-w64, under Wine, run in turns
# on the same machine; prints a Markdown table of the best time of each (docs/performance.md).
#   scripts/bench-windows.sh [BENCHMARK_FILTER]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/windows-deps.sh
qvt_install_deps
qvt_win_install_tools
filter=${1:-'^BM_(Load|SaveToBuf|SaveLargest/min_time:2.000|SortProgramsBySat|DeleteSelected2000|MoveSelected2000Block|CmdDelete2000Programs/apply|CmdMove2000ProgramsToRow1/apply|CheckList|FindDuplicates|DiffShuffledAndEdited|RenamePreviewRegex)$'}

cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DQVT_BUILD_GUI=OFF -DQVT_BUILD_TESTS=OFF \
      -DQVT_BUILD_BENCH=ON >/dev/null
cmake --build build-rel -j"$(nproc)" --target qvtdb_bench >/dev/null
prefixes="$(qvt_win_re2);$(qvt_win_benchmark);$(qvt_win_pugixml)"
cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE="$QVT_WIN_TOOLCHAIN" \
      -DCMAKE_BUILD_TYPE=Release -DQVT_BUILD_GUI=OFF -DQVT_BUILD_TESTS=ON -DQVT_BUILD_BENCH=ON \
      -DCMAKE_PREFIX_PATH="$prefixes" >/dev/null
cmake --build build-win -j"$(nproc)" --target qvtdb_bench >/dev/null
qvt_win_wine_up

out=$(mktemp -d)
for round in 1 2 3; do
    build-rel/bench/qvtdb_bench --benchmark_filter="$filter" --benchmark_format=json \
        > "$out/linux$round.json" 2>/dev/null
    "$QVT_WINE" build-win/bench/qvtdb_bench.exe --benchmark_filter="$filter" \
        --benchmark_format=json > "$out/windows$round.json" 2>/dev/null
done
python3 - "$out" <<'PY'
import json, sys, glob
def times(pattern):
    best = {}
    for path in glob.glob(pattern):
        for b in json.load(open(path))["benchmarks"]:
            us = b["real_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[b["time_unit"]]
            best[b["name"]] = min(us, best.get(b["name"], us))
    return best
lin, win = times(sys.argv[1] + "/linux*.json"), times(sys.argv[1] + "/windows*.json")
show = lambda v: f"{v / 1000:.2f} ms" if v >= 1000 else f"{v:.1f} µs"
print("| benchmark | Linux | Windows (Wine) | Windows / Linux |\n|---|---:|---:|---:|")
for name, l in lin.items():
    if name in win:
        print(f"| {name.split('/min_time')[0]} | {show(l)} | {show(win[name])} | {win[name] / l:.2f} |")
PY
rm -rf "$out"
