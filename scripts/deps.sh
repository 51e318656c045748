#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing. Sourced by the
# other scripts; runs apt-get only if something is absent.
set -euo pipefail

qvt_install_deps() {
    local wanted=(build-essential cmake g++ pkg-config
                  qt6-base-dev qt6-5compat-dev libgl-dev
                  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
                  libgtest-dev libgmock-dev libbenchmark-dev
                  clang libclang-rt-14-dev
                  fonts-wqy-microhei
                  dtv-scan-tables libdvbv5-dev libudev-dev dvb-tools libre2-dev libpugixml-dev
                  xvfb dbus-x11 at-spi2-core python3-pyatspi
                  poppler-utils "$@")
    local missing=()
    local p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
