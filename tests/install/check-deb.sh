#!/bin/sh
# Builds the Debian package with CPack and checks its files and that
# dpkg-shlibdeps filled in the Qt libraries.
# Usage: check-deb.sh BUILD_DIR
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null || fail "cpack"
deb=$(find "$out" -maxdepth 1 -name 'talwedler_*.deb')
[ -n "$deb" ] || fail "no .deb in $out"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "wrong section"

files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/talwedler ./usr/share/applications/de.talwedler.talwedler.desktop \
         ./usr/share/metainfo/de.talwedler.talwedler.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/talwedler.svg; do
  echo "$files" | grep -q " $f\$" || fail "$f not in the package"
done
echo "package OK: $(basename "$deb")"
