#!/usr/bin/env bash
# Builds the editor (Release) and starts it on a demo channel list.
#   scripts/run-editor.sh [FILE]     opens FILE instead of the demo list
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
qvt_install_deps

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQVT_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target qvt qvt-cli -j"$(nproc)"

file=${1:-demo/userdb.bin}
if [ $# -eq 0 ] && [ ! -f "$file" ]; then
    mkdir -p demo
    ./build-release/cli/qvt-cli demo "$file"
fi
exec ./build-release/qvt "$file"
