#!/usr/bin/env bash
# Plays a fresh profile through every level and beyond, and prints the driver's figures every 50 levels.
set -euo pipefail
driver=$1
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

for _ in $(seq 13); do printf 'live 50\nstats\n'; done | "$driver" --data-dir "$profile/data" | tee "$profile/answers" |
  sed -uE 's/,"visited":\[[^]]*\]//'
if grep -Eq '"ok":false|"(errors|missing)":\["' "$profile/answers"; then
  echo "The soak failed." >&2
  exit 1
fi
