#!/usr/bin/env bash
# Sourced by the Windows build scripts. What cross-building Velorin for 64-bit Windows
# needs: Debian's mingw-w64 and Wine, and the libraries Debian has only for Linux (RE2; Qt
# for the editor), cross-built once from Debian's own source packages into a cache outside
# the checkout, so that a second run reuses them.
#   QVT_WIN_CACHE   the cache (default ~/.cache/velorin-win)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

QVT_WIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QVT_WIN_CACHE=${QVT_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velorin-win}
QVT_WIN_TOOLCHAIN=$QVT_WIN_ROOT/cmake/mingw-w64-x86_64.cmake
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${WINEPREFIX:-$QVT_WIN_CACHE/wineprefix}
QVT_WINE=/usr/lib/wine/wine64   # Debian's wine64 puts no wine64 on the PATH

qvt_win_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

qvt_win_install_tools() {
    qvt_install_deps g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 ninja-build \
        unicode-data python3-six perl xz-utils "$@"
}

# Downloads the source package $1 (Debian's, through apt) into the cache; prints the
# path of its upstream tarball.
qvt_win_source() {
    local pkg=$1
    mkdir -p "$QVT_WIN_CACHE/sources"
    local tarball
    tarball=$(ls "$QVT_WIN_CACHE/sources/${pkg}_"*.orig.tar.* 2>/dev/null | head -n1 || true)
    if [ -z "$tarball" ]; then
        if ! (cd "$QVT_WIN_CACHE/sources" && apt-get source --download-only "$pkg" >/dev/null 2>&1); then
            # apt knows source packages only from deb-src lines: add Debian's, once.
            qvt_win_sudo tee /etc/apt/sources.list.d/velorin-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
            qvt_win_sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
            (cd "$QVT_WIN_CACHE/sources" && apt-get source --download-only "$pkg" >/dev/null 2>&1)
        fi
        tarball=$(ls "$QVT_WIN_CACHE/sources/${pkg}_"*.orig.tar.* | head -n1)
    fi
    echo "$tarball"
}

# Unpacks the upstream source of Debian's package $1 into a fresh $QVT_WIN_CACHE/$1-src.
qvt_win_unpack() {
    local tarball src=$QVT_WIN_CACHE/$1-src
    tarball=$(qvt_win_source "$1")
    rm -rf "$src" "$QVT_WIN_CACHE/$1-build" "$QVT_WIN_CACHE/$1-mingw64"
    mkdir -p "$src"
    tar xf "$tarball" -C "$src" --strip-components=1
}

# Builds and installs the CMake project in $QVT_WIN_CACHE/$1-src for Windows into
# $QVT_WIN_CACHE/$1-mingw64, with the CMake options given after it.
qvt_win_cmake_install() {
    local name=$1
    shift
    cmake -S "$QVT_WIN_CACHE/$name-src" -B "$QVT_WIN_CACHE/$name-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$QVT_WIN_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$QVT_WIN_CACHE/$name-mingw64" "$@" >/dev/null
    cmake --build "$QVT_WIN_CACHE/$name-build" -j"$(nproc)" >/dev/null
    cmake --install "$QVT_WIN_CACHE/$name-build" >/dev/null
    touch "$QVT_WIN_CACHE/$name-mingw64/.complete"
}

# RE2 for Windows, from Debian's re2 source: prints its install prefix.
qvt_win_re2() {
    if [ ! -f "$QVT_WIN_CACHE/re2-mingw64/.complete" ]; then
        qvt_win_unpack re2 >&2
        local src=$QVT_WIN_CACHE/re2-src
        # Debian's source leaves out the generated Unicode tables; they are made from
        # Debian's unicode-data, as Debian's own build does.
        sed -i 's|^_UNICODE_DIR = .*|_UNICODE_DIR = "/usr/share/unicode"|' "$src/re2/unicode.py"
        (cd "$src/re2" && perl make_perl_groups.pl > perl_groups.cc \
            && python3 make_unicode_casefold.py > unicode_casefold.cc \
            && python3 make_unicode_groups.py > unicode_groups.cc)
        qvt_win_cmake_install re2 -DRE2_BUILD_TESTING=OFF -DBUILD_SHARED_LIBS=OFF >&2
    fi
    echo "$QVT_WIN_CACHE/re2-mingw64"
}

# pugixml for Windows (satellites.xml), from Debian's pugixml source: prints its install
# prefix.
qvt_win_pugixml() {
    if [ ! -f "$QVT_WIN_CACHE/pugixml-mingw64/.complete" ]; then
        qvt_win_unpack pugixml >&2
        qvt_win_cmake_install pugixml -DPUGIXML_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=OFF >&2
    fi
    echo "$QVT_WIN_CACHE/pugixml-mingw64"
}

# Google Benchmark for Windows, from Debian's benchmark source: prints its install prefix.
qvt_win_benchmark() {
    if [ ! -f "$QVT_WIN_CACHE/benchmark-mingw64/.complete" ]; then
        qvt_win_unpack benchmark >&2
        qvt_win_cmake_install benchmark -DBENCHMARK_ENABLE_TESTING=OFF \
            -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF >&2
    fi
    echo "$QVT_WIN_CACHE/benchmark-mingw64"
}

# Starts Wine's server for the whole run (each program then starts in a second, not ten)
# and stops it when the script ends, so that nothing of the run stays behind.
qvt_win_wine_up() {
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wineserver -p60 >/dev/null 2>&1 || true
    trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true' EXIT
}

# Qt for Windows (Core, Gui, Widgets, PrintSupport and the windows and offscreen platform
# plugins), from Debian's qt6-base source, the same 6.4.2 as the build machine's Qt, whose
# moc, rcc and uic the cross build uses (QT_HOST_PATH): prints its install prefix. About
# twenty minutes on two cores the first time; a second run finds it in the cache.
qvt_win_qt() {
    local prefix=$QVT_WIN_CACHE/qt6-mingw64
    if [ ! -f "$prefix/.complete" ]; then
        local src=$QVT_WIN_CACHE/qtbase-everywhere-src-6.4.2 build=$QVT_WIN_CACHE/qt-build
        if [ ! -f "$src/CMakeLists.txt" ]; then
            local tarball
            tarball=$(qvt_win_source qt6-base)
            rm -rf "$src" "$build"
            mkdir -p "$src"
            tar xf "$tarball" -C "$src" --strip-components=1
        fi
        # Debian's tarball leaves out Wacom's tablet headers (src/3rdparty/wintab), so the
        # windows platform plugin builds without tablet events. OpenGL stays on: in 6.4.2
        # the plugin does not build without it, and it is loaded only when asked for.
        cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$QVT_WIN_TOOLCHAIN" \
            -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
            -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
            -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
            -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=ON >&2
        cmake --build "$build" -j"$(nproc)" >&2
        cmake --install "$build" >/dev/null
        touch "$prefix/.complete"
    fi
    echo "$prefix"
}
