#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of src/ is named in ARCHITECTURE.md under its layer's heading
# ("### src/<layer>/"), in backquotes: its module's name (the file name
# without .h or .cpp) or the file name itself.
# Usage: check-names.sh ROOT   (ROOT holds src/ and ARCHITECTURE.md)
set -eu
root=$1
doc=$root/ARCHITECTURE.md
missing=0
for f in $(cd "$root" && find src -type f | sort); do
  layer=${f#src/}; layer=${layer%%/*}
  rel=${f#src/"$layer"/}
  stem=${rel%.*}
  # The layer's section: from its heading to the next heading.
  section=$(awk -v h="### src/$layer/" '$0 == h {on = 1; next} /^##/ {on = 0} on' "$doc")
  if ! printf '%s\n' "$section" | grep -qF -e "\`$stem\`" -e "\`$rel\`"; then
    echo "$f: not named under \"### src/$layer/\" in ARCHITECTURE.md"
    missing=1
  fi
done
exit $missing
