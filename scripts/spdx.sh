#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of the repository carries the licence line
# at its top, or adds the line where it is missing.
#
# Usage: spdx.sh [--check | --add] [DIR]
#   --check  (default) list the files without the line; exit 1 if any
#   --add    put the line into those files; exit 1 only if a file names
#            another licence, which is left for a person to decide
# DIR is the repository root (default: the one this script lives in). The
# files are those git tracks there, or all files outside .git and build*
# directories when DIR is not a git work tree.
#
# Source files: C and C++, CMake, shell, Python, Makefiles, manual pages,
# sanitizer suppression lists and scripts with a #! line. Data (icons,
# desktop and XML files, fuzzing inputs) and documentation are not.
set -eu
LICENSE_ID=GPL-3.0-or-later
mode=check
case ${1:-} in
  --check) shift ;;
  --add) mode=add; shift ;;
  -*) echo "usage: $0 [--check | --add] [DIR]" >&2; exit 2 ;;
esac
root=${1:-$(dirname "$0")/..}
cd "$root"

list=$(mktemp)
trap 'rm -f "$list" "$list.new"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files >"$list"
else
  find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||' | sort >"$list"
fi

# Sets comment to what starts the licence line in FILE (empty when FILE
# is not a source file) and keep to the number of lines that must stay
# above it: a #! line, or the coding line of a manual page, which preconv
# reads only at the very top. FILE's first two lines are in l1 and l2.
classify() {
  comment=
  case ${1##*/} in
    *.c|*.cc|*.cpp|*.h|*.hpp) comment='//' ;;
    CMakeLists.txt|*.cmake|*.sh|*.py|Makefile|*.mk|*.supp) comment='#' ;;
    *.[1-8]) comment='.\"' ;;
    *.*) ;;
    *) case $l1 in '#!'*) comment='#' ;; esac ;;
  esac
  case $l1 in
    '#!'*|'.\" -*-'*) keep=1 ;;
    *) keep=0 ;;
  esac
}

insert_line() {  # FILE LINE KEEP: put LINE below the first KEEP lines of FILE
  { head -n "$3" "$1"; printf '%s\n' "$2"; tail -n +"$(($3 + 1))" "$1"; } >"$list.new"
  cat "$list.new" >"$1"  # keeps the file's mode
}

status=0
wanted="SPDX-License-Identifier: $LICENSE_ID"
while IFS= read -r file; do
  [ -f "$file" ] || continue
  l1= l2=
  { IFS= read -r l1 || true; IFS= read -r l2 || true; } <"$file"
  classify "$file"
  [ -n "$comment" ] || continue
  if [ "$keep" -eq 0 ]; then top=$l1; else top=$l2; fi
  [ "$top" != "$comment $wanted" ] || continue
  if grep -q 'SPDX-License-Identifier:' "$file"; then
    found=$(grep -m 1 'SPDX-License-Identifier:' "$file")
    if [ "${found#*SPDX-License-Identifier: }" != "$LICENSE_ID" ]; then
      echo "$file: names another licence: $found"
    else
      echo "$file: licence line is not the top line or not a '$comment' comment"
    fi
    status=1
  elif [ "$mode" = add ]; then
    insert_line "$file" "$comment $wanted" "$keep"
    echo "$file: licence line added"
  else
    echo "$file: no licence line"
    status=1
  fi
done <"$list"
exit $status
