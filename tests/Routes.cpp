/*
 * Reads route files and replays them against a GamePlay. A route is a list of timed key events,
 * one per line as "seconds key down|up", with an optional "limit" line giving the most seconds to
 * play. Replay applies each event once its time has come, then advances the clock by a fixed
 * interval and draws a frame on an off-screen canvas. It stops on a loss, on a change of level, or
 * once the limit has passed, and keeps a text trace for failure messages.
 */
#include "Routes.h"

#include "TestPictures.h"

#include "items/ItemBackground.h"
#include "player/BrambleKobold.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/defs.h>

Route ReadRoute(const std::string& name)
{
    // The path is relative to the working directory; a file that cannot be opened fails the test
    // and gives an empty route.
    std::ifstream file("tests/routes/" + name + ".route");
    EXPECT_TRUE(file.good()) << name;
    Route route;
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream words(line);
        std::string first;
        // Blank lines and lines whose first word starts with # are skipped.
        if (!(words >> first) || first[0] == '#')
        {
            continue;
        }
        if (first == "limit")
        {
            words >> route.limit;
            continue;
        }
        std::string key, press;
        words >> key >> press;
        // Any key word other than left or right means space, and any press word other than down
        // means a release, so "1.5 right down" presses WXK_RIGHT at 1.5 s.
        int code = key == "left" ? WXK_LEFT : key == "right" ? WXK_RIGHT : WXK_SPACE;
        route.events.push_back({std::stod(first), code, press == "down"});
    }
    return route;
}

namespace
{
// True when the point lies in some background item's rectangle, centred on its position, edges
// included.
bool InsideBackground(GamePlay& play, const Vector& where)
{
    for (const auto& item : play.GetGame().Items())
    {
        if (dynamic_cast<ItemBackground*>(item.get()) != nullptr &&
            std::abs(item->GetPosition().X() - where.X()) <= item->GetWidth() / 2 &&
            std::abs(item->GetPosition().Y() - where.Y()) <= item->GetHeight() / 2)
        {
            return true;
        }
    }
    return false;
}
} // namespace

Outcome Replay(GamePlay& play, long& clock, const Route& route, int interval,
               const std::function<void()>& afterFrame)
{
    Outcome outcome;
    std::ostringstream trace;
    auto player = play.GetPlayer();
    const int level = play.CurrentLevel();
    const long start = clock;
    size_t next = 0;
    // Elapsed seconds come from the clock in milliseconds, checked before each frame: with limit
    // 10 and 30 ms frames, the last frame starts at 9.99 s.
    for (double elapsed = 0; elapsed <= route.limit; elapsed = (clock - start) * 0.001)
    {
        // Every event due by now is applied before the frame, so several may fire in one frame,
        // and an event is never applied early.
        while (next < route.events.size() && route.events[next].time <= elapsed)
        {
            const auto& event = route.events[next++];
            if (event.down)
            {
                play.KeyDown(event.key);
            }
            else
            {
                play.KeyUp(event.key);
            }
        }
        clock += interval;
        Canvas canvas(1000, 753);
        play.Frame(clock, canvas.Graphics(), 1000, 753);
        if (afterFrame)
        {
            afterFrame();
        }

        const auto& where = player->GetPosition();
        // Wherever the kobold can be, the level's background is behind it: touching it is what
        // lets gravity act.
        if (where.Y() >= 0 && where.Y() <= Game::VirtualHeight && !InsideBackground(play, where))
        {
            outcome.uncovered = true;
            trace << "  outside the background at (" << where.X() << ", " << where.Y() << ")\n";
        }
        // True once in each 250 ms span: at 30 ms, 270 ms gives 20, less than 30, so a position is
        // logged at 0.27 s.
        if ((clock - start) % 250 < interval)
        {
            trace << "  " << (clock - start) * 0.001 << " s: (" << where.X() << ", " << where.Y()
                  << ")" << (player->jumping ? " in the air" : "") << "\n";
        }
        // A loss restarts the attempt, which makes "Level Begin!" due again.
        if (play.GetGame().levelBegin)
        {
            // The break ends the attempt at once, so the trace ends at the loss.
            outcome.lost = true;
            trace << "  lost at " << (clock - start) * 0.001 << " s near (" << where.X() << ", "
                  << where.Y() << ")\n";
            break;
        }
        if (play.CurrentLevel() != level)
        {
            // Any change of level counts as finishing, whichever level the door leads to.
            outcome.completed = true;
            break;
        }
    }
    outcome.trace = trace.str();
    // For mending a route: BRAMBLE_ROUTE_TRACE=1 shows where the kobold went.
    if (std::getenv("BRAMBLE_ROUTE_TRACE") != nullptr)
    {
        std::cout << outcome.trace;
    }
    return outcome;
}
