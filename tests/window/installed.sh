#!/usr/bin/env bash
# Installed to a prefix of its own, the game starts from any working directory through its
# launcher, finds its levels (no "error" box) and ends with Alt-X; the desktop entry names the
# launcher and the icon is where desktops look for it.
# Usage: installed.sh BUILD-DIRECTORY
set -u
. "$(dirname "$0")/lib.sh"

prefix="$work/prefix"
cmake --install "$1" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
entry="$prefix/share/applications/bramble-kobold.desktop"
[ -f "$entry" ] || fail "no desktop entry"
launcher=$(sed -n 's/^Exec=//p' "$entry")
[ "$launcher" = "$prefix/bin/bramble-kobold" ] || fail "the desktop entry runs $launcher"
[ -x "$launcher" ] || fail "the launcher is not executable"
[ -f "$prefix/share/icons/hicolor/128x128/apps/bramble-kobold.png" ] || fail "no icon"

start_x
cd /
start_game "$launcher"
frame=$(wait_window "Bramble Kobold") || fail "the installed game opened no window"
sleep 1
windows=$(xdotool search --onlyvisible --class bramble-kobold 2>/dev/null | wc -w)
[ "$windows" -eq 1 ] || fail "$windows windows: the game did not find its level"
xdotool windowfocus --sync "$frame"
xdotool key alt+x
wait_game_end || fail "Alt-X did not end the installed game"
[ "$game_status" -eq 0 ] || fail "the installed game ended with status $game_status"
check_quiet
echo "installed game passed"
