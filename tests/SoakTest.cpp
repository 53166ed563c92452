// Hours of play in minutes: every shipped level in turn through the real frame code, with door
// advances, losses, Level menu choices and random keys, watching for numbers that stop being
// numbers and for memory that keeps growing. BRAMBLE_SOAK_MINUTES sets the game time
// (default 60).

#include "Routes.h"
#include "TestPictures.h"

#include "game/GamePlay.h"
#include "player/BrambleKobold.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>

#include <gtest/gtest.h>
#include <malloc.h>
#include <wx/defs.h>

namespace
{
/// Bytes the program holds on its heap.
size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

class Soak : public ::testing::Test
{
protected:
    /// One frame of 30 ms.
    void Frame()
    {
        clock += Interval;
        played += Interval;
        Canvas canvas(1000, 753);
        play.Frame(clock, canvas.Graphics(), 1000, 753);
        Check();
    }

    /// A Level menu choice: the view restarts its stopwatch with it.
    void Choose(int level)
    {
        play.ChooseLevel(std::to_string(level));
        clock = 0;
    }

    /// Every position and speed in the world is still a number.
    void Check()
    {
        auto finite = [](const Vector& v) { return std::isfinite(v.X()) && std::isfinite(v.Y()); };
        auto player = play.GetPlayer();
        if (!finite(player->GetPosition()) || !finite(player->GetVelocity()))
        {
            ADD_FAILURE() << "the kobold's position or speed is not a number after " << played
                          << " ms";
            broken = true;
        }
        for (const auto& item : play.GetGame().Items())
        {
            if (!finite(item->GetPosition()))
            {
                ADD_FAILURE() << "an item's position is not a number after " << played << " ms";
                broken = true;
                break;
            }
        }
        if (baseline == 0 && played >= 60000)
        {
            baseline = HeapInUse();
        }
    }

    /// Random keys for a while, leaning to the right so that the kobold gets somewhere.
    void Wander(long milliseconds)
    {
        static const int keys[] = {WXK_RIGHT, WXK_RIGHT, WXK_LEFT, WXK_SPACE};
        for (long end = played + milliseconds; played < end && !broken;)
        {
            int roll = random() % 100;
            int key = keys[random() % 4];
            if (roll < 8)
            {
                play.KeyDown(key);
            }
            else if (roll < 14)
            {
                play.KeyUp(key);
            }
            else if (roll == 14)
            {
                play.FocusLost();
            }
            Frame();
        }
    }

    static constexpr int Interval = 30;

    GamePlay play;
    std::mt19937 random{20261217};
    long clock = 0;
    long played = 0;
    size_t baseline = 0;
    bool broken = false;
};

TEST_F(Soak, PlaysForAnHourWithoutFaultOrGrowth)
{
    const char* setting = std::getenv("BRAMBLE_SOAK_MINUTES");
    const long minutes = setting != nullptr ? std::atol(setting) : 60;
    const long total = minutes * 60 * 1000;
    play.GetPlayer()->Stop();

    // Every level once from the menu within the first minute, so that all of them have been
    // loaded before memory is first measured.
    for (int level = 0; level <= 3; level++)
    {
        Choose(level);
        Wander(5000);
    }

    for (int round = 0; played < total && !broken; round++)
    {
        // A level from the menu, its route through the door into the next one, and a while of
        // random keys there: falls into gaps and villains' touches included.
        int level = round % 4;
        Choose(level);
        // The route starts with every key let go.
        play.FocusLost();
        auto outcome = Replay(play, clock, ReadRoute("level" + std::to_string(level)), Interval,
                              [this]
                              {
                                  played += Interval;
                                  Check();
                              });
        EXPECT_TRUE(outcome.completed) << "level " << level << ", round " << round;
        Wander(20000);
    }

    if (HeapInUse() == 0)
    {
        // Under the address sanitizer the heap is its own and malloc's counts read 0.
        std::cout << "heap not measurable in this build; growth not checked\n";
        return;
    }
    ASSERT_GT(baseline, 0u) << "the soak must run for more than a minute";
    long growth = static_cast<long>(HeapInUse()) - static_cast<long>(baseline);
    std::cout << "heap in use after the first minute: " << baseline
              << " bytes; growth since: " << growth << " bytes over " << played / 1000
              << " s of play\n";
    EXPECT_LT(growth, 1024 * 1024) << "heap grew by " << growth << " bytes after the first minute";
}
} // namespace
