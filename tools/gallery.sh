#!/usr/bin/env bash
# gallery.sh DRIVER LANGUAGE SIZE [FORM...] writes a picture of every form, or of those named, and contact sheets of them.
# NOTCH=40 gives the screen a notch that many density-independent pixels tall, and paints it into the pictures.
set -euo pipefail
export driver=$1 language=$2 size=$3 notch=${NOTCH:-0}
shift 3
export out=build/gallery/$language-$size${NOTCH:+-notch}
rm -rf "$out"
mkdir -p "$out"

drive() {
  local profile
  profile=$(mktemp -d)
  "$driver" --data-dir "$profile" --language "$language" --size "$size"
  rm -rf "$profile"
}
picture() {
  printf 'set device.safe_area.top %s\nshow %s\nwait 1.2\nshot %s\n' "$notch" "$1" "$out/$1.png" | drive 2>&1 |
    grep -v '^{"ok":true' | sed "s/^/$1: /" || true
  if [[ $notch != 0 && -f $out/$1.png ]]; then
    # As the device counts them: a phone of 360 x 640 density-independent pixels fills the screen.
    local width=${size%x*} height=${size#*x} depth
    depth=$(awk -v w="$width" -v h="$height" -v n="$notch" 'BEGIN { d = w / 360; if (h / 640 < d) d = h / 640; print int(n * d) }')
    convert "$out/$1.png" -fill black -draw "roundrectangle $((width * 3 / 10)),-$depth $((width * 7 / 10)),$depth $depth,$depth" \
      "$out/$1.png"
  fi
}
export -f drive picture

forms=${*:-$(echo catalogue | drive | grep -o '\[.*\]' | tr -d '[]"' | tr , ' ')}
printf '%s\n' $forms | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'picture {}'
# A sheet at a time: all the pictures at once are more than ImageMagick may hold in memory.
pictures=("$out"/*.png)
for ((first = 0; first < ${#pictures[@]}; first += 12)); do
  montage -font DejaVu-Sans -pointsize 15 -label %t "${pictures[@]:first:12}" -tile 6x2 -geometry 320x+4+4 \
    "$out/sheet-$((first / 12)).jpg"
done
echo "Pictures and contact sheets are in $out"
