#!/usr/bin/env bash
# tools/fuzz.sh BUILD_DIR [SECONDS]
# Runs each reader's fuzzer for SECONDS, all at once, one core each, from the inputs kept in tests/fuzz. A fuzzer goes
# on past what it finds, which lands in BUILD_DIR/fuzz-found/NAME: minimise each (the fuzzer's -minimize_crash=1) into
# tests/fuzz/NAME, where the tests replay it.
set -euo pipefail
build=$1
seconds=${2:-600}
here=$(cd "$(dirname "$0")/.." && pwd)

pids=()
for name in savedrecord levelfile leaguerows labelmarkup settingsfile; do
  corpus=$build/fuzz-corpus/$name found=$build/fuzz-found/$name
  mkdir -p "$corpus" "$found"
  "$build/pellor-fuzz-$name" "$corpus" "$here/tests/fuzz/$name" -dict="$here/tests/fuzz/json.dict" \
    -max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$found/" >"$build/fuzz-$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for index in "${!pids[@]}"; do wait "${pids[$index]}" || failed=1; done
for name in savedrecord levelfile leaguerows labelmarkup settingsfile; do
  runs=$(sed -nE 's/^#([0-9]+):.*/\1/p' "$build/fuzz-$name.log" | tail -1)
  found=$(find "$build/fuzz-found/$name" -type f | wc -l)
  echo "$name: ${runs:-?} inputs, $found found"
done
exit "$failed"
