#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# fresh-check.sh --sources on apt folders of its own: which entries of the
# one-line and deb822 files reach the fresh tree, unchanged, and which stay
# out; a folder with no Debian entry fails; MIRROR= replaces them all.
# Usage: sources_test.sh SOURCE_DIR
set -eu
script=$1/scripts/fresh-check.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset MIRROR SECURITY_MIRROR

apt=$work/apt
mkdir -p "$apt/sources.list.d"
cat >"$apt/sources.list" <<'END'
# the main archive
deb http://a.example/debian bookworm main contrib
deb [ arch=amd64 signed-by=/k.gpg ] http://b.example/debian bookworm-updates main
deb-src http://a.example/debian bookworm main

deb http://third.example/apt bookworm stable
deb http://a.example/debian trixie main
END
cat >"$apt/sources.list.d/debian.sources" <<'END'
# comment-only paragraph

Types: deb
URIs: http://c.example/debian
suites: bookworm bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 xyz
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: http://d.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://e.example/debian
Suites: bookworm sid
Components: main

Types: deb
# the security archive
URIs: http://c.example/debian-security
Suites: bookworm-security
Components: main
END
cat >"$apt/sources.list.d/node.sources" <<'END'
Types: deb
URIs: http://node.example/node
Suites: nodistro
Components: main
END
printf 'deb http://f.example/debian bookworm main\n' >"$apt/sources.list.d/old.list.disabled"

APT_ETC=$apt sh "$script" --sources >"$work/out" 2>"$work/err" || fail "--sources failed: $(cat "$work/err")"
cat >"$work/want" <<'END'
== debian.sources
Types: deb
URIs: http://c.example/debian
suites: bookworm bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 xyz
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
# the security archive
URIs: http://c.example/debian-security
Suites: bookworm-security
Components: main
== sources.list
deb http://a.example/debian bookworm main contrib
deb [ arch=amd64 signed-by=/k.gpg ] http://b.example/debian bookworm-updates main
deb-src http://a.example/debian bookworm main
END
diff -u "$work/want" "$work/out" || fail "the tree's sources differ"
for out in third.example e.example node.example trixie; do
  grep -q "left out.*$out" "$work/err" || fail "no note that $out is left out"
done
! grep -q "//d.example\|//f.example" "$work/err" || fail "a disabled entry was named"

# No Debian entry: a clear failure, not an empty source list.
mkdir -p "$work/none/sources.list.d"
cp "$apt/sources.list.d/node.sources" "$work/none/sources.list.d/"
if APT_ETC=$work/none sh "$script" --sources >"$work/out" 2>"$work/err"; then
  fail "--sources passed without a Debian source"
fi
grep -q "MIRROR=" "$work/err" || fail "the failure does not point to MIRROR=: $(cat "$work/err")"

# A named mirror replaces the machine's sources.
MIRROR=http://m.example/debian SECURITY_MIRROR=http://s.example/debian-security APT_ETC=$apt \
  sh "$script" --sources >"$work/out"
cat >"$work/want" <<'END'
== mirror.list
deb http://m.example/debian bookworm main
deb http://m.example/debian bookworm-updates main
deb http://s.example/debian-security bookworm-security main
END
diff -u "$work/want" "$work/out" || fail "MIRROR= does not replace the sources"
echo "fresh-check sources: all cases pass"
