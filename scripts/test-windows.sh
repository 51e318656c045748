#!/usr/bin/env bash
# Cross-builds qvt-cli.exe and the core's tests for Windows with mingw-w64 and runs them
# under Wine (no display needed): the core's tests, the GBK conversion over its whole
# range, and qvt-cli.exe against the Linux qvt-cli given, which must write the same bytes.
#   scripts/test-windows.sh [LINUX_QVT_CLI]   (default: build/cli/qvt-cli, built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/windows-deps.sh
qvt_install_deps
qvt_win_install_tools

linux_cli=${1:-}
if [ -z "$linux_cli" ]; then
    cmake -S . -B build -DQVT_BUILD_GUI=OFF -DQVT_BUILD_TESTS=OFF >/dev/null
    cmake --build build -j"$(nproc)" --target qvt-cli >/dev/null
    linux_cli=build/cli/qvt-cli
fi

re2=$(qvt_win_re2)
pugixml=$(qvt_win_pugixml)
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE="$QVT_WIN_TOOLCHAIN" \
      -DCMAKE_BUILD_TYPE=Release -DQVT_BUILD_GUI=OFF -DQVT_BUILD_TESTS=ON \
      -DQVT_WERROR="$werror" -DCMAKE_PREFIX_PATH="$re2;$pugixml" >/dev/null
cmake --build build-win -j"$(nproc)" --target qvt-cli qvtdb_tests qvtgbk_range_tests

qvt_win_wine_up
"$QVT_WINE" build-win/tests/qvtgbk_range_tests.exe --gtest_brief=1
"$QVT_WINE" build-win/tests/qvtdb_tests.exe --gtest_brief=1
python3 tests/windows/same_bytes.py "$linux_cli" build-win/cli/qvt-cli.exe build-win/same-bytes
echo "Windows: qvt-cli.exe and the core's tests passed under Wine."
