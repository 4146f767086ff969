#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file under src/ includes a file of a higher layer, or of a
# folder that has no place in the layer order.
# Usage: check-layers.sh SRC_DIR LAYERS_FILE
set -u
src=$1
order=$(sed 's/#.*//' "$2" | tr -s ' \n' '\n' | sed '/^$/d')

rank() {
  i=0
  for layer in $order; do
    [ "$layer" = "$1" ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo ""
}

status=0
count=0
for file in $(cd "$src" && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort); do
  own=${file%%/*}
  own_rank=$(rank "$own")
  if [ -z "$own_rank" ]; then
    echo "$file: folder '$own' has no place in the layer order"
    status=1
    continue
  fi
  for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$src/$file"); do
    count=$((count + 1))
    case $target in
      */*) ;;
      *) echo "$file: includes \"$target\" without its layer folder"; status=1; continue ;;
    esac
    layer=${target%%/*}
    target_rank=$(rank "$layer")
    if [ -z "$target_rank" ]; then
      echo "$file: includes \"$target\" from '$layer', which has no place in the layer order"
      status=1
    elif [ "$target_rank" -gt "$own_rank" ]; then
      echo "$file: includes \"$target\": $own may not use the higher layer $layer"
      status=1
    fi
  done
done
[ $status -eq 0 ] && echo "layers: $count includes, every one points down or sideways"
exit $status
