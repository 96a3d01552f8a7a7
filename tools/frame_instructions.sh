#!/usr/bin/env bash
# Counts the processor instructions of a frame (the update and the building of the draw list, as the driver's cpu_ms
# times them) on a few screens, with callgrind. Unlike a timing, the count repeats exactly from run to run, so two
# builds can be compared to the instruction.
#
#   tools/frame_instructions.sh DRIVER [CASE...]
#
# A case is board580 or board50 (a level left still for five seconds), board580move (that level played to the end),
# home, or the name of any form that the driver's `show` takes. Each case is played twice, once only up to the
# measured frames; the difference over the frames measured is the figure, in instructions a frame.
set -euo pipefail
driver=$1
shift
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(board580 board580move board50 home NormalTurntable ChangeImagePanel ShopMenuManager)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Gives the instructions counted in a run of the driver on these commands, and saves its answers.
count() {
  local name=$1 commands=$2
  mkdir -p "$work/$name.data"
  printf '%s\n' "$commands" | valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" --collect-atstart=no \
    --toggle-collect='pellor::Game::Tick(float)' --toggle-collect='pellor::Engine::Draw(pellor::DrawList&)' \
    "$driver" --data-dir "$work/$name.data" > "$work/$name.answers" 2> /dev/null
  grep -m1 '^totals:\|^summary:' "$work/$name.out" | awk '{print $2}'
}

printf '%-20s %8s %14s\n' case frames instructions
for case in "${cases[@]}"; do
  case $case in
    board580) setup=$'level 580\nwait 3'; measured='wait 5' ;;
    board580move) setup=$'level 580\nwait 3'; measured='solve' ;;
    board50) setup=$'level 50\nwait 3'; measured='wait 5' ;;
    home) setup='wait 3'; measured='wait 5' ;;
    *) setup=$'wait 1\nshow '"$case"$'\nwait 3'; measured='wait 5' ;;
  esac
  before=$(count "$case.before" "$setup"$'\nstats')
  after=$(count "$case.after" "$setup"$'\nstats\n'"$measured"$'\nstats')
  frames=$(grep '"frames"' "$work/$case.after.answers" | tail -1 | sed 's/.*"frames":\([0-9]*\).*/\1/')
  printf '%-20s %8d %14d\n' "$case" "$frames" $(((after - before) / frames))
done
