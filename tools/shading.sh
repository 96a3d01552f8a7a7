#!/usr/bin/env bash
# tools/shading.sh [ROUNDS] prints what a shaded pixel of each of the renderer's programs costs the processor on the
# software GL driver, over what one of a plain textured, blended picture (the floor) costs, in one run.
# For each subject, pellor-shading draws LAYERS (4) full-window layers a frame for DURATION (3) seconds in a real
# window of a virtual X server on display DISPLAY_NUMBER (:94) of SCREEN (1280x1024) pixels; the driver counts the
# pixels shaded, and the program times its frames. The subjects take turns, ROUNDS (3) times, and the medians are
# printed.
# SUBJECTS picks some of picture, shared (tiles of TEXTURES, 3, backdrops in calls that share them), kept (a still
# backdrop copied each frame), text, grey and dissolve.
# "all" divides the whole frame's time by the pixels; "shading" first takes away what a frame with no layer costs.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${PROGRAM:-build/release/pellor-shading}
display=${DISPLAY_NUMBER:-:94}
screen=${SCREEN:-1280x1024}
layers=${LAYERS:-4}
seconds=${DURATION:-3}
rounds=${1:-3}
subjects=(empty floor ${SUBJECTS:-picture shared kept text grey dissolve})

[[ -x $program ]] || { echo "Build $program first: make" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Needs Xvfb: tools/setup.sh installs it" >&2; exit 1; }
work=$(mktemp -d)
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
sleep 1.5
kill -0 $server 2>/dev/null || { echo "Xvfb could not start on $display" >&2; exit 1; }

# subject round: writes "cpu_ms_per_frame pixels_per_frame width height" to the work folder.
measure() {
  local counts=$work/$1-$2 count=$layers subject=$1
  [[ $subject == empty ]] && count=0 subject=floor
  mkdir -p "$counts"
  local answer
  answer=$(DISPLAY=$display GALLIUM_DRIVER=llvmpipe GALLIUM_HUD=ps-invocations GALLIUM_HUD_DUMP_DIR=$counts \
    "$program" "$subject" --layers "$count" --textures "${TEXTURES:-3}" --seconds "$seconds")
  field() { grep -o "\"$1\":[0-9.]*" <<<"$answer" | cut -d: -f2; }
  # Every frame draws the same, so the median of the counter's readings is a frame's.
  local pixels
  pixels=$(sort -n "$counts/ps_invocations" | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }')
  echo "$(field cpu_ms_per_frame) $pixels $(field width) $(field height)" >"$work/$1.$2"
}

for ((round = 0; round < rounds; ++round)); do
  for subject in "${subjects[@]}"; do measure "$subject" "$round"; done
done

median() {
  sort -g | awk '{ value[NR] = $1 }
    END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}
read -r _ _ width height <"$work/empty.0"
echo "$layers layers of ${width}x$height pixels a frame, ${seconds} s each, median of $rounds rounds"
printf '%-9s %14s %12s %22s %9s %9s\n' subject 'ms a frame' 'shaded/px' 'ms per million pixels' all shading
for subject in "${subjects[@]:1}"; do
  for ((round = 0; round < rounds; ++round)); do
    read -r emptyCost emptyPixels _ <"$work/empty.$round"
    read -r floorCost floorPixels _ <"$work/floor.$round"
    read -r cost pixels _ <"$work/$subject.$round"
    awk -v c="$cost" -v p="$pixels" -v fc="$floorCost" -v fp="$floorPixels" -v ec="$emptyCost" -v ep="$emptyPixels" \
      -v area=$((width * height)) \
      'BEGIN { print c, p / area, c / p * 1e6, (c / p) / (fc / fp), ((c - ec) / (p - ep)) / ((fc - ec) / (fp - ep)) }'
  done >"$work/$subject.rows"
  printf '%-9s' "$subject"
  for column in 1 2 3 4 5; do
    printf ' %*.2f' $((column == 3 ? 22 : column == 1 ? 14 : column == 2 ? 12 : 9)) \
      "$(awk -v c=$column '{ print $c }' "$work/$subject.rows" | median)"
  done
  echo
done
