/*
 * Replays recorded key routes through GamePlay on the shipped levels and expects each to finish
 * without a loss, at 25, 30 and 35 ms frames so that differences between frame rates are covered.
 * A second suite chains routes door to door: each leg starts wherever the previous door left the
 * kobold, and must lead to the expected level.
 */
#include "Routes.h"

#include "game/GamePlay.h"
#include "player/BrambleKobold.h"

#include <gtest/gtest.h>

namespace
{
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
    // Passed by reference to Replay, which advances it by the interval every frame; between legs
    // it keeps running from where the last leg stopped.
    long clock = 0;
    play.ChooseLevel(std::to_string(c.level));

    auto outcome = Replay(play, clock, ReadRoute(c.name), c.interval);

    EXPECT_TRUE(outcome.completed && !outcome.lost)
        << c.name << " at " << c.interval << " ms frames:\n"
        << outcome.trace;
}

std::vector<RouteCase> AllRoutes()
{
    // Four levels at three intervals make 12 cases, named such as level2_30ms.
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
        // ASSERT stops at the first failed leg, since every later leg starts where that one should
        // have ended.
        ASSERT_TRUE(outcome.completed && !outcome.lost)
            << route << " at " << interval << " ms frames:\n"
            << outcome.trace;
        ASSERT_EQ(play.CurrentLevel(), next) << route;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DoorToDoor, ::testing::Values(25, 30, 35),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });
} // namespace
