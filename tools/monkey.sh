#!/usr/bin/env bash
# Random play over many seeds, starting levels, screens and broken services:
#   tools/monkey.sh DRIVER [INPUTS] [PROCESSES]
# Each run is a fresh profile seeded at some level, with the network or the ads and the document store failing,
# stalling or cancelling. It makes RUN_INPUTS random inputs, then goes home and must win a level by taps. A run fails
# on a crash, a sanitizer's report, a command that could not be done or an error in the log. FIRST_SEED picks the
# first seed, RUN_INPUTS the inputs a run, RUN_SECONDS the time after which a run counts as stuck, KEEP a folder for
# the logs of failed runs.
set -euo pipefail
driver=$(realpath "$1")
inputs=${2:-1000000}
processes=${3:-5}
first_seed=${FIRST_SEED:-1}
run_inputs=${RUN_INPUTS:-5000}
run_seconds=${RUN_SECONDS:-3600}
chunk=500
runs=$(((inputs + run_inputs - 1) / run_inputs))
work=$(mktemp -d)
keep=$(realpath -m "${KEEP:-$work/failed}")
trap 'rm -rf "$work/runs" "$work/expected" "$work/conditions" "$work/summary"; rmdir "$keep" "$work" 2>/dev/null || true' EXIT
mkdir -p "$work/runs" "$keep"

levels=(1 2 5 12 24 40 60 101 200 330 480 580 625)
sizes=(1080x1920 1080x2520 1536x2048)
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

# Writes one run's commands.
commands() {
  local level=$1 condition=$2 count=$3 done=0 setting
  printf 'pref Player.LevelModelData {"Level": %d}\n' "$level"
  IFS=';' read -ra settings <<<"$condition"
  for setting in "${settings[@]}"; do printf 'set %s\n' "$setting"; done
  while ((done < count)); do
    printf 'monkey %d\nstats\n' $((count - done < chunk ? count - done : chunk))
    done=$((done + chunk))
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
  local folder=$work/runs/$seed now
  now=$(printf '2026-%02d-%02dT%02d:17:00' $((seed % 12 + 1)) $((seed % 28 + 1)) $((seed % 24)))
  mkdir -p "$folder"
  local status=0
  commands "$level" "$condition" "$count" >"$folder/commands"
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} timeout -k 10 "$run_seconds" "$driver" --data-dir "$folder/data" \
    --seed "$seed" --size "$size" --now "$now" <"$folder/commands" >"$folder/answers" 2>"$folder/log" || status=$?
  local problems
  grep -o '"errors":\[[^]]*\]' "$folder/answers" | sed -E 's/^"errors":\[//; s/\]$//' | grep -v '^$' |
    sed -E 's/","/"\n"/g' | sed -E 's/^"|"$//g' >"$folder/errors" || true
  problems=$( (
    ((status == 0)) || echo "exit status $status"
    grep -m3 -E 'Sanitizer|runtime error' "$folder/log" || true
    grep -m3 '"ok":false' "$folder/answers" || true
    grep -Ev "$expected" "$folder/errors" | sort -u | head -5 || true
    grep -m3 -o '"missing":\["[^]]*' "$folder/answers" || true
    [[ $(grep -c '"level"' "$folder/answers") == 1 ]] || echo "no level was won afterwards"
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
export -f commands run
export driver inputs first_seed run_inputs run_seconds chunk runs work keep expected
export levels_text="${levels[*]}" sizes_text="${sizes[*]}"
conditions_file=$work/conditions
printf '%s\n' "${conditions[@]}" >"$conditions_file"
export conditions_file

# Bash cannot export arrays, so each worker reads them back.
worker() {
  read -ra levels <<<"$levels_text"
  read -ra sizes <<<"$sizes_text"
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
