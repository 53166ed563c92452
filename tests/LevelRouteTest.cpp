#include "TestPictures.h"

#include "game/GamePlay.h"
#include "game/Scoreboard.h"
#include "items/ItemBackground.h"
#include "player/BrambleKobold.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace
{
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

Route ReadRoute(const std::string& name)
{
    std::ifstream file("tests/routes/" + name + ".route");
    EXPECT_TRUE(file.good()) << name;
    Route route;
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream words(line);
        std::string first;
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
        int code = key == "left" ? WXK_LEFT : key == "right" ? WXK_RIGHT : WXK_SPACE;
        route.events.push_back({std::stod(first), code, press == "down"});
    }
    return route;
}

/// What happened on a route, for the assertions and for a message that helps mend it.
struct Outcome
{
    bool completed = false;
    bool lost = false;
    bool uncovered = false;
    std::string trace;
};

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

/// Plays a route from the present state of the game, with frames every interval
/// milliseconds, until the level is left by its door, the kobold is lost, or time runs out.
Outcome Replay(GamePlay& play, long& clock, const Route& route, int interval)
{
    Outcome outcome;
    std::ostringstream trace;
    auto player = play.GetPlayer();
    const int level = play.CurrentLevel();
    const long start = clock;
    size_t next = 0;
    for (double elapsed = 0; elapsed <= route.limit; elapsed = (clock - start) * 0.001)
    {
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

        const auto& where = player->GetPosition();
        // Wherever the kobold can be, the level's background is behind it: touching it is what
        // lets gravity act.
        if (where.Y() >= 0 && where.Y() <= Game::VirtualHeight && !InsideBackground(play, where))
        {
            outcome.uncovered = true;
            trace << "  outside the background at (" << where.X() << ", " << where.Y() << ")\n";
        }
        if ((clock - start) % 250 < interval)
        {
            trace << "  " << (clock - start) * 0.001 << " s: (" << where.X() << ", " << where.Y()
                  << ")" << (player->jumping ? " in the air" : "") << "\n";
        }
        // A loss restarts the attempt, which makes "Level Begin!" due again.
        if (play.GetGame().levelBegin)
        {
            outcome.lost = true;
            trace << "  lost at " << (clock - start) * 0.001 << " s near (" << where.X() << ", "
                  << where.Y() << ")\n";
            break;
        }
        if (play.CurrentLevel() != level)
        {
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

struct RouteCase
{
    const char* name;
    int level;
    int interval;
};

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name << " at " << c.interval << " ms";
}

class LevelRoute : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(LevelRoute, FinishesTheLevelWithoutALoss)
{
    const auto& c = GetParam();
    GamePlay play;
    play.GetPlayer()->Stop();
    long clock = 0;
    play.ChooseLevel(std::to_string(c.level));

    auto outcome = Replay(play, clock, ReadRoute(c.name), c.interval);

    EXPECT_TRUE(outcome.completed && !outcome.lost)
        << c.name << " at " << c.interval << " ms frames:\n"
        << outcome.trace;
}

std::vector<RouteCase> AllRoutes()
{
    std::vector<RouteCase> cases;
    for (int interval : {25, 30, 35})
    {
        cases.push_back({"level0", 0, interval});
        cases.push_back({"level1", 1, interval});
        cases.push_back({"level2", 2, interval});
        cases.push_back({"level3", 3, interval});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRoute, ::testing::ValuesIn(AllRoutes()),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_" +
                                    std::to_string(info.param.interval) + "ms";
                         });

class DoorToDoor : public ::testing::TestWithParam<int>
{
};

TEST_P(DoorToDoor, EveryDoorLeadsToAFinishableLevel)
{
    const int interval = GetParam();
    GamePlay play;
    play.GetPlayer()->Stop();
    long clock = 0;
    play.ChooseLevel("0");

    // Level 0 from its start; then each level from where the previous door left the kobold.
    const std::pair<const char*, int> legs[] = {{"level0", 1},
                                                {"level1-from-0", 2},
                                                {"level2-from-1", 3},
                                                {"level3-from-2", 1},
                                                {"level1-from-3", 2}};
    for (const auto& [route, next] : legs)
    {
        auto outcome = Replay(play, clock, ReadRoute(route), interval);
        ASSERT_TRUE(outcome.completed && !outcome.lost)
            << route << " at " << interval << " ms frames:\n"
            << outcome.trace;
        ASSERT_EQ(play.CurrentLevel(), next) << route;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DoorToDoor, ::testing::Values(25, 30, 35),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });
} // namespace
