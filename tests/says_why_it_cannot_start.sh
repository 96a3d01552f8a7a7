#!/usr/bin/env bash
# Starts the real game where its data cannot be had, and checks that the player is shown why in a message box, with the
# same reason as on standard error. On a desktop the box is drawn by zenity where there is one; here a stand-in for it
# writes down what it was asked to show.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/zenity" <<'STAND_IN'
#!/bin/sh
printf '%s\n' "$@" >"$(dirname "$0")/asked"
STAND_IN
chmod +x "$work/bin/zenity"

touch "$work/a-file"
mkdir -p "$work/taken/preferences.db"
# A file where the folder should be, and a folder where the saved game should be.
for case in "$work/a-file/below:Cannot write to the data folder" "$work/taken:unable to open database file"; do
  folder=${case%%:*} reason=${case#*:}
  rm -f "$work/bin/asked"
  status=0
  PATH=$work/bin:$PATH SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    timeout 60 "$game" --data-dir "$folder" 2>"$work/log" || status=$?
  ((status == 1)) || { echo "The game ended with $status for $folder" >&2; cat "$work/log" >&2; exit 1; }
  said=$(sed -n 's/^pellor: //p' "$work/log")
  [[ $said == *"$reason"* ]] || { echo "Standard error does not say '$reason':" >&2; cat "$work/log" >&2; exit 1; }
  [[ -f $work/bin/asked ]] || { echo "No message box for $folder" >&2; exit 1; }
  shown=$(sed -n '/^--text$/{n;p}' "$work/bin/asked")
  [[ $(sed -n '/^--title$/{n;p}' "$work/bin/asked") == "Pellor stopped" && $shown == "$said" ]] ||
    { echo "The message box for $folder shows something else:" >&2; cat "$work/bin/asked" >&2; exit 1; }
  echo "$folder: stopped, saying '$said' in a message box"
done
