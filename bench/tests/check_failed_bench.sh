#!/bin/sh
# A benchmark stopped by an error misses every goal it is held to, and the run fails.
out=$("$1" --benchmark_min_time=0.01 2>&1)
rc=$?
printf '%s\n' "$out"
[ "$rc" -ne 0 ] || { echo "check: the run exited 0"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c 'MISSED (the benchmark stopped with an error)')" -eq 2 ] ||
  { echo "check: not both goals were reported missed"; exit 1; }
! printf '%s\n' "$out" | grep -q ' met$' || { echo "check: a goal was reported met"; exit 1; }
