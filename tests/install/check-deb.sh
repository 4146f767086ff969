#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack, checks its files and that
# dpkg-shlibdeps filled in the Qt libraries, and runs lintian on it: any
# error or warning fails, but for the maintainer address, which stays a
# marked placeholder until the project has a real one.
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
         ./usr/share/mime/packages/talwedler.xml \
         ./usr/share/icons/hicolor/scalable/apps/talwedler.svg \
         ./usr/share/man/man1/talwedler.1.gz ./usr/share/doc/talwedler/copyright \
         ./usr/share/doc/talwedler/changelog.gz; do
  echo "$files" | grep -q " $f\$" || fail "$f not in the package"
done

# The changelog's newest entry is this version.
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$out" ./usr/share/doc/talwedler/changelog.gz
zcat "$out/usr/share/doc/talwedler/changelog.gz" >"$out/changelog"
logged=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
[ "$logged" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog names version $logged"

# Every finding goes to the log. The maintainer address is a placeholder
# until the project has a real one; lintian names it once for the control
# file and once for the changelog, and only those two findings for that
# address are let through.
report=$out/lintian.txt
rc=0
lintian --tag-display-limit 0 --fail-on none "$deb" >"$report" 2>&1 || rc=$?
cat "$report"
[ $rc -eq 0 ] || fail "lintian could not check the package (exit $rc)"
address=$(dpkg-deb -f "$deb" Maintainer | sed 's/.*<\(.*\)>.*/\1/')
if grep -E '^[EW]: ' "$report" \
   | grep -Ev "^E: talwedler: bogus-mail-host(-in-debian-changelog)? (Maintainer )?$address( |\$)"; then
  fail "lintian reports the errors or warnings above"
fi
echo "package OK: $(basename "$deb")"
