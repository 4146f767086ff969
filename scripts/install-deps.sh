#!/bin/sh
# Installs the Debian packages Talwedler needs to build, run and test.
# Runs as root or through sudo; does nothing when everything is there.
set -e
PACKAGES="build-essential cmake make pkg-config ccache qt6-base-dev libgl-dev libx11-dev libxcb1-dev \
libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev \
clang libclang-rt-14-dev \
fonts-wine fonts-dejavu-core fonts-dejavu-extra \
xvfb xdotool imagemagick x11-utils \
qt6-translations-l10n appstream desktop-file-utils dpkg-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
echo "Installing:$missing"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
