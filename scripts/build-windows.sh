#!/usr/bin/env bash
# Velorin for 64-bit Windows, built here with mingw-w64 and tested under Wine:
#   scripts/build-windows.sh [--no-tests] [--no-installer-check]
# makes, in dist/:
#   Velorin-VERSION-win64.zip         the portable folder: unzip and start qvt.exe
#   Velorin-VERSION-win64-setup.exe   the installer (Start menu, uninstaller)
# Qt (from Debian's qt6-base source) and RE2 are cross-built once into ~/.cache/velorin-win
# (QVT_WIN_CACHE) and reused by every later run. Before packing, the core's tests and the
# editor's tests run under Wine (offscreen), and the installer is installed and uninstalled
# silently in the Wine prefix of the cache.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/windows-deps.sh

run_tests=1
check_installer=1
for arg in "$@"; do
    case $arg in
        --no-tests) run_tests=0 ;;
        --no-installer-check) check_installer=0 ;;
        -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "build-windows.sh: unknown option '$arg' (see --help)" >&2; exit 2 ;;
    esac
done

qvt_install_deps
qvt_win_install_tools nsis zip

started=$(date +%s)
qt=$(qvt_win_qt)
re2=$(qvt_win_re2)
pugixml=$(qvt_win_pugixml)
echo "Windows libraries ready in $(( $(date +%s) - started )) s (Qt in $qt)."

build=build-win-gui
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$QVT_WIN_TOOLCHAIN" \
      -DCMAKE_BUILD_TYPE=Release -DQVT_BUILD_GUI=ON -DQVT_BUILD_TESTS=ON \
      -DQVT_WERROR="$werror" -DCMAKE_PREFIX_PATH="$qt;$re2;$pugixml" >/dev/null
started=$(date +%s)
cmake --build "$build" -j"$(nproc)"
echo "Velorin for Windows built in $(( $(date +%s) - started )) s."

# Under Wine the programs find Qt's DLLs and the MinGW runtimes through WINEPATH, as an
# installed copy finds them beside qvt.exe.
runtime_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(winepath -w "$qt/bin" 2>/dev/null || echo "Z:$qt/bin");Z:$runtime_dir;Z:$winpthread_dir"
export QT_PLUGIN_PATH=Z:$qt/plugins
qvt_win_wine_up

failed=()
if [ "$run_tests" = 1 ]; then
    "$QVT_WINE" "$build/tests/qvtgbk_range_tests.exe" --gtest_brief=1 || failed+=(qvtgbk_range_tests)
    "$QVT_WINE" "$build/tests/qvtdb_tests.exe" --gtest_brief=1 || failed+=(qvtdb_tests)
    # Qt Test's own output file: what a Windows program writes to a pipe does not always
    # reach it under Wine. The platform is named on the command line: under Wine the
    # QT_QPA_PLATFORM variable did not take, and the windows platform makes no window there.
    for exe in "$build"/tests/tst_*.exe; do
        name=$(basename "$exe" .exe)
        log=$build/$name.txt
        rm -f "$log"
        if QT_QPA_PLATFORM=offscreen timeout 900 "$QVT_WINE" "$exe" -platform offscreen -o "$log,txt" \
            >/dev/null 2>&1
        then
            echo "PASS   $name: $(grep -a '^Totals' "$log")"
        else
            echo "FAIL   $name: $(grep -a '^Totals' "$log" 2>/dev/null) (see $log)"
            failed+=("$name")
        fi
    done
fi

version=$(sed -n 's/^project(Velorin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mkdir -p dist
(cd "$build" && cpack -G ZIP -D CPACK_PACKAGE_FILE_NAME="Velorin-$version-win64" >/dev/null \
    && cpack -G NSIS -D CPACK_PACKAGE_FILE_NAME="Velorin-$version-win64-setup" >/dev/null)
cp "$build/Velorin-$version-win64.zip" "$build/Velorin-$version-win64-setup.exe" dist/
echo "Made dist/Velorin-$version-win64.zip and dist/Velorin-$version-win64-setup.exe."

if [ "$check_installer" = 1 ]; then
    # Silent install into Program Files of the Wine prefix, then the uninstaller: every file
    # the installer put there must be gone again.
    unset WINEPATH QT_PLUGIN_PATH
    # Wine would mirror the Start-menu entries into the build machine's desktop menus.
    export WINEDLLOVERRIDES=winemenubuilder.exe=d
    drive_c=$WINEPREFIX/drive_c
    target="$drive_c/Program Files/Velorin"
    "$QVT_WINE" "dist/Velorin-$version-win64-setup.exe" /S
    for f in qvt.exe qvt-cli.exe Qt6Core.dll plugins/platforms/qwindows.dll Uninstall.exe; do
        [ -f "$target/$f" ] || { echo "The installer did not install $f." >&2; exit 1; }
    done
    "$QVT_WINE" "$target/qvt-cli.exe" --version
    "$QVT_WINE" "$target/qvt.exe" --version
    ls "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velorin/"*.lnk >/dev/null \
        || { echo "The installer made no Start-menu entry." >&2; exit 1; }
    # The uninstaller copies itself away and returns at once; _?= runs it in place.
    "$QVT_WINE" "$target/Uninstall.exe" /S '_?=C:\Program Files\Velorin'
    /usr/lib/wine/wineserver -w   # the registry reaches its files when Wine is idle
    if [ -e "$target" ]; then
        echo "The uninstaller left files behind:" >&2
        find "$target" >&2
        exit 1
    fi
    if [ -e "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velorin" ] \
        || grep -qi 'velorin' "$WINEPREFIX/system.reg"; then
        echo "The uninstaller left its Start-menu entry or registry keys behind." >&2
        exit 1
    fi
    echo "The installer installs and uninstalls cleanly under Wine."
fi

if [ "${#failed[@]}" -gt 0 ]; then
    echo "The packages are made, but these tests failed under Wine: ${failed[*]}" >&2
    exit 1
fi
