#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks that every desktop
# file lands in its standard place and passes the freedesktop validators.
# Usage: check-install.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$prefix" "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

id=de.talwedler.talwedler
bin=$prefix/bin/talwedler
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/talwedler.svg
man=$prefix/share/man/man1/talwedler.1.gz
doc=$prefix/share/doc/talwedler

[ -x "$bin" ] || fail "no executable $bin"
for f in "$desktop" "$metainfo" "$icon" "$man" "$doc/copyright" "$doc/changelog.gz"; do
  [ -s "$f" ] || fail "missing $f"
done

# The launcher starts the installed binary and names the installed icon.
grep -qx 'Exec=talwedler %f' "$desktop" || fail "Exec is not talwedler %f"
grep -qx 'MimeType=application/x-talwedler;' "$desktop" || fail "no MimeType of the lesson files"
grep -q '<mediatype>application/x-talwedler</mediatype>' "$metainfo" || fail "metainfo names no media type"
grep -qx 'Icon=talwedler' "$desktop" || fail "Icon is not talwedler"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "wrong Categories"
grep -q '^Comment=.*ski slope' "$desktop" || fail "no English comment"
grep -q '^Comment\[de\]=.*Skipiste' "$desktop" || fail "no German comment"
grep -q "<summary xml:lang=\"de\">.*Skipiste" "$metainfo" || fail "no German summary"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "metainfo does not launch the desktop file"

# A real SVG of the icon's size: librsvg (the reader desktops use for
# icons) renders it, and the picture it makes is 128x128.
[ "$(file -b --mime-type "$icon")" = image/svg+xml ] || fail "icon is not an SVG file"
rsvg-convert "$icon" -o "$scratch/icon.png" || fail "icon is not readable"
png=$(file -b "$scratch/icon.png")
case $png in
  "PNG image data, 128 x 128,"*) ;;
  *) fail "icon renders as '$png'" ;;
esac

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The tree check also finds the desktop file and icon that the metainfo refers to.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

# The manual page is the one in the sources, compressed without a name or
# time stamp in its header; the copyright file is machine-readable.
src=$(dirname "$0")/../../data
zcat "$man" | cmp -s - "$src/talwedler.1" || fail "installed manual page differs from data/talwedler.1"
# gzip header: flags byte 0 (no file name), then a zero time stamp.
[ "$(od -An -tu1 -j3 -N5 "$man" | tr -s ' ')" = " 0 0 0 0 0" ] || fail "manual page gzip names a file or a time"
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in the machine-readable format"

# The lesson files' type: the package file, and the MIME database built
# from it in a copy of the tree.
mime=$prefix/share/mime/packages/talwedler.xml
[ -s "$mime" ] || fail "missing $mime"
grep -q '<mime-type type="application/x-talwedler">' "$mime" || fail "no application/x-talwedler"
grep -q '<glob pattern="\*.talwedler"/>' "$mime" || fail "no *.talwedler glob"
mkdir -p "$scratch/share/mime/packages"
cp "$mime" "$scratch/share/mime/packages/"
update-mime-database "$scratch/share/mime" >/dev/null || fail "update-mime-database"
# What every desktop's file manager reads: the glob table and the type's
# own entry, with JSON as its parent.
grep -qx '50:application/x-talwedler:\*\.talwedler' "$scratch/share/mime/globs2" \
  || fail "the MIME database has no *.talwedler glob"
grep -qx 'application/x-talwedler application/json' "$scratch/share/mime/subclasses" \
  || fail "the MIME database does not know the lesson type as JSON"
[ -s "$scratch/share/mime/application/x-talwedler.xml" ] || fail "no MIME entry for application/x-talwedler"
# And what a desktop asks: xdg-mime, which without a desktop session reads
# the same database through mimetype (libfile-mimeinfo-perl).
printf '{"format": 1}\n' > "$scratch/stunde.talwedler"
type=$(XDG_DATA_DIRS="$scratch/share:/usr/share" XDG_DATA_HOME="$scratch/none" xdg-mime query filetype "$scratch/stunde.talwedler")
[ "$type" = application/x-talwedler ] || fail "xdg-mime query filetype gives '$type'"

# The sound module sits in the program's private folder.
[ -f "$prefix/lib/talwedler/modules/talwedler_sound.so" ] || fail "no sound module in lib/talwedler/modules"

# Nothing but these nine files is installed.
count=$(find "$prefix" -type f | wc -l)
[ "$count" -eq 9 ] || { find "$prefix" -type f >&2; fail "$count files installed, expected 9"; }
echo "install tree OK"
