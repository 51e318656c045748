#!/usr/bin/env bash
# Builds the Debian package from a Release build (build-pkg/) and checks it as a user meets
# it: the desktop entry and the AppStream metainfo pass their validators, the manual pages
# format without warnings, the package holds exactly the expected files and its Depends
# line names the Qt 6 libraries.
#   QVT_INSTALL_CHECK=1   also install the package with apt (needs root), run both
#                         programs from /usr/bin, then remove it again; on by default
#                         under CI, which runs as root on a machine of its own
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
qvt_install_deps dpkg-dev desktop-file-utils appstream man-db

fail() {
    echo "package check: $*" >&2
    exit 1
}

jobs=$(nproc)
werror=OFF
[ -n "${CI:-}" ] && werror=ON
build=build-pkg

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQVT_BUILD_TESTS=OFF \
      -DQVT_WERROR="$werror" >/dev/null
cmake --build "$build" -j"$jobs"
rm -f "$build"/velorin_*.deb
(cd "$build" && cpack -G DEB)

debs=("$build"/velorin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one velorin_*.deb in $build"
deb=$(realpath "${debs[0]}")
version=$("$build/qvt" --version | sed -n 's/^qvt (Velorin) //p')
[ -n "$version" ] || fail "qvt --version printed no version"

echo "== $deb"
dpkg-deb --info "$deb"

# ---- control fields ------------------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = velorin ] || fail "Package is '$(field Package)', not velorin"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', qvt says $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
depends=$(field Depends)
[ -n "$depends" ] || fail "no Depends line"
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6; do
    grep -qxF "$lib" <<<"$depends_names" || fail "Depends does not name $lib: $depends"
done
# Rename's regular expressions: RE2, whose package name carries its soname (libre2-9 on
# Debian 12).
grep -q '^libre2-[0-9]' <<<"$depends_names" || fail "Depends does not name RE2 (libre2-N): $depends"
# GBK text goes through the C library; neither program loads Qt's old codecs.
! grep -qxF libqt6core5compat6 <<<"$depends_names" \
    || fail "Depends names libqt6core5compat6, which no program needs: $depends"

# ---- files ---------------------------------------------------------------------------------
# Every expected file, and nothing else but the program's own data and documents: no header,
# static library or test binary that an install rule let in by mistake.
expected=(
    usr/bin/qvt
    usr/bin/qvt-cli
    usr/share/applications/velorin.desktop
    usr/share/metainfo/org.velorin.velorin.metainfo.xml
    usr/share/man/man1/qvt.1.gz
    usr/share/man/man1/qvt-cli.1.gz
    usr/share/icons/hicolor/scalable/apps/velorin.svg
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/velorin.png")
done
# The user guide as files, for a web browser (the editor shows its built-in copy).
for language in en zh_CN; do
    expected+=("usr/share/doc/velorin/guide/$language/index.html")
done
while read -r image; do
    expected+=("usr/share/doc/velorin/guide/images/$image")
done < <(cd docs/guide/images && ls -1 ./*.png | sed 's|^\./||')
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
missing=$(comm -23 <(printf '%s\n' "${expected[@]}" | sort) <(echo "$actual"))
[ -z "$missing" ] || fail "missing from the package:"$'\n'"$missing"
stray=$(comm -13 <(printf '%s\n' "${expected[@]}" | sort) <(echo "$actual") \
        | grep -Ev '^usr/share/(velorin|doc/velorin)/' || true)
[ -z "$stray" ] || fail "unexpected files in the package:"$'\n'"$stray"
echo "files: $(wc -l <<<"$actual"), every expected one and no stray one"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

# ---- desktop entry and metainfo ------------------------------------------------------------
entry=$root/usr/share/applications/velorin.desktop
metainfo=$root/usr/share/metainfo/org.velorin.velorin.metainfo.xml
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"
# The entry starts a program of this package and shows an icon of this package; the
# metainfo launches this entry and releases this version.
exec_word=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/usr/bin/$exec_word" ] || fail "the desktop entry runs '$exec_word', not in the package"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] \
    || fail "the desktop entry's icon '$icon' is not in the package"
grep -q '<launchable type="desktop-id">velorin.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not launch velorin.desktop"
grep -q "<release version=\"$version\"" "$metainfo" \
    || fail "the metainfo has no release entry for $version"

# ---- manual pages --------------------------------------------------------------------------
for page in qvt qvt-cli; do
    gz=$root/usr/share/man/man1/$page.1.gz
    gzip -t "$gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 \
               >/dev/null)
    [ -z "$warnings" ] || fail "$page(1) formats with warnings: $warnings"
done
echo "manual pages: format without warnings"

# ---- install, run, remove ------------------------------------------------------------------
if [ "${QVT_INSTALL_CHECK:-${CI:+1}}" = 1 ]; then
    [ "$(id -u)" -eq 0 ] || fail "the install check needs root"
    apt_get() {
        env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@"
    }
    trap 'apt_get remove velorin >/dev/null 2>&1 || true; rm -rf "$root"' EXIT
    echo "== apt-get install $deb"
    apt_get install "$deb"
    [ "$(command -v qvt-cli)" = /usr/bin/qvt-cli ] || fail "qvt-cli is not /usr/bin/qvt-cli"
    /usr/bin/qvt-cli demo "$root/demo.bin"
    /usr/bin/qvt-cli info "$root/demo.bin"
    [ "$(/usr/bin/qvt --version)" = "qvt (Velorin) $version" ] || fail "installed qvt --version"
    # Start the editor as the desktop menu does, from the installed entry's Exec line with
    # the file in place of %f. It keeps running until closed: still running after 3 s is a
    # good start.
    exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/velorin.desktop)
    read -r -a command <<<"${exec_line//%f/$root/demo.bin}"
    status=0
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$root/config" \
        timeout 3 "${command[@]}" || status=$?
    [ "$status" -eq 124 ] || fail "'${command[*]}' exited with $status within 3 s"
    man -w qvt qvt-cli >/dev/null || fail "man does not find the installed pages"
    echo "== apt-get remove velorin"
    apt_get remove velorin
    ! dpkg-query -W -f='${Status}' velorin 2>/dev/null | grep -q "ok installed" \
        || fail "velorin is still installed"
    [ ! -e /usr/bin/qvt ] || fail "/usr/bin/qvt is left after the removal"
    echo "install check: installed, ran qvt-cli and qvt, removed"
fi
echo "Package check passed: $(basename "$deb")"
