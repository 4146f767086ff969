#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Talwedler needs to build, run and test.
# Needs only the base system (sh, dpkg, apt-get); runs as root or through
# sudo; does nothing when everything is there. Recommends are left out, so
# every program and file a build, test or script uses is named below.
set -e

# One package (or a small group) per line; '#' starts a comment.
PACKAGES=$(sed 's/#.*//' <<'EOF'
# build
make
build-essential
cmake
pkg-config
ccache
qt6-base-dev
qt6-base-private-dev         # Qt's platform event handler (close request)
qt6-qpa-plugins              # xcb and offscreen platforms at run time
libgl-dev
libx11-dev
libxcb1-dev
# tests and benchmarks
libgtest-dev
libgmock-dev
libbenchmark-dev
# typed formulas of the own function
libmuparser-dev
# sanitizer build and libFuzzer
clang
libclang-rt-14-dev
llvm                         # llvm-symbolizer: names in sanitizer reports, which the leak suppressions match
# fonts the program loads by path
fonts-wine
fonts-dejavu-core
fonts-dejavu-extra
# Qt's German dialog texts
qt6-translations-l10n
# translations: lupdate, lrelease and their CMake functions
qt6-l10n-tools
qt6-tools-dev
# real-window tests
xvfb
xdotool
x11-utils
imagemagick
openbox                      # window manager of the screen-size tests
wmctrl                       # tells when openbox is up
qt6-wayland                  # the program as a Wayland client
weston                       # the compositor of the Wayland real-window tests
# install tree and Debian package checks
appstream                    # appstreamcli
desktop-file-utils           # desktop-file-validate
librsvg2-bin                 # rsvg-convert reads the SVG icon
file                         # CPack's dpkg-shlibdeps step; icon check
dpkg-dev                     # dpkg-shlibdeps, dpkg-parsechangelog
lintian                      # the package check
# manual page check
man-db                       # man --warnings, lexgrog
groff-base
bsdextrautils                # col
# worksheet and lesson file checks
poppler-utils                # pdfinfo, pdftotext, pdftoppm read the printed worksheet
shared-mime-info             # update-mime-database: the lesson file type in the install tree
xdg-utils                    # xdg-mime query filetype on an example lesson file
libfile-mimeinfo-perl        # mimetype, through which xdg-mime reads the MIME database outside a desktop
# sound, speech and the screen reader's view
qt6-multimedia-dev           # QAudioSink plays the slope's tone
qt6-speech-dev               # QTextToSpeech reads the sentences aloud
qt6-declarative-dev          # Qt6QmlIntegration, which the CMake package of qt6-speech-dev asks for
qt6-speech-speechd-plugin    # its speech-dispatcher engine
speech-dispatcher            # the speech server that engine talks to
speech-dispatcher-espeak-ng  # a voice for it, German and English
pulseaudio                   # a private sound server in the real-audio test
pulseaudio-utils             # parec records what the program played
dbus-daemon                  # dbus-run-session: a private session bus
at-spi2-core                 # the accessibility bus on that session
python3-pyatspi              # listens to the accessibility bus in a test
orca                         # a real screen reader in a real-window test
EOF
)

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root, or install sudo, to install:$missing" >&2; exit 1; }
  SUDO=sudo
fi
echo "Installing:$missing"
$SUDO apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
