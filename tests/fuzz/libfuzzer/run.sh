#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a libFuzzer target for five seconds on a scratch copy of its seeds.
# LeakSanitizer's own stop-the-world tracer now and then crashes at the
# end of a run ("Tracer caught signal 11", then "LeakSanitizer has
# encountered a fatal error"): a fault of the sanitizer runtime, seen about
# once in twenty runs under a loaded machine, not a finding. Only that run,
# with no other sanitizer report in it, is run once more.
# Usage: run.sh FUZZER SEEDS CORPUS
set -u
fuzzer=$1 seeds=$2 corpus=$3
mkdir -p "$corpus" && cp "$seeds"/* "$corpus"/ || exit 1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() {
  "$fuzzer" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" >"$log" 2>&1
  status=$?
  cat "$log"
  return $status
}
run && exit 0
status=$?
if grep -q 'Tracer caught signal' "$log" && grep -q 'LeakSanitizer has encountered a fatal error' "$log" \
  && ! grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|deadly signal|Timeout|out-of-memory' "$log"; then
  echo "run.sh: the leak checker's tracer crashed, not the target: once more"
  run
  exit $?
fi
exit $status
