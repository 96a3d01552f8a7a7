#!/usr/bin/env bash
# tools/counted_shading.sh [DRIVER] prints, for the home screen, the lucky wheel and a level, the pixels that the
# software GL driver itself counts as shaded (its fragment-shader invocations), a frame, over the window's pixels;
# beside each, the renderer's own steps over the same frames: counted as that driver shades, and the area they cover.
# The driver shows every frame in a window of a virtual X server that this starts, on a profile at LEVEL (50) with every
# guide seen and the network off, at SIZE (1080x1920). Where there is no Xvfb, or the GL driver counts nothing, it says
# why and skips. `make bench` runs it.
set -euo pipefail
driver=${1:-build/release/pellor-drive}
size=${SIZE:-1080x1920}
level=${LEVEL:-50}
skip() {
  echo "Shading counted by the graphics driver: skipped, $1"
  exit 0
}
[[ -x $driver ]] || { echo "Build $driver first: make" >&2; exit 1; }
command -v Xvfb >/dev/null || skip "there is no Xvfb (tools/setup.sh installs it)"
work=$(mktemp -d)
server=
finish() {
  [[ -n $server ]] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
# The server picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in {1..50}; do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || skip "Xvfb did not start"
display=:$(head -1 "$work/display")

mkdir -p "$work/profile" "$work/counts"
guides='{"GuideData":{"HasShownGamePlayGuide":true,"HasShownHelpFirstGuide":true,"HasShownHelpSecondGuide":true,'
guides+='"HasShownObjectiveGuide":true,"HasShownEarnMoreStarGuide":true,"HasShownDailyWatchAdsGuide":true}}'
# A reading for each frame shown; the software driver spreads its work over no more threads than a bench may take.
coproc DRIVE {
  DISPLAY=$display GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=${JOBS:-4} GALLIUM_HUD=ps-invocations GALLIUM_HUD_PERIOD=0 \
    GALLIUM_HUD_DUMP_DIR=$work/counts exec "$driver" --data-dir "$work/profile" --size "$size" --show 2>"$work/log"
}
ask() {
  echo "$1" >&"${DRIVE[1]}"
  IFS= read -r answer <&"${DRIVE[0]}" || { echo "The driver stopped: $(tail -3 "$work/log")" >&2; exit 1; }
  [[ $answer == '{"ok":true'* ]] || { echo "The driver answered $1 with $answer" >&2; exit 1; }
}
readings() { if [[ -f $work/counts/ps_invocations ]]; then wc -l <"$work/counts/ps_invocations"; else echo 0; fi; }

ask "pref Player.LevelModelData {\"Level\":$level}"
ask "pref Player.PlayerBehaviorModelData $guides"
ask 'set network false'
ask 'wait 6'
[[ $(readings) -gt 0 ]] || skip "the GL driver counts no shaded pixels (it is not the software one)"
pixels=$(awk -F x '{ print $1 * $2 }' <<<"$size")
echo "Shading counted by the graphics driver, pixels shaded per window pixel a frame, at $size:"
echo "It shades a triangle in whole 4x4 blocks, and a clear within a scissor; the steps count so too, beside their area."
printf '  %-12s %5s %12s %18s\n' '' driver 'steps so' "steps' area"
# Reads a second of frames once the screen has settled.
measure() {
  ask 'stats'
  local from
  from=$(readings)
  ask 'wait 1'
  local to
  to=$(readings)
  ask 'stats'
  local steps blocks
  steps=$(grep -o '"shaded_mean":[0-9.e+-]*' <<<"$answer" | cut -d: -f2)
  blocks=$(grep -o '"blocks_shaded_mean":[0-9.e+-]*' <<<"$answer" | cut -d: -f2)
  sed -n "$((from + 1)),${to}p" "$work/counts/ps_invocations" |
    awk -v name="$1" -v pixels="$pixels" -v steps="$steps" -v blocks="$blocks" \
      '{ sum += $1 } END { printf "  %-12s %5.2f %12.2f %18.2f\n", name, sum / NR / pixels, blocks, steps }'
}
measure home
ask 'show NormalTurntable'
ask 'wait 2'
measure 'lucky wheel'
ask 'back'
ask "level $level"
ask 'wait 3'
measure "level $level"
