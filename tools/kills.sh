#!/usr/bin/env bash
# tools/kills.sh DRIVER [KILLS] [SEED]
# Kills the game at random moments of play on one profile. After each kill it must start, get home with no error,
# still have every win that it had reported, and let the next level be won.
set -euo pipefail
driver=$1
kills=${2:-1000}
RANDOM=${3:-1}
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

fail() {
  cat "$profile/answers" "$profile/log" >&2
  echo "Kill $kill: $1" >&2
  exit 1
}

check_answers() {
  if grep -Eq '"ok":false|"(errors|missing)":\["' "$profile/answers"; then fail "$1"; fi
}

reported_levels() { sed -nE 's/.*"level":([0-9]+),.*/\1/p' "$profile/answers"; }

# launch [WRAPPER...]. The autoplayer skips a day every six levels, and the clock must not run backwards.
launch() {
  launches=$((launches + 1))
  local now
  now=$(date -u -d "2026-03-05 +$((level / 6 * 24 + launches)) hours" +%FT%T)
  "$@" "$driver" --data-dir "$profile/data" --seed "$RANDOM" --now "$now" >"$profile/answers" 2>"$profile/log"
}

for _ in $(seq 100); do printf 'live 1\nstats\n'; done >"$profile/play"
level=1
launches=0
longest_life_ms=200
for kill in $(seq "$kills"); do
  status=0
  launch timeout --foreground --signal KILL "$((1 + RANDOM % longest_life_ms))e-3" <"$profile/play" || status=$?
  ((status == 128 + 9)) || fail "the game ended by itself, with status $status."
  check_answers "play went wrong before the kill."
  level=$({ echo "$level" && reported_levels; } | tail -1)

  started_ms=$(date +%s%3N)
  launch <<<$'live 0\nlive 1\nstats' || fail "the game did not restart."
  # As long as a start and one level take on this machine, and half as much again.
  longest_life_ms=$((($(date +%s%3N) - started_ms) * 3 / 2))
  check_answers "the restarted game went wrong."
  mapfile -t levels < <(reported_levels)
  # One more is a win that was saved but not yet reported.
  ((levels[0] == level || levels[0] == level + 1)) || fail "level $level came back as level ${levels[0]}."
  level=${levels[1]}
  if ((kill % 25 == 0 || kill == kills)); then echo "$kill kills survived, at level $level."; fi
done
