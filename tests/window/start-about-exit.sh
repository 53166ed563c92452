#!/usr/bin/env bash
# The real game in a real window: it opens titled and sized as it should, F1 brings up the
# About box, and Alt-X ends it with status 0 and nothing alarming on its error output.
# Usage: start-about-exit.sh GAME (run from the repository root).
set -u
. "$(dirname "$0")/lib.sh"

start_x
start_game "$1"

frame=$(wait_window "Bramble Kobold") || fail "no window titled Bramble Kobold"
geometry=$(xdotool getwindowgeometry "$frame" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "1000x800" ] || fail "window is $geometry, not 1000x800"

xdotool windowfocus --sync "$frame"
xdotool key F1
about=$(wait_window "About Bramble Kobold") || fail "F1 did not open the About box"
xdotool windowfocus --sync "$about"
xdotool key Return
wait_window_gone "About Bramble Kobold" || fail "the About box did not close"

# No window manager here to hand the focus back, so do what one would.
xdotool windowfocus --sync "$frame"
xdotool key alt+x
wait_game_end || fail "Alt-X did not end the game"
[ "$game_status" -eq 0 ] || fail "the game ended with status $game_status"
check_quiet
echo "window test passed"
