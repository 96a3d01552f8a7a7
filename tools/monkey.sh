#!/usr/bin/env bash
# Random play over many seeds, starting levels, screens and broken services:
#   tools/monkey.sh DRIVER [INPUTS] [PROCESSES]
# Each run is a fresh profile seeded at some level, with the network or the ads and the document store failing,
# stalling or cancelling. It makes RUN_INPUTS random inputs over RUN_LAUNCHES launches, each in another time zone, with
# the clock moved back and forth across the league's term ends and midnight, and after each launch's inputs goes home and
# must win a level by taps. A run fails on a crash, a sanitizer's report, a command that could not be done, an error in
# the log, or a payment made twice (tools/payments.jq). FIRST_SEED picks the
# first seed, RUN_INPUTS the inputs a run, RUN_SECONDS the time after which a run counts as stuck, KEEP a folder for
# the logs of failed runs.
set -euo pipefail
driver=$(realpath "$1")
tools=$(dirname "$(realpath "$0")")
inputs=${2:-1000000}
processes=${3:-5}
first_seed=${FIRST_SEED:-1}
run_inputs=${RUN_INPUTS:-5000}
run_seconds=${RUN_SECONDS:-3600}
run_launches=${RUN_LAUNCHES:-3}
chunk=500
runs=$(((inputs + run_inputs - 1) / run_inputs))
work=$(mktemp -d)
keep=$(realpath -m "${KEEP:-$work/failed}")
trap 'rm -rf "$work/runs" "$work/expected" "$work/conditions" "$work/summary"; rmdir "$keep" "$work" 2>/dev/null || true' EXIT
mkdir -p "$work/runs" "$keep"

levels=(1 2 5 12 24 40 60 101 200 330 480 580 625)
sizes=(1080x1920 1080x2520 1536x2048)
# Time zones as the C library reads them, so that none depends on the machine's zone files.
zones=('UTC0' 'EST5EDT,M3.2.0,M11.1.0' 'JST-9' 'PST8PDT,M3.2.0,M11.1.0' 'CET-1CEST,M3.5.0,M10.5.0/3' 'IST-5:30')
conditions=(
  'network false'
  'network false;ads.show "earn";ads.rewarded.load "stall"'
  'ads.load "fail";ads.show "fail";store.requests "fail"'
  'ads.load "stall";store.requests "stall";store.timeout 5;remote_config.fetch "stall";sign_in.cloud "stall"'
  'ads.init "cancel";ads.load "cancel";sign_in.google "cancel";sign_in.facebook "cancel";store.requests "cancel";review.request "cancel"'
  'ads.show "close_early";ads.interstitial.load "fail";notifications.init "fail";notifications.schedule "fail";cloud.dependencies "fail"'
)
# Messages the game logs by design: when a player's taps overlap two reward shows, when reminders are switched off, and
# when a service that the run breaks fails. Each is counted at the end.
expected='^(Getting reward anim not finish|Not Initialize Notification|GoogleSignIn ERROR |Facebook Login Canceled Or '
expected+='Failed!|Firebase Auth Task Error |GetPersonRankDataFromServer fail|SavePersonRankDataToServer fail|MobileAds'
expected+='.Initialize Error |RefreshDate fail|Get termDoc fail|[^ ]+ (Rewarded|Interstitial|Banner|Native)Ad Failed To)'

# The moments a run's clock visits, local, around the Friday after its start: either side of that term's end at 15:00, of
# the midnight before it and of the next term's end on Monday, and a day before.
moments() {
  local start=$1 friday
  friday=$(date -u -d "${start:0:10} +$(((12 - $(date -u -d "${start:0:10}" +%u)) % 7)) days" +%F)
  for moment in '-1 23:50' '0 00:10' '0 14:50' '0 15:10' '3 14:50' '3 15:10' '-2 12:00' '0 16:00'; do
    echo "$(date -u -d "$friday ${moment% *} days" +%F)T${moment#* }:00"
  done
}

# Writes the commands of one launch of a run: LEVEL (for the first only, else 0) CONDITION COUNT FIRST_MOMENT MOMENTS...
commands() {
  local level=$1 condition=$2 count=$3 moment=$4 done=0 setting
  shift 4
  local -a later=("$@")
  ((level == 0)) || printf 'pref Player.LevelModelData {"Level": %d}\n' "$level"
  IFS=';' read -ra settings <<<"$condition"
  for setting in "${settings[@]}"; do printf 'set %s\n' "$setting"; done
  while ((done < count)); do
    printf 'monkey %d\nstats\n' $((count - done < chunk ? count - done : chunk))
    done=$((done + chunk))
    # The clock jumps, back or forth, between chunks.
    printf 'clock %s\n' "${later[(done / chunk + moment) % ${#later[@]}]}"
    # The network comes and goes under a run that does not take it away for good.
    if [[ $condition != *'network false'* ]]; then
      if (((done / chunk) % 2)); then printf 'set network false\n'; else printf 'set network true\n'; fi
    fi
  done
  # The services stay as broken as they were: a level must be won all the same.
  printf 'home\nlive 1\nstats\n'
}

# Plays run N and prints a line about it; the status says whether it passed.
run() {
  local index=$1 seed=$((first_seed + $1))
  local level=${levels[seed % ${#levels[@]}]} size=${sizes[seed / ${#levels[@]} % ${#sizes[@]}]}
  local condition=${conditions[seed % ${#conditions[@]}]}
  local count=$((index == runs - 1 ? inputs - index * run_inputs : run_inputs))
  local folder=$work/runs/$seed start
  start=$(printf '2026-%02d-%02dT%02d:17:00' $((seed % 12 + 1)) $((seed % 28 + 1)) $((seed % 24)))
  mkdir -p "$folder/data"
  local -a times
  mapfile -t times < <(moments "$start")
  local status=0 launch share now zone
  for ((launch = 0; launch < run_launches && status == 0; ++launch)); do
    share=$((count / run_launches + (launch < count % run_launches ? 1 : 0)))
    now=$start
    ((launch == 0)) || now=${times[(seed + launch * 3) % ${#times[@]}]}
    zone=${zones[(seed + launch) % ${#zones[@]}]}
    commands $((launch == 0 ? level : 0)) "$condition" "$share" $((seed + launch)) "${times[@]}" \
      >"$folder/commands-$launch"
    echo "launch $launch at $now in $zone" >>"$folder/log"
    TZ=$zone ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} timeout -k 10 "$run_seconds" "$driver" \
      --data-dir "$folder/data" --seed "$((seed + launch))" --size "$size" --now "$now" <"$folder/commands-$launch" \
      >>"$folder/answers" 2>>"$folder/log" || status=$?
  done
  local problems
  grep -o '"errors":\[[^]]*\]' "$folder/answers" | sed -E 's/^"errors":\[//; s/\]$//' | grep -v '^$' |
    sed -E 's/","/"\n"/g' | sed -E 's/^"|"$//g' >"$folder/errors" || true
  problems=$( (
    ((status == 0)) || echo "exit status $status"
    grep -m3 -E 'Sanitizer|runtime error' "$folder/log" || true
    grep -m3 '"ok":false' "$folder/answers" || true
    grep -Ev "$expected" "$folder/errors" | sort -u | head -5 || true
    grep -m3 -o '"missing":\["[^]]*' "$folder/answers" || true
    [[ $(grep -c '"level"' "$folder/answers") == "$run_launches" ]] || echo "a launch won no level afterwards"
    cat "$folder/data/analytics.jsonl"* 2>/dev/null | jq -cR 'fromjson? // empty' |
      jq -rs --argjson forward false -f "$tools/payments.jq" | head -3
  ) | tr '\n' ' ')
  grep -Eo "$expected" "$folder/errors" | sed "s/^/$seed /" >>"$work/expected" || true
  local line="seed $seed level $level size $size inputs $count condition ${condition//;/ }"
  if [[ -n $problems ]]; then
    cp -r "$folder" "$keep/$seed"
    echo "FAILED $line: $problems"
    rm -rf "$folder"
    return 1
  fi
  echo "passed $line"
  rm -rf "$folder"
}
export -f moments commands run
export driver tools inputs first_seed run_inputs run_seconds run_launches chunk runs work keep expected
export levels_text="${levels[*]}" sizes_text="${sizes[*]}" zones_text="${zones[*]}"
conditions_file=$work/conditions
printf '%s\n' "${conditions[@]}" >"$conditions_file"
export conditions_file

# Bash cannot export arrays, so each worker reads them back.
worker() {
  read -ra levels <<<"$levels_text"
  read -ra sizes <<<"$sizes_text"
  read -ra zones <<<"$zones_text"
  mapfile -t conditions <"$conditions_file"
  run "$1"
}
export -f worker

echo "$inputs inputs in $runs runs over $processes processes, seeds $first_seed to $((first_seed + runs - 1))"
status=0
seq 0 $((runs - 1)) | xargs -P "$processes" -I{} bash -c 'worker {}' | tee "$work/summary" || status=$?
passed=$(grep -c '^passed' "$work/summary" || true)
echo "Messages logged by design, by how many runs logged them:"
[[ -f $work/expected ]] && sort -u "$work/expected" | cut -d' ' -f2- | sort | uniq -c | sort -rn
echo "$passed of $runs runs passed"
((passed == runs)) || echo "The commands and logs of the failed runs are in $keep"
exit $status
