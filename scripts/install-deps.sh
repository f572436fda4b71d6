#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the program.
# Only what is missing is installed; nothing happens on a ready machine.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-charts-dev libqt6opengl6-dev qt6-serialport-dev qt6-svg-dev libgl1-mesa-dev
    libqt6sql6-ibase firebird3.0-server-core firebird3.0-utils libfbclient2
    libzip-dev zipcmp zipmerge ziptool
    libgtest-dev googletest
    xvfb xauth imagemagick poppler-utils fonts-dejavu-core
    dpkg-dev lintian desktop-file-utils
    fonts-wine qt6-translations-l10n
    libreoffice-calc-nogui python3 python3-xlrd libxlsxwriter-dev
    firebird3.0-server qtkeychain-qt6-dev
    clang libclang-rt-14-dev
    locales
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all packages present"
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -q
# The Firebird server package is here only for scripts/test-server.sh, which
# runs a private server of its own for the test run: it must not start (or
# stay enabled) as a system service. A policy-rc.d that refuses every start
# is put in place for the installation, unless the machine has one already.
policy=/usr/sbin/policy-rc.d
own_policy=""
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
    $SUDO chmod 755 "$policy"
    own_policy=1
fi
status=0
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}" ||
    status=$?
[ -n "$own_policy" ] && $SUDO rm -f "$policy"
if command -v systemctl >/dev/null 2>&1; then
    $SUDO systemctl disable --now firebird3.0.service >/dev/null 2>&1 || true
fi
exit $status
