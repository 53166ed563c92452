#!/usr/bin/env bash
# Every way of closing the window ends the game with status 0 and nothing alarming on its
# error output: File > Exit from the menu, the Alt-X accelerator, and the close request a
# window manager sends when the title bar's close button is pressed.
# Usage: closing.sh menu|alt-x|close-button GAME [CLOSE-REQUEST] (from the repository root).
set -u
. "$(dirname "$0")/lib.sh"

way=$1
start_x
start_game "$2"
frame=$(wait_window "Bramble Kobold") || fail "no window titled Bramble Kobold"
xdotool windowfocus --sync "$frame"
# Play a moment first, so that the timer and the frames are running when the window closes.
xdotool keydown Right
sleep 0.5
xdotool keyup Right

case "$way" in
menu)
    # Open the File menu by its mnemonic, then choose Exit by its own.
    xdotool key alt+f
    sleep 0.5
    xdotool key x
    ;;
alt-x)
    xdotool key alt+x
    ;;
close-button)
    "$3" "$frame" || fail "could not send the close request"
    ;;
*)
    fail "no such way of closing: $way"
    ;;
esac

wait_game_end || fail "closing by $way did not end the game"
[ "$game_status" -eq 0 ] || fail "closing by $way: the game ended with status $game_status"
check_quiet
echo "closing by $way passed"
