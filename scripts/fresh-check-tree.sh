# Sourced by fresh-check.sh: the mounts of the fresh tree, running commands
# in it, and taking it down again. Uses $root, $mounts and $KEEP.

# The kernel file systems, a private pty instance, /dev/shm and /tmp: Xvfb,
# Qt and the tests need them. Nothing of the host's /dev is bound in, so
# removing the tree can never reach the host's devices.
mount_tree() {
  for d in null zero full random urandom tty; do
    [ -e "$root/dev/$d" ] || { echo "the tree lacks /dev/$d" >&2; return 1; }
  done
  tree_mount proc proc /proc
  tree_mount sysfs sysfs /sys
  mkdir -p "$root/dev/pts" "$root/dev/shm"
  tree_mount devpts devpts /dev/pts -o newinstance,ptmxmode=0666,mode=0620
  rm -f "$root/dev/ptmx"
  ln -s pts/ptmx "$root/dev/ptmx"
  tree_mount tmpfs tmpfs /dev/shm -o mode=1777
  tree_mount tmpfs tmpfs /tmp -o mode=1777
}

tree_mount() {
  type=$1 src=$2 dir=$3
  shift 3
  mount -t "$type" "$@" "$src" "$root$dir"
  mounts="$root$dir $mounts"
}

# Runs a command in the tree as root with the environment of a fresh login.
in_tree() {
  chroot "$root" env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Ends what still runs inside the tree (a server left by a failed step),
# unmounts in reverse order and removes the tree unless KEEP is set.
release_tree() {
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -KILL "${p#/proc/}" 2>/dev/null
  done
  for m in $mounts; do
    umount "$m" || umount -l "$m" || echo "could not unmount $m" >&2
  done
  mounts=""
  if [ -n "${KEEP:-}" ]; then
    echo "tree kept: $root"
  elif grep -q " $root/" /proc/self/mounts; then
    echo "tree not removed, still mounted: $root" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
