#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the program has no finished translation: lupdate
# reads the sources into a copy of each .ts file; a new or changed German
# text then shows up as "unfinished", a text no longer in the sources as
# "vanished" or "obsolete". The repository's files are never written.
# Usage: check-ts.sh LUPDATE SOURCE_DIR
set -eu
# The umlaut pattern below is matched by characters, not bytes: in a bare
# POSIX locale a superscript digit would share a byte with "ö".
export LC_ALL=C.UTF-8
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -locations none -source-language de "$root/src" -ts "$work/$name"
  if ! cmp -s "$ts" "$work/$name"; then
    echo "FAIL: $name is not up to date with the sources:" >&2
    diff -u "$ts" "$work/$name" >&2 || true
    status=1
  fi
  # Also a file that lupdate leaves alone may hold open or empty entries.
  if grep -n -B3 -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>' "$work/$name" >&2; then
    echo "FAIL: $name has texts without a finished translation (above)" >&2
    status=1
  fi
done
# A German text that bypasses the translation system: a string with an
# umlaut or ß outside translate()/QT_TRANSLATE_NOOP (comments and the
# continuation lines of a marked text are left out). Catches most new texts
# that were not marked at all, which lupdate cannot see.
if grep -rnP '"[^"]*[äöüßÄÖÜ][^"]*"' "$root/src" --include='*.cpp' --include='*.h' \
    | grep -vE 'translate\(|QT_TRANSLATE_NOOP' | grep -vP '^[^:]+:\d+:\s*("|//)' >&2; then
  echo "FAIL: German texts above are not marked for translation" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "translations complete"
exit $status
