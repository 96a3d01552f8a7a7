#!/usr/bin/env bash
# tools/kills.sh DRIVER [KILLS] [SEED]
# Kills the game at random moments of play on one profile. After each kill it must start, get home with no error,
# still have every win that it had reported, and let the next level be won. Its level and items (coins, stars, props
# and the prizes of a win not yet collected) must be as the killed game last saved them, never as they were before
# that: nothing that was shown as earned is lost, or paid again. Its clock only moves forward, and every payment in the
# analytics log is checked against what it pays for: each league prize against its term, each daily gift against its
# date and each chapter's reward against its chapter, none twice.
set -euo pipefail
export TZ=UTC
payments=$(dirname "$(realpath "$0")")/payments.jq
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
# The level and item records after each save that changed them, as `pref` gives them.
saved_records() { sed -nE 's/^saved (.*)$/\1/p' "$profile/log"; }

# The latest moment the game has reached, in seconds: the last of the times it stamped on its events and on its count of
# days. The autoplayer moves its own clock on a day every six levels, so a killed game may have gone past the last launch.
reached() {
  local stamped counted
  # A kill in the middle of a line leaves it cut short.
  stamped=$(cat "$profile/data/analytics.jsonl" 2>/dev/null | jq -rR 'fromjson? | .time' | tail -1)
  counted=$("$driver" --data-dir "$profile/data" <<<'pref Player.DateModelData' |
    jq -r '.value // "{}" | fromjson | .LastLoginDate // empty')
  printf '%s\n' "$(date -u -d "${stamped:-@0}" +%s)" "$(date -u -d "${counted:-@0}" +%s)" | sort -n | tail -1
}

# launch [WRAPPER...]. Each launch comes an hour after the latest moment the game has reached: the clock never goes back.
launch() {
  local latest
  latest=$(reached)
  now_s=$((latest > now_s ? latest : now_s))
  now_s=$((now_s + 3600))
  "$@" "$driver" --data-dir "$profile/data" --seed "$RANDOM" --now "$(date -u -d "@$now_s" +%FT%T)" \
    >"$profile/answers" 2>"$profile/log"
}

# Every payment in the analytics log, against what it pays for.
check_payments() {
  local wrong
  wrong=$(cat "$profile/data/analytics.jsonl"* | jq -cR 'fromjson? // empty' |
    jq -rs --argjson forward true -f "$payments" | head -3)
  [[ -z $wrong ]] || fail "$wrong"
}

{
  echo journal
  for _ in $(seq 100); do printf 'live 1\nstats\n'; done
} >"$profile/play"
# No log is ever cut short: every payment since the first launch stays to be checked.
mkdir -p "$profile/data"
echo '{"analytics": {"max_kilobytes": 1048576}}' >"$profile/data/settings.json"
now_s=$(date -u -d 2026-03-05 +%s)
level=1
longest_life_ms=200
records="null null"
# Kills that fell between a save and its line in the journal.
unjournalled=0
for kill in $(seq "$kills"); do
  status=0
  launch timeout --foreground --signal KILL "$((1 + RANDOM % longest_life_ms))e-3" <"$profile/play" || status=$?
  ((status == 128 + 9)) || fail "the game ended by itself, with status $status."
  check_answers "play went wrong before the kill."
  level=$({ echo "$level" && reported_levels; } | tail -1)
  mapfile -t history < <(saved_records)
  ((${#history[@]} == 0)) || records=${history[-1]}

  started_ms=$(date +%s%3N)
  launch <<<$'pref Player.LevelModelData\npref Player.ItemModelData\njournal\nlive 0\nlive 1\nstats' ||
    fail "the game did not restart."
  # As long as a start and one level take on this machine, and half as much again.
  longest_life_ms=$((($(date +%s%3N) - started_ms) * 3 / 2))
  check_answers "the restarted game went wrong."
  found=$(sed -nE '1,2s/^\{"ok":true,"value":(.*)\}$/\1/p' "$profile/answers" | paste -sd ' ')
  if [[ $found != "$records" ]]; then
    for earlier in "${history[@]}"; do
      [[ $found != "$earlier" ]] || fail "the records came back as they were before the last save: $found"
    done
    unjournalled=$((unjournalled + 1))
  fi
  records=$(saved_records | tail -1)
  mapfile -t levels < <(reported_levels)
  # One more is a win that was saved but not yet reported.
  ((levels[0] == level || levels[0] == level + 1)) || fail "level $level came back as level ${levels[0]}."
  level=${levels[1]}
  check_payments
  if ((kill % 25 == 0 || kill == kills)); then
    echo "$kill kills survived, at level $level on $(date -u -d "@$now_s" +%F)," \
      "$(grep -cE '"name":"(PersonRank_Reward_Claim|Daily_Gift_Claim|Decoration_Reward)"' \
        "$profile/data/analytics.jsonl") payments checked."
  fi
done
# A kill during a commit's flush to disk leaves the save in place without its line, which on a busy disk is not rare.
# Most kills missing their line would mean a journal that does not keep up, and so a check that checks little.
echo "$unjournalled kills fell between a save and its journal line."
((unjournalled * 2 <= kills)) || { echo "That is too many." >&2; exit 1; }
