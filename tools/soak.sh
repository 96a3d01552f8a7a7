#!/usr/bin/env bash
# Plays a fresh profile by taps through every level and beyond, across simulated weeks, and reports every 50 levels.
# It fails on an error logged or an asset missing, on getting stuck, on a feature never taken part in, and on memory or
# nodes growing after the first 50 levels by more than the margins below.
#
#   tools/soak.sh DRIVER [LEVELS]
set -euo pipefail
driver=$1
levels=${2:-650}
chunk=50
# Growth allowed over the figures at level 50.
heap_margin_mb=${SOAK_HEAP_MARGIN_MB:-3}
resident_margin_mb=${SOAK_RESIDENT_MARGIN_MB:-16}
node_margin=${SOAK_NODE_MARGIN:-600}

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
answers=$profile/answers
echo "A life of $levels levels; allowed growth over level 50: heap $heap_margin_mb MB, resident $resident_margin_mb MB, $node_margin nodes."

for _ in $(seq $((levels / chunk))); do printf 'live %d\nstats\n' "$chunk"; done |
  "$driver" --data-dir "$profile/data" 2>"$profile/log" | tee "$answers" |
  jq -r --unbuffered 'if has("level") then "level \(.level) on \(.date[0:10]): \(.chapters) chapters decorated"
    elif has("frames") then "  heap \(.heap_mb) MB, resident \(.resident_mb) MB, \(.nodes) nodes, textures \(.texture_mb) MB, longest frame \(.cpu_ms_max) ms"
      + (.slow_frames | map("\n  slow frame: " + .) | join(""))
    else "  failed: \(.error)" end'

failures=()
fail() { failures+=("$1"); }

grep -q '"ok":false' "$answers" && fail "a command failed"
jq -e 'select(has("frames")) | (.errors + .missing) | length > 0' "$answers" >/dev/null &&
  fail "errors or missing assets: $(jq -c 'select(has("frames")) | .errors + .missing | select(length > 0)' "$answers" | sort -u | head -5)"

last_level=$(jq -s 'map(select(has("level")) | .level) | last // 0' "$answers")
((last_level > 625)) || fail "the life ended at level $last_level"
chapters=$(jq -s 'map(select(has("chapters")) | .chapters) | last // 0' "$answers")
((chapters >= 12)) || fail "only $chapters chapters were decorated"

# Memory and nodes, against the first report.
growth=$(jq -rs --argjson heap "$heap_margin_mb" --argjson resident "$resident_margin_mb" \
  --argjson nodes "$node_margin" '
  map(select(has("frames"))) | . as $all | $all[0] as $base |
  [$all[1:][] | select(.heap_mb > $base.heap_mb + $heap or .resident_mb > $base.resident_mb + $resident
    or .nodes > $base.nodes + $nodes)] |
  if length > 0 then "grew past level 50 (heap \($base.heap_mb) MB, resident \($base.resident_mb) MB, \($base.nodes) nodes) to heap \(.[0].heap_mb) MB, resident \(.[0].resident_mb) MB, \(.[0].nodes) nodes" else "" end' "$answers")
[[ -n $growth ]] && fail "$growth"

# What the life took part in, summed over the chunks.
jq -s 'map(.tally // empty) | reduce (.[] | to_entries[]) as $e ({}; .[$e.key] += $e.value)' "$answers" >"$profile/tally"
echo "Taken part in:"
need() { # NAME LEAST WHAT
  local count
  count=$(jq --arg name "$1" '.[$name] // 0' "$profile/tally")
  printf '  %-44s %5d\n' "$3" "$count"
  ((count >= $2)) || fail "$3: $count, fewer than $2"
}
need PersonRank_Start 1 "league joined"
need PersonRank_Reward_Claim 5 "league terms ended and paid"
need WinStreak_Open 1 "climbing events started"
need WinStreak_StageReward 2 "climbing stages finished"
need Spin_Play_ByAds 10 "wheel spins, free or for an ad"
need "spun the wheel for free" 10 "free wheel spins"
need Spin_Play_ByCoins_Normal 5 "wheel spins for coins"
need Spin_Double 3 "wheel prizes doubled"
need Daily_Gift_Claim 10 "daily gifts"
need Daily_Gift_Ad_Double 3 "daily gifts doubled"
need Shop_Ad_Coin_Sucess 10 "ads watched for coins"
need "took a prop for an ad" 10 "props taken for an ad in a level"
need "claimed daily objectives" 10 "daily objectives claimed"
need "claimed all-time objectives" 10 "all-time objectives claimed"
need Level_AD_Continue_Sucess 10 "levels continued by an ad"
need Level_Buy_Continue 10 "levels continued by coins"
need "gave up" 10 "levels given up"

echo "Warnings logged:"
grep -oE '(warning|error): .*' "$profile/log" | sort | uniq -c | sort -rn | head -12 || true

if ((${#failures[@]})); then
  printf 'The soak failed: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "The soak passed."
