#!/usr/bin/env bash
# Started where its first level is missing, the game says so in one box (no second box from
# the toolkit), then opens its window all the same and plays on. The toolkit leaves a box
# captioned "Message", its default, without a title, so the box is found as the program's only
# window.
# Usage: missing-level.sh GAME (from the repository root).
set -u
. "$(dirname "$0")/lib.sh"

game=$1
root=$(pwd)
mkdir -p "$work/run"
cp -r "$root/images" "$work/run/"
cd "$work/run"

start_x
start_game "$game"
windows=""
for _ in $(seq 200); do
    windows=$(xdotool search --onlyvisible --class bramble-kobold 2>/dev/null)
    [ -n "$windows" ] && break
    sleep 0.1
done
# Time for a second box to show, if there were one.
sleep 1
windows=$(xdotool search --onlyvisible --class bramble-kobold 2>/dev/null)
[ "$(echo "$windows" | wc -w)" -eq 1 ] || fail "not one box but windows: $windows"
box=$windows
[ "$(xdotool getwindowname "$box")" != "Bramble Kobold" ] || fail "the game opened without a box"

xdotool windowfocus --sync "$box"
xdotool key Return
frame=$(wait_window "Bramble Kobold") || fail "no game window after the box"
xdotool windowfocus --sync "$frame"
xdotool key alt+x
wait_game_end || fail "Alt-X did not end the game"
[ "$game_status" -eq 0 ] || fail "the game ended with status $game_status"
check_quiet
echo "missing level passed"
