#pragma once

#include "game/GamePlay.h"

#include <functional>
#include <string>
#include <vector>

/// One key pressed or released at a time after the route's start (seconds).
struct KeyEvent
{
    double time;
    int key;
    bool down;
};

/// A recorded way through a level: key presses and releases with their times.
struct Route
{
    std::vector<KeyEvent> events;
    /// The route gives up after this long (seconds).
    double limit = 0;
};

/// Reads tests/routes/<name>.route.
Route ReadRoute(const std::string& name);

/// What happened on a route, for the assertions and for a message that helps mend it.
struct Outcome
{
    bool completed = false;
    bool lost = false;
    bool uncovered = false;
    std::string trace;
};

/// Plays a route from the present state of the game, with frames every interval
/// milliseconds, until the level is left by its door, the kobold is lost, or time runs out.
/// clock is the stopwatch reading of the last frame, and moves on with the frames.
/// afterFrame, when given, runs after every frame.
Outcome Replay(GamePlay& play, long& clock, const Route& route, int interval,
               const std::function<void()>& afterFrame = {});
