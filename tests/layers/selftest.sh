#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check itself: a tree with one upward include must fail, naming
# it; the same tree with the include pointing down must pass.
set -u
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/base" "$tmp/src/math" "$tmp/src/app"
printf '#include "base/a.h"\n' > "$tmp/src/math/b.cpp"
printf '#include "math/b.h"\n#include "base/a.h"\n' > "$tmp/src/app/c.cpp"
printf '#pragma once\n' > "$tmp/src/base/a.h"

if ! out=$(sh "$here/check-layers.sh" "$tmp/src" "$here/layers.txt"); then
  echo "a tree that points down was refused:"; echo "$out"; exit 1
fi
printf '#include "app/c.h"\n' >> "$tmp/src/base/a.h"
if out=$(sh "$here/check-layers.sh" "$tmp/src" "$here/layers.txt"); then
  echo "an upward include passed:"; echo "$out"; exit 1
fi
echo "$out" | grep -q 'base/a.h: includes "app/c.h"' || { echo "wrong report: $out"; exit 1; }
mkdir -p "$tmp/src/extra"
printf '#pragma once\n' > "$tmp/src/extra/d.h"
sed -i '/app\/c.h/d' "$tmp/src/base/a.h"
if out=$(sh "$here/check-layers.sh" "$tmp/src" "$here/layers.txt"); then
  echo "a folder outside the layer order passed"; exit 1
fi
# The file format knows nothing of the lesson's rules: they build on it.
rm -rf "$tmp/src/extra"
mkdir -p "$tmp/src/lesson" "$tmp/src/document"
printf '#pragma once\n' > "$tmp/src/lesson/check.h"
printf '#include "lesson/check.h"\n' > "$tmp/src/document/lessonfile.cpp"
if out=$(sh "$here/check-layers.sh" "$tmp/src" "$here/layers.txt"); then
  echo "an include from document/ up to lesson/ passed"; exit 1
fi
echo "$out" | grep -q 'document/lessonfile.cpp: includes "lesson/check.h": document may not use the higher layer lesson' \
  || { echo "wrong report: $out"; exit 1; }
echo "layer check: refuses upward includes (also document/ up to lesson/) and unknown folders"
