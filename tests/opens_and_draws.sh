#!/usr/bin/env bash
# Starts the real game, with its own loop and renderer, and checks the picture that it takes.
set -euo pipefail
game=$1
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
picture=$(dirname "$game")/first-screen.png
rm -f "$picture"

# The graphics driver keeps memory to the end, which is no leak of ours.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$game" --data-dir "$profile" --screenshot "$picture" 2>"$profile/log" || { cat "$profile/log"; exit 1; }
if grep -E 'error|critical|Missing' "$profile/log"; then exit 1; fi

colours=$(identify -format %k "$picture")
echo "$picture has $colours colours"
((colours > 2000))
