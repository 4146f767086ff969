#!/bin/sh
# Proves the README's two commands on a bare Debian 12: a minimal tree
# (mmdebstrap, variant minbase, plus git) gets a clone of this checkout's
# committed HEAD, runs ./test.sh there from scratch as root, then starts the
# program with ./run.sh under Xvfb and closes it through the window manager.
# Prints each step; on failure names the step that failed.
# Run as root. MIRROR and SECURITY_MIRROR pick Debian mirrors, TMPDIR the
# place of the tree (about 10 GB), KEEP=1 keeps the tree afterwards.
set -eu

MIRROR=${MIRROR:-http://deb.debian.org/debian}
SECURITY_MIRROR=${SECURITY_MIRROR:-http://deb.debian.org/debian-security}
SUITE=bookworm
repo=$(cd "$(dirname "$0")/.." && pwd)
here=$(dirname "$0")
start=$(date +%s)
step_name="setting up"
root=""
mounts=""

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

step "bootstrapping Debian 12 (minbase, plus git)"
root=$(mktemp -d "${TMPDIR:-/var/tmp}/fresh-check.XXXXXX")
chmod 755 "$root"  # the tree's /, as on a real system
echo "tree: $root"
mmdebstrap --variant=minbase --include=git "$SUITE" "$root" \
  "deb $MIRROR $SUITE main" "deb $MIRROR $SUITE-updates main" \
  "deb $SECURITY_MIRROR $SUITE-security main" </dev/null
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
