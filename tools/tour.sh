#!/usr/bin/env bash
# tour.sh DRIVER [OUT] pictures the screens a player meets most, as play shows them, at 1080x1920 and 1080x2520: the
# first level's rule line before and after the first three alike clear, boards at levels 31 and 120, the decorating
# screen's shine, the toast over the home screen, finished rooms under the home screen's entrances, and the popups that
# the gallery shows from samples. Pictures go to OUT (build/tour by default).
set -euo pipefail
driver=$1
out=${2:-build/tour}
mkdir -p "$out"

# Answers only what went wrong.
drive() { answers "$@" | grep -v '^{"ok":true' || true; }
answers() {
  local profile size=$1
  profile=$(mktemp -d)
  shift
  "$driver" --data-dir "$profile" --size "$size" "$@" 2>/dev/null
  rm -rf "$profile"
}
# Where the first level's first three alike lie, in pixels.
alike() {
  printf 'level 1\nwait 2.6\nboard\n' | answers "$1" | tail -1 | python3 -c '
import json, sys
tiles = [t for t in json.load(sys.stdin)["tiles"] if not t["covered"]]
print(" ".join("%d %d" % (t["x"], t["y"]) for t in tiles if t["kind"] == tiles[0]["kind"]))'
}
# A record of every room up to ROOM decorated, its chest taken.
rooms() {
  python3 - "$1" <<'PY'
import json, sys
room = int(sys.argv[1])
items = json.load(open("assets/tables/decoration/DTDecorateItem.json"))["decorateItem"]
print(json.dumps({"DecorationAreaID": room, "areaGetRewardDic": {str(r): True for r in range(1, room + 1)},
                  "decorateIDTypeDic": {str(i["ID"]): 1 for i in items if i["Belong"] <= room},
                  "DecorationOperatingAreaID": room, "NeedToShowDecorationViewAnim": False}))
PY
}

for size in 1080x1920 1080x2520; do
  read -r x1 y1 x2 y2 x3 y3 _ <<<"$(alike "$size")"
  printf 'level 1\nwait 2.6\nshot %s\ntap %s %s\nwait 1\nshot %s\ntap %s %s\nwait 0.6\ntap %s %s\nwait 1.5\nshot %s\n' \
    "$out/level1-start-$size.png" "$x1" "$y1" "$out/level1-first-tap-$size.png" "$x2" "$y2" "$x3" "$y3" \
    "$out/level1-first-match-$size.png" | drive "$size"
  for level in 31 120; do printf 'level %d\nwait 3\nshot %s\n' "$level" "$out/board-$level-$size.png" | drive "$size"; done
  printf 'pref Player.LevelModelData {"Level": 5}\nhome\nwait 1\nshow WeakHintMenu\nwait 0.3\nshot %s\nwait 0.9\nshot %s\n' \
    "$out/toast-$size.png" "$out/toast-fading-$size.png" | drive "$size"
  printf 'show DecorationOperationPanel\nwait 1\nshot %s\nwait 0.6\nshot %s\n' "$out/shine-$size.png" \
    "$out/shine-later-$size.png" | drive "$size"
  printf 'pref Player.LevelModelData {"Level": 120}\nhome\nwait 2\nshot %s\n' "$out/home-120-$size.png" | drive "$size"
  for room in $(seq 1 12); do
    printf 'pref Player.LevelModelData {"Level": 120}\npref Player.DecorationModelData %s\nhome\nwait 2\nshot %s\n' \
      "$(rooms $room)" "$out/room-$room-$size.png" | drive "$size"
  done
  for form in TaskRewardPromptBox GetBGOrTileItemPanel ClimbBeanstalkMenu MapTaskMenu SyncAccountDataPanel \
    LocalDataPanelManager; do
    printf 'show %s\nwait 2.5\nshot %s\n' "$form" "$out/$form-$size.png" | drive "$size"
  done
  for form in MapTaskMenu MapTaskUnlockMenu; do
    printf 'show %s\nwait 2.5\nshot %s\n' "$form" "$out/$form-Japanese-$size.png" | drive "$size" --language Japanese
  done
done
echo "Pictures are in $out"
