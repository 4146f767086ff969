#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Special files on the command line: a pipe as the lesson is refused at
# once by what it is, from the worksheet command and from the window, and
# SIGTERM ends the window with exit 0 while it says so. Every run has a
# time limit: a blocked open fails the check instead of hanging it.
# Usage: check-specialfiles.sh BINARY LESSON
set -eu
bin=$1
lesson=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/err" ] && cat "$work/err" >&2; exit 1; }
ulimit -c 0

run() {
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout -s KILL 30 "$bin" "$@" \
    >"$work/out" 2>"$work/err" || rc=$?
}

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
echo "special files OK"
