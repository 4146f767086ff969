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
# The lesson's rules know nothing of files: the file format builds on them.
rm -rf "$tmp/src/extra"
mkdir -p "$tmp/src/lesson" "$tmp/src/document"
printf '#pragma once\n' > "$tmp/src/document/lessonfile.h"
printf '#include "document/lessonfile.h"\n' > "$tmp/src/lesson/check.cpp"
if out=$(sh "$here/check-layers.sh" "$tmp/src" "$here/layers.txt"); then
  echo "an include from lesson/ up to document/ passed"; exit 1
fi
echo "$out" | grep -q 'lesson/check.cpp: includes "document/lessonfile.h": lesson may not use the higher layer document' \
  || { echo "wrong report: $out"; exit 1; }
echo "layer check: refuses upward includes (also lesson/ up to document/) and unknown folders"
