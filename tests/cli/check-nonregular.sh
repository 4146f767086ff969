#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Special files on the command line: a pipe as the lesson is refused at
# once by what it is, from the worksheet command and from the window, and
# SIGTERM ends the window with exit 0 while it says so; a pipe, folder or
# device as the sheet is refused and stays what it was; the sheet never
# replaces its lesson, however the path is spelt; a folder without write
# permission is named. Every run has a time limit: a blocked open fails
# the check instead of hanging it.
# Usage: check-nonregular.sh BINARY LESSON
set -eu
bin=$1
lesson=$2
. "$(dirname "$0")/sheetrun.sh"

mkfifo "$work/rohr.talwedler"
run "$work/rohr.talwedler" --arbeitsblatt "$work/blatt.pdf"
[ $rc -eq 1 ] || fail "pipe as lesson: exit $rc"
grep -q '„rohr.talwedler“ ist eine Pipe (FIFO), keine Lektion' "$work/err" || fail "pipe as lesson: message"
[ ! -e "$work/blatt.pdf" ] || fail "pipe as lesson: a sheet was written"

# The window opens the pipe once it shows, says why it cannot, and ends on
# SIGTERM while its message is open.
# timeout hands the SIGTERM on to the program and returns its exit code.
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 timeout --foreground -k 5 30 "$bin" "$work/rohr.talwedler" >"$work/out" 2>"$work/err" &
pid=$!
sleep 3
kill -TERM $pid
rc=0
wait $pid || rc=$?
[ $rc -eq 0 ] || fail "window with a pipe as lesson, then SIGTERM: exit $rc"

# The sheet onto special files: refused by what they are, never replaced.
cp "$lesson" "$work/a.talwedler"
mkfifo "$work/rohr.pdf"
mkdir "$work/ordner.pdf"
# refuse NAME KIND: the sheet onto that special file.
refuse() {
  before=$(ls -ld "$work/$1" | cut -c1)
  run "$work/a.talwedler" --arbeitsblatt "$work/$1"
  [ $rc -eq 1 ] || fail "sheet onto $2: exit $rc"
  grep -q "„$1“ ist $2, keine gewöhnliche Datei" "$work/err" || fail "sheet onto $2: message"
  [ "$(ls -ld "$work/$1" | cut -c1)" = "$before" ] || fail "sheet onto $2: it was replaced"
}
refuse rohr.pdf 'eine Pipe (FIFO)'
refuse ordner.pdf 'ein Ordner'
# A scratch device node (as /dev/null), where the system allows one.
if mknod "$work/geraet.pdf" c 1 3 2>/dev/null; then refuse geraet.pdf 'ein Gerät'; fi

# The sheet onto its own lesson, by the same name, another spelling, a link.
mkdir "$work/unter"
ln -s "$work/a.talwedler" "$work/verweis.pdf"
cksum "$work/a.talwedler" >"$work/sum"
for target in "$work/a.talwedler" "$work/unter/../a.talwedler" "$work/./a.talwedler" "$work/verweis.pdf"; do
  run "$work/a.talwedler" --arbeitsblatt "$target"
  [ $rc -eq 1 ] || fail "sheet onto its lesson $target: exit $rc"
  grep -q 'ist eine Talwedler-Lektion; ein Arbeitsblatt oder Bild ersetzt keine Lektion' "$work/err" \
    || fail "sheet onto its lesson $target: message"
  cksum "$work/a.talwedler" | cmp -s - "$work/sum" || fail "sheet onto its lesson $target: the lesson changed"
done

# A folder without write permission, named, in a teacher's words (as an
# unprivileged user when run as root, who may write anywhere).
mkdir "$work/nurlesen"
chmod 555 "$work/nurlesen"
chmod 755 "$work"
chmod 644 "$work/a.talwedler"
as=""
if [ "$(id -u)" -eq 0 ]; then as="setpriv --reuid=65534 --regid=65534 --clear-groups"; fi
rc=0
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR= HOME=/tmp \
  timeout -s KILL 30 $as "$bin" "$work/a.talwedler" --arbeitsblatt "$work/nurlesen/blatt.pdf" >"$work/out" 2>"$work/err" || rc=$?
[ $rc -eq 1 ] || fail "read-only folder: exit $rc"
grep -q "In den Ordner „$work/nurlesen“ darfst du nicht schreiben: dir fehlt dort die Schreibberechtigung" "$work/err" \
  || fail "read-only folder: message"
! grep -q 'Operation not permitted\|Unknown error\|Unbekannter Fehler' "$work/err" || fail "read-only folder: bare system words"
echo "special files OK"
