#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under a fresh Xvfb server (1280x1024) with the openbox
# window manager, then stops both: the start-up benchmark measures the real
# window there as a desktop shows it. Without Xvfb or openbox the command
# runs as it is.
#   bench/with-x11.sh build-bench/bench/talwedler_startup 9
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null || ! command -v wmctrl >/dev/null; then
  echo "with-x11: Xvfb, openbox or wmctrl missing, no X11 run" >&2
  exec "$@"
fi
# Xvfb picks a free display itself and writes its number once it is ready.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
server=$!
i=0
while [ ! -s "$numberfile" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done
n=$(cat "$numberfile")
rm -f "$numberfile"
if [ -z "$n" ]; then
  echo "with-x11: Xvfb did not start" >&2
  kill $server 2>/dev/null
  exit 1
fi
DISPLAY=:$n openbox --sm-disable >/dev/null 2>&1 &
wm=$!
i=0
until DISPLAY=:$n wmctrl -m >/dev/null 2>&1 || [ $i -ge 200 ]; do sleep 0.05; i=$((i + 1)); done
DISPLAY=:$n "$@"
status=$?
kill $wm $server 2>/dev/null
wait $wm $server 2>/dev/null
exit $status
