#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of src/ is named in ARCHITECTURE.md under its layer's heading
# ("### src/<layer>/"), in backquotes: its module's name (the file name
# without .h or .cpp) or the file name itself.
# Usage: check-names.sh ROOT   (ROOT holds src/ and ARCHITECTURE.md)
set -eu
root=$1
cd "$root"
find src -type f | sort | awk '
  # First the document: each backquoted word under a layer heading.
  FNR == NR {
    if ($0 ~ /^### src\/[a-z]+\/$/) { layer = $2; next }
    if ($0 ~ /^##/) { layer = ""; next }
    if (layer == "") next
    line = $0
    while (match(line, /`[^`]+`/)) {
      named[layer SUBSEP substr(line, RSTART + 1, RLENGTH - 2)] = 1
      line = substr(line, RSTART + RLENGTH)
    }
    next
  }
  # Then the files: src/<layer>/<rel>.
  {
    layer = $0; sub(/^src\//, "", layer); sub(/\/.*/, "", layer)
    rel = $0; sub(/^src\/[^\/]+\//, "", rel)
    stem = rel; sub(/\.[^.\/]*$/, "", stem)
    key = "src/" layer "/"
    if (!((key SUBSEP stem) in named) && !((key SUBSEP rel) in named)) {
      printf "%s: not named under \"### src/%s/\" in ARCHITECTURE.md\n", $0, layer
      missing = 1
    }
  }
  END { exit missing }
' ARCHITECTURE.md -
