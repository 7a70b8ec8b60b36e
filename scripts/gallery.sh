#!/usr/bin/env bash
# Makes docs/screens/, a screenshot of every screen and level of the game, each the last frame
# of a headless run (menus clicked and levels played by input timelines), at half the game's
# resolution, and docs/gallery.md, which shows them. A screen whose scene the game does not have
# yet is skipped with a line saying so; rerun the script when it has.
# `bash scripts/gallery.sh --language CODE` shows every screen in that language instead, into
# build/gallery-CODE/ (its screens/ and gallery.md), to look for texts too long for their boxes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs
language=()
if [ "${1:-}" = "--language" ]; then
  out="build/gallery-$2"
  language=(--language "$2")
fi
bash scripts/build.sh >/dev/null
game() { build/src/app/platformer "${language[@]}" "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out/screens"
mkdir -p "$out/screens"
gallery="$work/gallery.md"

# Screen points of the buttons clicked below (pixels from the bottom left of the 1280x720 screen).
play_button="640 410"
world1_box="420 390"
world2_box="860 390"
pause_button="1220 675"
pause_options="640 370"
shop_offer="300 480"
dialog_yes="510 280"

# The scene (or Tiled map) NAME exists.
has_scene() { [ -f "data/scenes/$1.json" ] || [ -f "data/maps/$1.tmj" ]; }

# The last frame of the timeline FILE.
last_frame() { /usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["events"][-1]["frame"])' "$1"; }

# Writes to FILE a timeline that clicks each X Y point given after it, 50 frames apart.
clicks() {
  local file=$1 frame=10 events=""
  shift
  while [ $# -ge 2 ]; do
    events+="${events:+,}{\"frame\": $frame, \"mouse\": [$1, $2], \"press\": \"mouse 0\"}, {\"frame\": $((frame + 1)), \"release\": \"mouse 0\"}"
    frame=$((frame + 50))
    shift 2
  done
  echo "{\"events\": [$events]}" >"$file"
}

# Adds a section to the gallery page.
section() { printf '\n## %s\n\n' "$1" >>"$gallery"; }

# A gallery picture: the screenshot NAME with its CAPTION.
picture() { printf '![%s](screens/%s.png)<br>%s' "$2" "$1" "$2"; }

# shot NAME SCENE FRAMES [GAME FLAGS...]: plays SCENE headless for FRAMES frames with a fresh
# save folder (or the folder $saves when set) and keeps its last frame as $out/screens/NAME.png;
# fails, saying so, when the game has no such scene yet.
shot() {
  local name=$1 scene=$2 frames=$3
  shift 3
  if ! has_scene "$scene"; then
    echo "skipped $name: the game has no scene $scene yet"
    return 1
  fi
  game --headless --save-dir "${saves:-$work/saves-$name}" --scene "$scene" --frames "$frames" --screenshot "$work/$name.png" "$@" >/dev/null
  /usr/bin/python3 -c 'import sys; from PIL import Image
image = Image.open(sys.argv[1]); image.resize((image.width // 2, image.height // 2), Image.NEAREST).save(sys.argv[2], optimize=True)' \
    "$work/$name.png" "$out/screens/$name.png"
  echo "$out/screens/$name.png"
}

# screen NAME CAPTION SCENE FRAMES [GAME FLAGS...]: a shot, with its row in the gallery.
screen() {
  local name=$1 caption=$2
  shift 2
  if shot "$name" "$@"; then printf '%s\n\n' "$(picture "$name" "$caption")" >>"$gallery"; fi
}

# Wins LEVEL with its own timeline in the save folder $saves, when it has a goal to win.
win() {
  grep -qs '"Goal"' "data/scenes/$1.json" "data/maps/$1.tmj" || return 0
  game --headless --save-dir "$saves" --scene "$1" --frames 2400 --input "data/demo/$1.json" >/dev/null
}

# The levels of the levels catalogue, world after world.
levels=$(/usr/bin/python3 -c 'import json
for world in json.load(open("data/Data/LevelsManager.json"))["world"]:
    for level in world["level"]: print(level["sceneName"])')

{
  echo "# Gallery"
  echo
  echo "Every screen and level of the game, made by \`bash scripts/gallery.sh\` from headless runs"
  echo "(the menus clicked, and each level played by its own input timeline, \`data/demo/<level>.json\`)."
  echo "Rerun it after changing how anything looks."
} >"$gallery"

section "Menus"
screen title "The title screen" Title 5
echo '{"events": [{"frame": 5, "press": "down"}, {"frame": 6, "release": "down"}]}' >"$work/keys.json"
screen title-keys "The title worked with keys: the focused button is drawn larger" Title 20 --input "$work/keys.json"
saves="$work/progress"
mkdir -p "$saves"
has_scene World1-Level1 && win World1-Level1
has_scene World1-Level2 && win World1-Level2
clicks "$work/play.json" $play_button $world1_box
screen level-selection "World 1's level selection after its first two levels: cleared, next, locked and the bonus box" Title 170 --input "$work/play.json"
clicks "$work/play-world2.json" $play_button $world2_box
for level in $levels; do
  if [ "$level" = World2-Level1 ]; then
    screen level-selection-world2 "World 2's level selection once World 1 is cleared: its first level next" Title 170 --input "$work/play-world2.json"
  fi
  if has_scene "$level" && [ -f "data/demo/$level.json" ]; then win "$level"; fi
done
clicks "$work/buy.json" $shop_offer $dialog_yes
screen shop-owned "The shop after Moss is bought: Moss shows as playing and is not sold again" Shop 120 --input "$work/buy.json"
screen ending "The ending, once every level is won: the character who played, in the clothes chosen, and the totals" Ending 30
screen level-selection-cleared "World 1's level selection afterwards: every level cleared and still open" Title 170 --input "$work/play.json"
unset saves
screen world-selection "The world selection" WorldSelection 30
screen shop "The shop" Shop 30
clicks "$work/offer.json" $shop_offer
screen shop-dialog "The shop asks before it sells" Shop 40 --input "$work/offer.json"
screen collection "The collection" Collection 30
screen options "The options" Options 30

section "Levels"
printf '| start | a moment of play |\n|---|---|\n' >>"$gallery"
for level in $levels; do
  shot "$level-start" "$level" 30 || continue
  timeline="data/demo/$level.json"
  play="no timeline $timeline yet"
  if [ -f "$timeline" ]; then
    shot "$level-play" "$level" $(($(last_frame "$timeline") / 2)) --input "$timeline"
    play=$(picture "$level-play" "played by \`$timeline\`")
  else
    echo "skipped $level-play: there is no timeline $timeline yet"
  fi
  echo "| $(picture "$level-start" "$level") | $play |" >>"$gallery"
done

section "In a level"
echo '{"events": [{"frame": 10, "press": "right"}, {"frame": 70, "release": "right"}]}' >"$work/walk.json"
clicks "$work/pause.json" $pause_button
/usr/bin/python3 - "$work/walk.json" "$work/pause.json" "$work/paused.json" <<'EOF'
import json, sys
walk, pause = (json.load(open(name))["events"] for name in sys.argv[1:3])
json.dump({"events": walk + [dict(event, frame=event["frame"] + 80) for event in pause]}, open(sys.argv[3], "w"))
EOF
screen pause "The pause menu" World1-Level1 120 --input "$work/paused.json"
/usr/bin/python3 - "$work/paused.json" "$work/paused-options.json" $pause_options <<'EOF'
import json, sys
events = json.load(open(sys.argv[1]))["events"]
x, y = int(sys.argv[3]), int(sys.argv[4])
events += [{"frame": 140, "mouse": [x, y], "press": "mouse 0"}, {"frame": 141, "release": "mouse 0"}]
json.dump({"events": events}, open(sys.argv[2], "w"))
EOF
screen pause-options "The options of the pause menu" World1-Level1 170 --input "$work/paused-options.json"
screen pause-world2 "World 2's pause menu, with its options" World2-Level1 120 --input "$work/paused.json"
screen pause-options-world2 "The options of World 2's pause menu" World2-Level1 170 --input "$work/paused-options.json"
screen won "A level won, with its scores and time" World1-Level1 $(($(last_frame data/demo/World1-Level1.json) + 60)) --input data/demo/World1-Level1.json
echo '{"events": [{"frame": 10, "press": "right"}, {"frame": 14, "release": "right"}]}' >"$work/clock.json"
screen lost "A level lost: the clock ran out" World1-Level2 2900 --input "$work/clock.json"
/usr/bin/python3 - data/demo/World1-Level3.json "$work/fall.json" <<'EOF'
import json, sys
events = [event for event in json.load(open(sys.argv[1]))["events"] if event["frame"] <= 330]
events.append({"frame": 340, "press": "right", "description": "Past the save point, on into the brute and the pit."})
json.dump({"events": events}, open(sys.argv[2], "w"))
EOF
screen continue "A life lost after a save point: continue from it" World1-Level3 760 --input "$work/fall.json"
saves="$work/three-lives"
mkdir -p "$saves"
game --headless --save-dir "$saves" --scene World1-Level2 --frames 2900 --input "$work/clock.json" >/dev/null
game --headless --save-dir "$saves" --scene World1-Level2 --frames 2900 --input "$work/clock.json" >/dev/null
screen game-over "Game over: the last life lost" World1-Level2 2900 --input "$work/clock.json"
unset saves

cp "$gallery" "$out/gallery.md"
echo "$out/gallery.md: $(grep -o '](screens/' "$out/gallery.md" | wc -l) screenshots"
