#!/bin/sh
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

[ -x "$bin" ] || fail "no executable $bin"
for f in "$desktop" "$metainfo" "$icon"; do
  [ -s "$f" ] || fail "missing $f"
done

# The launcher starts the installed binary and names the installed icon.
grep -qx 'Exec=talwedler' "$desktop" || fail "Exec is not talwedler"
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

# Nothing but these four files is installed.
count=$(find "$prefix" -type f | wc -l)
[ "$count" -eq 4 ] || { find "$prefix" -type f >&2; fail "$count files installed, expected 4"; }
echo "install tree OK"
