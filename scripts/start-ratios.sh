#!/usr/bin/env bash
# The editor's start and qvt-cli's load and save, each set beside the least a program of its
# kind must do, on the largest channel list (`qvt-cli demo --max`):
#   - qvt FILE until its program list has painted its first frame, against the floor of a
#     Qt Widgets start (bench/qtfloor.cpp: a window with a menu, a toolbar, a tree and a
#     small table), both ended at the same point by QVT_EXIT_AFTER_FIRST_FRAME;
#   - qvt-cli edit IN OUT, with no operation and with a 2000-key delete, a 2000-key move and
#     two satellite moves, against bench/floor_edit.c (read, write, sync, rename).
# Each pair runs the two programs one after the other, in alternating order, and counts the
# CPU time (perf's task-clock: every thread, user and system) of each: on a machine shared
# with other work the wall time mostly measures the wait for a core. Prints the medians, the
# ratio of the medians, the median of the pairs' ratios, the editor's resident memory and the
# load average before and after.
#
#   scripts/start-ratios.sh BUILD [PAIRS]
#
# BUILD is a Release build folder with the editor and the benchmarks configured
# (-DCMAKE_BUILD_TYPE=Release -DQVT_BUILD_BENCH=ON), built with
#   cmake --build BUILD --target qvt qvt-cli qvt_floor_start qvt_floor_edit
# PAIRS is the number of pairs per comparison (default 15, at least 10).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD [PAIRS]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
pairs=${2:-15}
if ! [[ $pairs =~ ^[0-9]+$ ]] || [ "$pairs" -lt 10 ]; then
    echo "$0: PAIRS must be a number of at least 10" >&2
    exit 2
fi

qvt=$build/qvt
cli=$build/cli/qvt-cli
floorStart=$build/bench/qvt_floor_start
floorEdit=$build/bench/qvt_floor_edit
for program in "$qvt" "$cli" "$floorStart" "$floorEdit"; do
    if [ ! -x "$program" ]; then
        echo "$0: $program is missing; build it with" >&2
        echo "  cmake --build $1 --target qvt qvt-cli qvt_floor_start qvt_floor_edit" >&2
        exit 1
    fi
done
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "$0: warning: $1 is not a Release build" >&2
fi
if ! command -v perf >/dev/null; then
    echo "$0: needs perf (Debian: linux-perf) for the CPU time of each run" >&2
    exit 1
fi

work=$(mktemp -d /tmp/start-ratios.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
"$cli" demo "$work/max.bin" --max >/dev/null

# The programs see the same environment: no window system, settings in a folder of their
# own (the editor's first run writes them; the runs measured read them as a user's start
# does).
export QT_QPA_PLATFORM=offscreen
export QVT_EXIT_AFTER_FIRST_FRAME=1
export XDG_CONFIG_HOME=$work/config

# The task-clock of one run of the command, in ms; the run must succeed.
cpu_ms() {
    local out=$work/perf.csv
    if ! perf stat -x, -e task-clock -o "$out" -- "$@" >/dev/null 2>"$work/stderr"; then
        echo "$0: failed: $*" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    awk -F, '$3 == "task-clock" || $3 ~ /^task-clock/ { printf "%.2f\n", $1; found = 1 }
             END { if (!found) exit 1 }' "$out"
}

median() {
    sort -g | awk '{ v[NR] = $1 }
        END { if (NR % 2) printf "%.2f", v[(NR + 1) / 2];
              else printf "%.2f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare TITLE -- PROGRAM ARGS... -- FLOOR ARGS...
compare() {
    local title=$1
    shift 2
    local program=() floor=()
    while [ "$1" != "--" ]; do
        program+=("$1")
        shift
    done
    shift
    floor=("$@")
    # One unmeasured run of each: the first run fills the page cache and writes settings.
    cpu_ms "${program[@]}" >/dev/null
    cpu_ms "${floor[@]}" >/dev/null
    : >"$work/a" && : >"$work/b" && : >"$work/r"
    local i a b
    for ((i = 0; i < pairs; ++i)); do
        if ((i % 2 == 0)); then
            a=$(cpu_ms "${program[@]}")
            b=$(cpu_ms "${floor[@]}")
        else
            b=$(cpu_ms "${floor[@]}")
            a=$(cpu_ms "${program[@]}")
        fi
        echo "$a" >>"$work/a"
        echo "$b" >>"$work/b"
        awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f\n", a / b }' >>"$work/r"
    done
    local ma mb mr
    ma=$(median <"$work/a")
    mb=$(median <"$work/b")
    mr=$(median <"$work/r")
    awk -v t="$title" -v a="$ma" -v b="$mb" -v r="$mr" -v n="$pairs" 'BEGIN {
        printf "%-44s %8.1f ms %8.1f ms %7.2f x %7.2f x  (%d pairs)\n", t, a, b, a / b, r, n }'
}

echo "load before: $(uptime)"
printf '%-44s %11s %11s %9s %9s\n' "CPU time (task-clock), medians" "program" "floor" \
    "ratio" "pairs' ratio"
compare "qvt FILE to its first frame" -- "$qvt" "$work/max.bin" -- "$floorStart"
compare "qvt-cli edit IN OUT" -- "$cli" edit "$work/max.bin" "$work/out.bin" \
    -- "$floorEdit" "$work/max.bin" "$work/out.bin"

# 2000 programs deleted (every third of the first 6000 keys), 2000 of the rest moved to the
# top of the list as one block, then the first satellite to the end and one back to the top.
deleteKeys=$(seq -s, 0 3 5997)
moveKeys=$(seq -s, 1 3 5998)
compare "qvt-cli edit IN OUT delete, move, 2 sat-moves" -- "$cli" edit "$work/max.bin" \
    "$work/out.bin" "prog-delete:$deleteKeys" "prog-move:$moveKeys:1" sat-move:0:99 \
    sat-move:50:0 -- "$floorEdit" "$work/max.bin" "$work/out.bin"

# Resident memory: the peak of the editor's process on the largest list, median of 5.
: >"$work/rss"
for ((i = 0; i < 5; ++i)); do
    /usr/bin/time -f '%M' -o "$work/time" "$qvt" "$work/max.bin" >/dev/null 2>&1
    cat "$work/time" >>"$work/rss"
done
rss=$(median <"$work/rss")
awk -v k="$rss" 'BEGIN { printf "qvt FILE, peak resident memory: %.1f MiB (goal < 45 MiB)\n",
    k / 1024 }'
echo "load after: $(uptime)"
