#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line answers before any window: every case runs talwedler
# with no display at all (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM),
# where opening a window cannot succeed; the last case shows that.
# Usage: check-cli.sh BINARY VERSION
set -eu
bin=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out
err=$work/err
help=$work/help
fail() { echo "FAIL: $*" >&2; echo "--- stdout:" >&2; cat "$out" >&2; echo "--- stderr:" >&2; cat "$err" >&2; exit 1; }
ulimit -c 0

# run ARG...: sets rc; stdout and stderr go to $out and $err.
run() {
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LC_ALL=C.UTF-8 \
    "$bin" "$@" >"$out" 2>"$err" || rc=$?
}

# --help: German usage on stdout, one line per listed option, Qt's own
# options hidden, nothing in English from the parser.
for arg in --help -h -help; do
  run $arg
  [ $rc -eq 0 ] || fail "$arg: exit $rc"
  [ ! -s "$err" ] || fail "$arg: wrote to stderr"
  [ "$(head -n 4 "$out")" = "Aufruf: talwedler [Optionen]
Talwedler: die Ableitung als Skipiste.

Optionen:" ] || fail "$arg: head of the help"
  grep -Eqx '  -h, --help +Zeigt diese Hilfe und endet\.' "$out" || fail "$arg: --help line"
  grep -Eqx '  -v, --version +Zeigt die Version und endet\.' "$out" || fail "$arg: --version line"
  # Every line after the header is an option or the lesson file argument
  # with its description, or a description's wrapped continuation.
  tail -n +5 "$out" | grep -Evx '  ((-[a-zA-Z?], )?--[a-z-]+(, --[a-z-]+)?( <[^>]+>)?|[a-z]+) {2,}[^ ].*| {20,}[^ ].*' \
    && fail "$arg: a line that is not one option with its description"
  grep -Eq '^  datei +Eine Lektion' "$out" || fail "$arg: the lesson file argument"
  ! grep -Eq 'Usage|Options|options\]|platform|--style' "$out" || fail "$arg: English words or Qt's options"
done
cp "$out" "$help"
# Empty von/bis: the program follows the curve; one missing is -5 or 5.
flat=$(tr -s ' \n' '  ' <"$out")
echo "$flat" | grep -q -- '--von, --from <zahl> Linker Rand für --funktion (fehlt er: -5; fehlen beide: nach der Kurve)\.' \
  || fail "--help: what an empty --von means"
echo "$flat" | grep -q -- '--bis, --to <zahl> Rechter Rand für --funktion (fehlt er: 5; fehlen beide: nach der Kurve)\.' \
  || fail "--help: what an empty --bis means"

# --version: the program and CMake's project version, nothing else.
for arg in --version -v; do
  run $arg
  [ $rc -eq 0 ] || fail "$arg: exit $rc"
  [ ! -s "$err" ] || fail "$arg: wrote to stderr"
  [ "$(cat "$out")" = "talwedler $version" ] || fail "$arg: not 'talwedler $version'"
done

# A bad command line: exit 2, stdout empty, stderr is the German message
# (first line), an empty line and the same usage as --help.
# Each line: message|arguments.
while IFS='|' read -r message args; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  run $args
  [ $rc -eq 2 ] || fail "$args: exit $rc, expected 2"
  [ ! -s "$out" ] || fail "$args: wrote to stdout"
  { printf '%s\n\n' "$message"; cat "$help"; } | cmp -s - "$err" \
    || fail "$args: stderr is not '$message', an empty line and the usage"
done <<'CASES'
Unbekannte Option: bogus|--bogus
Unbekannte Option: x|-x
Unbekannte Optionen: bogus, quatsch|--bogus --quatsch
Nach --platform fehlt ein Wert.|--platform
--help nimmt keinen Wert an.|--help=ja
Unbekanntes Argument: b.txt|a.talwedler b.txt
Unbekannte Option: bogus|--version --bogus
Unbekannte Option: bogus|--help --bogus
CASES

# In English, asked for on the command line, the frame of the help and
# Qt's errors are English too.
run --language en --help
[ $rc -eq 0 ] || fail "--language en --help: exit $rc"
[ "$(head -n 4 "$out")" = "Usage: talwedler [options]
Talwedler: the derivative as a ski slope.

Options:" ] || fail "--language en --help: head of the help"
grep -Eqx '  -h, --help +Shows this help and exits\.' "$out" || fail "--language en --help: --help line"
tr -s ' \n' '  ' <"$out" | grep -q -- 'Left end for --function (missing: -5; both missing: from the curve)\.' \
  || fail "--language en --help: what an empty --from means"
cp "$out" "$help"
while IFS='|' read -r message args; do
  # shellcheck disable=SC2086
  run $args
  [ $rc -eq 2 ] || fail "$args: exit $rc, expected 2"
  { printf '%s\n\n' "$message"; cat "$help"; } | cmp -s - "$err" \
    || fail "$args: stderr is not '$message', an empty line and the usage"
done <<'CASES'
Unknown option: bogus|--sprache en --bogus
Missing value after --platform.|--sprache en --platform
--help takes no value.|--language en --help=yes
CASES

# Without options the program does try to open its window, and that fails
# here: so the answers above came without one.
run
[ $rc -ne 0 ] && [ $rc -ne 2 ] || fail "started without a display: exit $rc"
grep -qi 'display' "$err" || fail "no word about the missing display"
echo "command line OK"
