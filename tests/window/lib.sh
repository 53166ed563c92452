# Shared by the window tests: an X server of their own, the game started in it, and waiting.
# Sourced, not run. Needs: Xvfb, xdotool.

work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup()
{
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    # Wait until the server is gone: a next test's server may take the same display number, and
    # a dying one still answering on it would take that test's clients.
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    if [ -s "$work/stderr" ]; then
        echo "--- the game's error output:" >&2
        cat "$work/stderr" >&2
    fi
    exit 1
}

# Starts a private X server and points DISPLAY at it.
start_x()
{
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    # On a busy machine the server may take a moment more to answer its first client.
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb on $DISPLAY does not answer"
}

# Starts the game (first argument) in the background, error output kept. Now and then a game
# started right after its private server cannot open the display although the server answers
# other clients; such a start, which ends at once, is tried again (up to three times).
start_game()
{
    for _ in 1 2 3; do
        "$1" >"$work/stdout" 2>"$work/stderr" &
        game_pid=$!
        sleep 1
        if kill -0 "$game_pid" 2>/dev/null || ! grep -q "Unable to initialize GTK" "$work/stderr"; then
            return 0
        fi
        wait "$game_pid" 2>/dev/null
    done
}

# Prints the id of the visible window whose whole title is the argument, waiting up to 20 s.
wait_window()
{
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s until no visible window has the whole title given.
wait_window_gone()
{
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s for the game to end; its exit status becomes $game_status.
wait_game_end()
{
    for _ in $(seq 200); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            game_status=$?
            game_pid=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Fails if the game's error output has anything a user should not see.
check_quiet()
{
    if grep -i -E 'warning|critical|error|assert|fault' "$work/stderr" >/dev/null; then
        fail "the game's error output is not clean"
    fi
}
