#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a warning from man or groff, as lintian
# renders it, has a whatis line, and describes every option that
# talwedler --help lists, the six command keys and the exit codes.
# Usage: check-manpage.sh PAGE BINARY
set -eu
# One UTF-8 locale for man, col and grep alike: in the bare C locale col
# mangles the page's umlauts.
export LC_ALL=C.UTF-8
page=$1
bin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# warnings PAGE: what man and groff complain about (lintian's command line).
warnings() {
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
}
complaints=$(warnings "$page")
[ -z "$complaints" ] || fail "man warns: $complaints"
# The same check sees a broken page.
sed 's/^\.SH TASTEN$/.SH TASTEN\n.XX undefined macro/' "$page" >"$work/broken.1"
[ -n "$(warnings "$work/broken.1")" ] || fail "a broken page passes the warning check"

whatis=$(lexgrog "$page") || fail "lexgrog finds no whatis line"
[ "$whatis" = "$page: \"talwedler - die Ableitung an einer Skipiste entdecken\"" ] \
  || fail "whatis: $whatis"

text=$work/text
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b >"$text"
for heading in NAME ÜBERSICHT BESCHREIBUNG OPTIONEN TASTEN EXIT-STATUS; do
  grep -qx "$heading" "$text" || fail "no section $heading"
done

# Every option of --help, in the OPTIONEN section.
options=$(sed -n '/^OPTIONEN$/,/^TASTEN$/p' "$text")
env -u DISPLAY -u QT_QPA_PLATFORM "$bin" --help >"$work/help"
# Every long name of each option line, left of the description.
names=$(grep '^  -' "$work/help" | sed 's/^  \([^ ].*[^ ]\)  .*/\1/' | grep -Eo -- '--[a-z-]+')
[ -n "$names" ] || fail "no options in --help"
for name in $names; do
  echo "$options" | grep -q -- "$name" || fail "option $name is not in the manual page"
done

keys=$(sed -n '/^TASTEN$/,/^EXIT-STATUS$/p' "$text")
for key in 'Pfeiltaste rechts' 'Pfeiltaste links' 'Pfeiltaste hoch' 'Pfeiltaste runter' \
           'Bild auf' 'Bild ab'; do
  echo "$keys" | grep -Eq "^ +$key\$" || fail "key '$key' is not described"
done

codes=$(sed -n '/^EXIT-STATUS$/,/^SIEHE AUCH$/p' "$text")
for code in 0 2; do
  echo "$codes" | grep -Eq "^ +$code +[^ ]" || fail "exit code $code is not described"
done
echo "manual page OK"
