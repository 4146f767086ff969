# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the command-line checks: a scratch folder $work, fail MESSAGE, and
# run ARG... (no display, C.UTF-8, a time limit so a blocked open fails
# instead of hanging; sets rc, output in $work/out and $work/err).
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/err" ] && cat "$work/err" >&2; exit 1; }
ulimit -c 0

run() {
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout -s KILL 30 "$bin" "$@" \
    >"$work/out" 2>"$work/err" || rc=$?
}
