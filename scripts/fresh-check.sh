#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's two commands on a bare Debian 12: a minimal tree
# (mmdebstrap, variant minbase, plus git) gets a clone of this checkout's
# committed HEAD, runs ./test.sh there from scratch as root, then starts the
# program with ./run.sh under Xvfb and closes it through the window manager.
# Prints each step; on failure names the step that failed.
# Run as root. The tree gets the Debian sources of this machine (those under
# /etc/apt, see fresh-check-sources.sh); MIRROR=URI takes Debian from that
# mirror instead (SECURITY_MIRROR=URI adds its security archive). TMPDIR is
# the place of the tree (about 10 GB), KEEP=1 keeps the tree afterwards.
# With --sources it only prints the sources the tree would get and stops
# (no root needed; APT_ETC=DIR reads them from DIR instead of /etc/apt).
set -eu

SUITE=bookworm
repo=$(cd "$(dirname "$0")/.." && pwd)
here=$(dirname "$0")
start=$(date +%s)
step_name="setting up"
root=""
mounts=""
sources=""

. "$here/fresh-check-sources.sh"

# The sources for mmdebstrap, as its arguments: one-line entries for a
# named mirror, otherwise files under $sources.
set_sources() {
  if [ -n "${MIRROR:-}" ]; then
    set -- "deb $MIRROR $SUITE main" "deb $MIRROR $SUITE-updates main"
    [ -z "${SECURITY_MIRROR:-}" ] || set -- "$@" "deb $SECURITY_MIRROR $SUITE-security main"
    for entry in "$@"; do echo "$entry"; done >"$sources/mirror.list"
  else
    copy_debian_sources "${APT_ETC:-/etc/apt}" "$sources"
  fi
}

if [ "${1:-}" = "--sources" ]; then
  sources=$(mktemp -d)
  trap 'rm -rf "$sources"' EXIT
  set_sources
  for f in "$sources"/*; do
    echo "== ${f##*/}"
    cat "$f"
  done
  exit 0
fi

elapsed() {
  s=$(($(date +%s) - start))
  printf '%d min %02d s' $((s / 60)) $((s % 60))
}
step() {
  step_name=$*
  echo "== fresh-check [$(elapsed)]: $*"
}

. "$here/fresh-check-tree.sh"

finish() {
  rc=$?
  set +e
  trap - EXIT INT TERM
  [ -n "$root" ] && release_tree
  [ -n "$sources" ] && rm -rf "$sources"
  if [ "$rc" -eq 0 ]; then
    echo "== fresh-check PASSED in $(elapsed)"
  else
    echo "== fresh-check FAILED at step: $step_name (after $(elapsed), exit $rc)"
  fi
  exit "$rc"
}
trap finish EXIT
trap 'exit 130' INT TERM

step "checking the host"
[ "$(id -u)" -eq 0 ] || { echo "run as root (chroot and mounts need it)" >&2; exit 1; }
command -v git >/dev/null || { echo "git is missing" >&2; exit 1; }
if ! command -v mmdebstrap >/dev/null; then
  apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap
fi
head=$(git -C "$repo" rev-parse HEAD)
echo "checking commit $(git -C "$repo" log -1 --format='%h %s' "$head")"
[ -z "$(git -C "$repo" status --porcelain --untracked-files=no)" ] \
  || echo "note: uncommitted changes in $repo are not part of the check"

step "taking the Debian sources (${MIRROR:-those of this machine})"
sources=$(mktemp -d)
set_sources
for f in "$sources"/*; do echo "${f##*/}:"; sed 's/^/  /' "$f"; done

step "bootstrapping Debian 12 (minbase, plus git)"
root=$(mktemp -d "${TMPDIR:-/var/tmp}/fresh-check.XXXXXX")
chmod 755 "$root"  # the tree's /, as on a real system
echo "tree: $root"
mmdebstrap --variant=minbase --include=git "$SUITE" "$root" "$sources"/* </dev/null
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

step "cloning $head into /root/talwedler"
git clone -q "$repo" "$root/root/talwedler"
git -C "$root/root/talwedler" checkout -q --detach "$head"
mount_tree
in_tree git -C /root/talwedler log -1 --format='cloned %h %s'

step "running the README's test command (./test.sh) from scratch"
in_tree sh -c 'cd /root/talwedler && ./test.sh'

step "installing a window manager to close the program by (openbox)"
in_tree sh -c 'dpkg-query -W -f="\${Status}" openbox 2>/dev/null | grep -q "install ok installed" ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends openbox'

step "starting the program (./run.sh) under Xvfb and closing it"
in_tree sh /root/talwedler/scripts/fresh-check-run.sh
