#!/usr/bin/env bash
# gallery.sh DRIVER LANGUAGE SIZE [FORM...] writes a picture of every form, or of those named, and contact sheets of them.
set -euo pipefail
export driver=$1 language=$2 size=$3
shift 3
export out=build/gallery/$language-$size
rm -rf "$out"
mkdir -p "$out"

drive() {
  local profile
  profile=$(mktemp -d)
  "$driver" --data-dir "$profile" --language "$language" --size "$size"
  rm -rf "$profile"
}
picture() {
  printf 'show %s\nwait 1.2\nshot %s\n' "$1" "$out/$1.png" | drive 2>&1 | grep -v '^{"ok":true' | sed "s/^/$1: /" || true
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
