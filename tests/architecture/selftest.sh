#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The name check itself: a file named under its layer passes; a file named
# nowhere, or only under another layer, fails and is reported.
set -u
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/base" "$tmp/src/math"
touch "$tmp/src/base/a.h" "$tmp/src/base/a.cpp" "$tmp/src/math/b.h"
printf '# Doc\n\n### src/base/\n- `a`: one.\n\n### src/math/\n- `b.h`: two.\n' > "$tmp/ARCHITECTURE.md"
if ! out=$(sh "$here/check-names.sh" "$tmp"); then
  echo "a tree named in full was refused:"; echo "$out"; exit 1
fi
touch "$tmp/src/math/c.cpp"
if out=$(sh "$here/check-names.sh" "$tmp"); then
  echo "a file named nowhere passed"; exit 1
fi
echo "$out" | grep -q '^src/math/c.cpp: ' || { echo "wrong report: $out"; exit 1; }
rm "$tmp/src/math/c.cpp"
printf -- '- `c`: under the wrong layer.\n' >> "$tmp/ARCHITECTURE.md"
touch "$tmp/src/base/c.cpp"
if out=$(sh "$here/check-names.sh" "$tmp"); then
  echo "a file named only under another layer passed"; exit 1
fi
echo "name check: refuses files named nowhere or under another layer"
