#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence-line script on a small repository of its own: which files it
# counts as source, where it puts the line, what it refuses to change. Then
# the repository itself: LICENSE is the GPL and every source file passes.
# Usage: spdx_test.sh SOURCE_DIR
set -eu
src=$1
script=$src/scripts/spdx.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
line='SPDX-License-Identifier: GPL-3.0-or-later'

repo=$work/repo
mkdir -p "$repo/src" "$repo/tools" "$repo/doc" "$repo/data" "$repo/build"
cd "$repo"
printf 'int f();\n' >src/plain.h
printf '// %s\nint g();\n' "$line" >src/done.h
printf '// SPDX-License-Identifier: GPL-2.0-only\nint h();\n' >src/other.h
printf '#include "plain.h"\n// %s\n' "$line" >src/late.cpp
printf '#!/bin/sh\necho hi\n' >tools/hello.sh
printf '#!/usr/bin/env python3\nprint(1)\n' >tools/run
chmod +x tools/hello.sh tools/run
printf '.\\" -*- coding: UTF-8 -*-\n.TH X 1\n' >doc/x.1
printf 'add_subdirectory(src)\n' >CMakeLists.txt
printf '<svg/>\n' >data/icon.svg
printf 'binary\n' >data/corpus_input
printf 'int untracked;\n' >build/generated.cpp
git init -q . && git add src tools doc data CMakeLists.txt

# Check: every source file without the line is named, data is not, and
# the two it cannot mend are told apart.
set +e
out=$("$script" --check "$repo")
rc=$?
set -e
[ $rc -eq 1 ] || fail "check exit $rc, expected 1"
expected="CMakeLists.txt: no licence line
doc/x.1: no licence line
src/late.cpp: licence line is not the top line or not a '//' comment
src/other.h: names another licence: // SPDX-License-Identifier: GPL-2.0-only
src/plain.h: no licence line
tools/hello.sh: no licence line
tools/run: no licence line"
[ "$out" = "$expected" ] || fail "check said:
$out"

# Add: the line goes first, below a #! line or a manual page's coding line.
before_other=$(cat src/other.h)
set +e
"$script" --add "$repo" >/dev/null
rc=$?
set -e
[ $rc -eq 1 ] || fail "add exit $rc, expected 1 (other licence left alone)"
[ "$(cat src/plain.h)" = "// $line
int f();" ] || fail "plain.h: $(cat src/plain.h)"
[ "$(cat tools/hello.sh)" = "#!/bin/sh
# $line
echo hi" ] || fail "hello.sh: $(cat tools/hello.sh)"
[ "$(head -n 2 tools/run)" = "#!/usr/bin/env python3
# $line" ] || fail "run: $(cat tools/run)"
[ -x tools/hello.sh ] && [ -x tools/run ] || fail "add lost the executable bit"
[ "$(cat doc/x.1)" = ".\\\" -*- coding: UTF-8 -*-
.\\\" $line
.TH X 1" ] || fail "x.1: $(cat doc/x.1)"
[ "$(head -n 1 CMakeLists.txt)" = "# $line" ] || fail "CMakeLists.txt: $(cat CMakeLists.txt)"
[ "$(cat src/other.h)" = "$before_other" ] || fail "add changed a file with another licence"
[ "$(cat data/icon.svg)" = "<svg/>" ] || fail "add changed a data file"
[ "$(cat build/generated.cpp)" = "int untracked;" ] || fail "add changed an untracked file"

# A second add changes nothing; once the two odd files are mended, the
# check passes.
sums=$(find . -path ./.git -prune -o -type f -print | sort | xargs md5sum)
"$script" --add "$repo" >/dev/null || true
[ "$(find . -path ./.git -prune -o -type f -print | sort | xargs md5sum)" = "$sums" ] \
  || fail "a second add changed files"
printf '// %s\nint h();\n' "$line" >src/other.h
printf '// %s\n#include "plain.h"\n' "$line" >src/late.cpp
"$script" --check "$repo" || fail "check fails after mending"

# Outside git the same files are found, build directories skipped.
rm -rf .git
printf 'int f();\n' >src/plain.h
out=$("$script" --check "$repo") && fail "check without git passed a file without the line"
[ "$out" = "src/plain.h: no licence line" ] || fail "check without git said: $out"

# The repository itself: the GPL's own text, and every source file.
grep -q '^ *GNU GENERAL PUBLIC LICENSE$' "$src/LICENSE" && grep -q '^ *Version 3, 29 June 2007$' "$src/LICENSE" \
  || fail "LICENSE is not the GNU GPL version 3"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
  cmp -s "$src/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE differs from the GPL-3 text"
fi
"$script" --check "$src" || fail "files of the repository lack the licence line (run scripts/spdx.sh --add)"
echo "licence lines OK"
