#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by fresh-check.sh inside the fresh tree: starts Xvfb and openbox,
# starts the program with the README's first command (./run.sh), waits for
# its window, closes it with Alt+F4 as a user would and expects exit code 0.
set -u
cd "$(dirname "$0")/.."
out=$(mktemp -d)
log=$out/run.log
pids=""
cleanup() {
  for p in $pids; do kill "$p" 2>/dev/null; done
  rm -rf "$out"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- output of ./run.sh:" >&2
  cat "$log" >&2
  exit 1
}

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
pids="$!"
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { cat "$out/xvfb.log" >&2; fail "Xvfb did not start"; }
DISPLAY=:$(cat "$out/display")
export DISPLAY
echo "Xvfb on $DISPLAY"
openbox >"$out/openbox.log" 2>&1 &
pids="$! $pids"

./run.sh >"$log" 2>&1 &
run=$!
pids="$run $pids"
wid=""
for _ in $(seq 300); do
  wid=$(xdotool search --onlyvisible --name '^Talwedler$' 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  kill -0 "$run" 2>/dev/null || fail "./run.sh ended before a window showed"
  sleep 0.2
done
[ -n "$wid" ] || fail "no window named Talwedler within 60 s"
echo "window $wid: $(xdotool getwindowname "$wid"), $(xdotool getwindowgeometry "$wid" | tail -n 1 | tr -s ' ')"

# The window manager must have taken the window and focused it before it
# acts on Alt+F4; on a busy machine that can take a while.
for _ in $(seq 50); do
  xdotool windowactivate "$wid" 2>/dev/null
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] && break
  sleep 0.2
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] || fail "the window never became active"
sleep 1
# A first Alt+F4 can reach the window instead of the window manager: seen
# with a bare Qt 6.4 window too (about one run in four under Xvfb and
# openbox; our window's own key events showed Alt+F4 arriving there),
# never with xmessage, and a second Alt+F4 closed the window every time.
# So a user's second press is allowed, up to three presses in all.
presses=0
while [ "$presses" -lt 3 ] && kill -0 "$run" 2>/dev/null; do
  xdotool key --clearmodifiers alt+F4
  presses=$((presses + 1))
  for _ in $(seq 50); do
    kill -0 "$run" 2>/dev/null || break
    sleep 0.1
  done
done
kill -0 "$run" 2>/dev/null && fail "the program still runs 5 s after the third Alt+F4"
wait "$run"
rc=$?
[ "$rc" -eq 0 ] || fail "./run.sh exited with $rc after the window was closed"
echo "closed after $presses Alt+F4: ./run.sh exited with 0"
