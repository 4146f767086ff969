#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The worksheet from the command line: no display needed, exit 0 and an A4
# PDF, also from a lesson whose name is not UTF-8 and to a sheet name that
# is not; the English names and
# numbers with --language en; exit 1 with the reason, and no file, when the
# lesson or the target is bad.
# Usage: check-worksheet.sh BINARY LESSON
set -eu
bin=$1
lesson=$2
. "$(dirname "$0")/sheetrun.sh"

run "$lesson" --arbeitsblatt "$work/blatt.pdf"
[ $rc -eq 0 ] || fail "German sheet: exit $rc"
[ ! -s "$work/out" ] || fail "German sheet: wrote to stdout"
pdfinfo "$work/blatt.pdf" | grep -q 'Page size:.*(A4)' || fail "not A4"
pdftotext "$work/blatt.pdf" - | grep -q 'Talwedler – Arbeitsblatt' || fail "no German title"

run "$lesson" --language en --worksheet "$work/sheet.pdf" --solutions
[ $rc -eq 0 ] || fail "English sheet: exit $rc"
text=$(pdftotext -layout "$work/sheet.pdf" - | tr -s ' ')
echo "$text" | grep -q 'Talwedler – solution sheet' || fail "no English title: $text"
echo "$text" | grep -q ' 1.5 0.5 0.5125$' || fail "English numbers: $text"

# A lesson whose name is not UTF-8 (a Latin-1 "ä") still opens.
latin1=$(printf 'm\344rz.talwedler')
cp "$lesson" "$work/$latin1"
run "$work/$latin1" --arbeitsblatt "$work/maerz.pdf"
[ $rc -eq 0 ] || fail "lesson name not UTF-8: exit $rc"
pdftotext "$work/maerz.pdf" - | grep -q 'Talwedler – Arbeitsblatt' || fail "lesson name not UTF-8: no sheet"

# A sheet whose name is not UTF-8 is written under exactly the bytes given,
# not under Qt's replacement character (U+FFFD), and no scratch file stays.
sheet=$(printf 'bl\344tter.pdf')
run "$lesson" --arbeitsblatt "$work/$sheet"
[ $rc -eq 0 ] || fail "sheet name not UTF-8: exit $rc"
[ -f "$work/$sheet" ] || fail "sheet name not UTF-8: no file of that byte name: $(ls "$work" | od -c | head -5)"
[ ! -e "$work/$(printf 'bl\357\277\275tter.pdf')" ] || fail "sheet name not UTF-8: written as U+FFFD"
pdftotext "$work/$sheet" - | grep -q 'Talwedler – Arbeitsblatt' || fail "sheet name not UTF-8: no sheet"
[ "$(ls -A "$work" | grep -c 'tter')" -eq 1 ] || fail "sheet name not UTF-8: other files: $(ls -A "$work")"

run "$work/none.talwedler" --arbeitsblatt "$work/none.pdf"
[ $rc -eq 1 ] || fail "missing lesson: exit $rc"
grep -q 'none.talwedler' "$work/err" || fail "missing lesson: the message does not name the file"
[ ! -e "$work/none.pdf" ] || fail "missing lesson: a PDF was written"

mkdir "$work/readonly"
chmod a-w "$work/readonly"
if [ "$(id -u)" -ne 0 ]; then
  run "$lesson" --arbeitsblatt "$work/readonly/blatt.pdf"
  [ $rc -eq 1 ] || fail "read-only folder: exit $rc"
  [ -s "$work/err" ] || fail "read-only folder: no reason given"
fi
run "$lesson" --arbeitsblatt "$work/no/such/folder/blatt.pdf"
[ $rc -eq 1 ] || fail "missing folder: exit $rc"
grep -q "Den Ordner „$work/no/such/folder“ gibt es nicht." "$work/err" || fail "missing folder: no reason given"
echo "worksheet command line OK"
