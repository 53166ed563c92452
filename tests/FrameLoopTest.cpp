/*
 * Tests GamePlay's frame loop and keyboard handling. Each frame measures the time since the
 * previous one and catches it up in steps of at most half a second. Within each step the world's
 * items update first and then the player moves. One last item update repeats the final step's
 * length without moving the player. A ProbeItem records every item step and where the player stood
 * at that moment. Further tests cover the whole-second timer, moving through the door to the next
 * level, restarting from the level menu, arrow and space keys, and which keys are left unhandled.
 */
#include "TestFolder.h"
#include "TestItems.h"
#include "TestPictures.h"

#include "game/GamePlay.h"
#include "game/Scoreboard.h"
#include "player/BrambleKobold.h"

#include <gtest/gtest.h>

namespace
{
/// The client area of the default window (pixels).
constexpr int ClientWidth = 1000;
constexpr int ClientHeight = 753;

class FrameLoop : public ::testing::Test
{
protected:
    // BrambleKobold::horizontalSpeed is static, so a walk left over from another test would leak
    // in without this Stop.
    void SetUp() override
    {
        // The walk is shared by every kobold; start each test standing.
        play.GetPlayer()->Stop();
        probe = std::make_shared<ProbeItem>(&play.GetGame(), SolidPicture(4, 4, 255, 0, 0),
                                            Vector(100, 100));
        // Records the player's x at each item update, showing whether the player has moved yet in
        // that step.
        probe->onUpdate = [this]
        { playerXAtUpdates.push_back(play.GetPlayer()->GetPosition().X()); };
        play.GetGame().AddItem(probe);
    }

    // The time is an absolute reading in milliseconds; GamePlay subtracts the previous frame's
    // reading.
    void Frame(long time)
    {
        Canvas canvas(ClientWidth, ClientHeight);
        play.Frame(time, canvas.Graphics(), ClientWidth, ClientHeight);
    }

    GamePlay play;
    std::shared_ptr<ProbeItem> probe;
    std::vector<double> playerXAtUpdates;
};

struct SteppingCase
{
    const char* name;
    long milliseconds;
    /// Every step the items get, the final update of the frame included.
    std::vector<double> itemSteps;
    /// Where the walking kobold stands as each of those item updates begins: it moves after the
    /// world in every step, and not at all in the final update.
    std::vector<double> playerX;
};

void PrintTo(const SteppingCase& c, std::ostream* out)
{
    *out << c.name;
}

class FrameStepping : public FrameLoop, public ::testing::WithParamInterface<SteppingCase>
{
};

TEST_P(FrameStepping, WorldThenPlayerInHalfSecondSteps)
{
    const auto& c = GetParam();
    play.GetPlayer()->MoveRight();

    Frame(c.milliseconds);

    ASSERT_EQ(probe->updates.size(), c.itemSteps.size());
    for (size_t i = 0; i < c.itemSteps.size(); i++)
    {
        EXPECT_NEAR(probe->updates[i], c.itemSteps[i], 1e-9) << "item update " << i;
        EXPECT_NEAR(playerXAtUpdates[i], c.playerX[i], 1e-6) << "item update " << i;
    }
    double walked = 0;
    for (size_t i = 0; i + 1 < c.itemSteps.size(); i++)
    {
        walked += c.itemSteps[i] * BrambleKobold::WalkingSpeed;
    }
    EXPECT_NEAR(play.GetPlayer()->GetPosition().X(), 500 + walked, 1e-6);
}

// 1200 ms gives two half-second steps and a remainder of 0.2, and the final update repeats that
// 0.2. Exactly 500 ms is a single 0.5 step, and 0 ms still gets a final update of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameStepping,
    ::testing::Values(
        SteppingCase{
            "LongGapIsCaughtUpInHalfSeconds", 1200, {0.5, 0.5, 0.2, 0.2}, {500, 700, 900, 980}},
        SteppingCase{"ExactlyHalfASecondIsOneRemainderStep", 500, {0.5, 0.5}, {500, 700}},
        SteppingCase{"OneSecondIsTwoSteps", 1000, {0.5, 0.5, 0.5}, {500, 700, 900}},
        SteppingCase{"NoTimeTakesNoStep", 0, {0}, {500}},
        SteppingCase{"OneTimerTick", 30, {0.03, 0.03}, {500, 512}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoop, MeasuresEachFrameFromThePreviousOne)
{
    Frame(100);
    Frame(130);
    // The second frame is measured from the first: 130 - 100 = 30 ms.
    EXPECT_NEAR(probe->updates.back(), 0.03, 1e-9);
    EXPECT_EQ(play.GetScoreboard()->seconds, 0);
    // The seconds count truncates: 2999 ms shows 2.
    Frame(2999);
    EXPECT_EQ(play.GetScoreboard()->seconds, 2);
}

/// A folder of four small levels, each marking itself with a declaration of its own.
class LevelFolder : public TestFolder
{
public:
    LevelFolder()
    {
        for (int level = 0; level <= 3; level++)
        {
            // Each level declares a door named after its number, so Loaded can tell which level is
            // in memory.
            Level(level, "<level><declarations><door id=\"level" + std::to_string(level) +
                             "\" image=\"none.png\"/></declarations><items/></level>");
        }
    }
};

bool Loaded(Game& game, int level)
{
    return game.GetItemDeclarations().count("level" + std::to_string(level)) != 0;
}

TEST_F(FrameLoop, DoorLeadsToTheNextLevel)
{
    struct Case
    {
        int completed;
        int next;
    };
    // After the last level, the next one is 1, not 0.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}};

    LevelFolder levels;
    for (const auto& c : cases)
    {
        GamePlay game;
        game.LoadLevel(std::to_string(c.completed));
        game.GetPlayer()->SetPosition({1234, 321});
        game.GetScoreboard()->money = 70;
        // With the start message already gone and the level complete, the next frame moves on to
        // the next level.
        game.GetGame().levelBegin = false;
        game.GetGame().levelComplete = true;

        Canvas canvas(ClientWidth, ClientHeight);
        game.Frame(0, canvas.Graphics(), ClientWidth, ClientHeight);

        EXPECT_EQ(game.CurrentLevel(), c.next) << "after level " << c.completed;
        EXPECT_TRUE(Loaded(game.GetGame(), c.next)) << "after level " << c.completed;
        EXPECT_FALSE(game.GetGame().levelComplete);
        // Through the door nothing restarts: place, money, no "Level Begin!".
        EXPECT_EQ(game.GetPlayer()->GetPosition().X(), 1234);
        EXPECT_EQ(game.GetPlayer()->GetPosition().Y(), 321);
        EXPECT_EQ(game.GetScoreboard()->money, 70);
        EXPECT_FALSE(game.GetGame().levelBegin);
    }
}

TEST_F(FrameLoop, LevelMenuRestartsTheLevelAndTheTime)
{
    LevelFolder levels;
    play.LoadLevel("1");
    play.GetPlayer()->MoveRight();
    // After 5000 ms of walking the timer reads 5, and the next checks make sure the restart clears
    // real state.
    Frame(5000);
    play.GetScoreboard()->money = 250;
    play.GetGame().moneyMultiplier = 1.5;
    play.GetGame().invincible = true;
    ASSERT_EQ(play.GetScoreboard()->seconds, 5);
    ASSERT_FALSE(play.GetGame().levelBegin);

    // The view restarts its stopwatch with the choice; its next reading is small again.
    play.ChooseLevel("2");
    EXPECT_EQ(play.CurrentLevel(), 2);
    EXPECT_TRUE(Loaded(play.GetGame(), 2));
    EXPECT_EQ(play.GetScoreboard()->money, 0);
    EXPECT_EQ(play.GetGame().moneyMultiplier, 1.0);
    EXPECT_FALSE(play.GetGame().invincible);
    EXPECT_EQ(play.GetPlayer()->GetPosition().X(), 500);
    EXPECT_EQ(play.GetPlayer()->GetPosition().Y(), 550);
    EXPECT_TRUE(play.GetGame().levelBegin);

    auto watcher =
        std::make_shared<ProbeItem>(&play.GetGame(), SolidPicture(4, 4, 0, 0, 0), Vector(100, 100));
    play.GetGame().AddItem(watcher);
    // Had the old 5000 ms reading been kept, this 40 ms frame would measure a negative gap. Every
    // step must instead be 0.04.
    Frame(40);
    EXPECT_EQ(play.GetScoreboard()->seconds, 0);
    EXPECT_FALSE(play.GetGame().levelBegin) << "\"Level Begin!\" is shown in this frame";
    ASSERT_FALSE(watcher->updates.empty());
    for (double step : watcher->updates)
    {
        EXPECT_NEAR(step, 0.04, 1e-9) << "measured from the restart, never negative";
    }
}

enum class Press
{
    Down,
    Up,
    FocusLost
};

struct KeyStroke
{
    Press press;
    int key;
};

struct KeyCase
{
    const char* name;
    std::vector<KeyStroke> strokes;
    double speed;
    bool leftPressed;
    bool rightPressed;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyHandling : public FrameLoop, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyHandling, ArrowsWalkTheKobold)
{
    const auto& c = GetParam();
    // Strokes are replayed in order, and then the shared walk speed and both pressed flags are
    // checked.
    for (const auto& stroke : c.strokes)
    {
        switch (stroke.press)
        {
        case Press::Down:
            play.KeyDown(stroke.key);
            break;
        case Press::Up:
            play.KeyUp(stroke.key);
            break;
        case Press::FocusLost:
            play.FocusLost();
            break;
        }
    }
    EXPECT_EQ(BrambleKobold::horizontalSpeed, c.speed);
    EXPECT_EQ(play.GetPlayer()->leftPressed, c.leftPressed);
    EXPECT_EQ(play.GetPlayer()->rightPressed, c.rightPressed);
}

constexpr auto Down = Press::Down;
constexpr auto Up = Press::Up;

// The newest held arrow sets the direction. Releasing it falls back to the other if still held,
// and losing focus clears both so that a later release cannot restart a walk.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyHandling,
    ::testing::Values(
        KeyCase{"RightWalksRight", {{Down, WXK_RIGHT}}, 400, false, true},
        KeyCase{"LeftWalksLeft", {{Down, WXK_LEFT}}, -400, true, false},
        KeyCase{"MostRecentArrowWins", {{Down, WXK_LEFT}, {Down, WXK_RIGHT}}, 400, true, true},
        KeyCase{"ReleaseFallsBackToTheHeldArrow",
                {{Down, WXK_LEFT}, {Down, WXK_RIGHT}, {Up, WXK_RIGHT}},
                -400,
                true,
                false},
        KeyCase{"ReleaseOfTheOlderArrowKeepsTheNewer",
                {{Down, WXK_RIGHT}, {Down, WXK_LEFT}, {Up, WXK_RIGHT}},
                -400,
                true,
                false},
        KeyCase{"HoldRightTapLeft",
                {{Down, WXK_RIGHT}, {Down, WXK_LEFT}, {Up, WXK_LEFT}},
                400,
                false,
                true},
        KeyCase{"ReleasingTheOnlyArrowStops", {{Down, WXK_LEFT}, {Up, WXK_LEFT}}, 0, false, false},
        KeyCase{"AutoRepeatRepeatsTheCommand",
                {{Down, WXK_RIGHT}, {Down, WXK_RIGHT}, {Down, WXK_RIGHT}},
                400,
                false,
                true},
        KeyCase{"OtherKeysDoNothing", {{Down, 'A'}, {Up, 'A'}, {Down, WXK_UP}}, 0, false, false},
        KeyCase{"OtherKeyReleaseKeepsTheWalk", {{Down, WXK_RIGHT}, {Up, 'A'}}, 400, false, true},
        KeyCase{
            "LosingTheKeyboardStops", {{Down, WXK_RIGHT}, {Press::FocusLost, 0}}, 0, false, false},
        KeyCase{"NoWalkAfterFocusLossAndLateRelease",
                {{Down, WXK_LEFT}, {Down, WXK_RIGHT}, {Press::FocusLost, 0}, {Up, WXK_RIGHT}},
                0,
                false,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoop, SpaceJumpsOnlyFromTheGround)
{
    auto player = play.GetPlayer();
    player->SetVelocity({123, 45});
    // A jump from the ground sets the velocity to (0, -800), dropping any horizontal speed.
    EXPECT_TRUE(play.KeyDown(WXK_SPACE));
    EXPECT_TRUE(player->jumping);
    EXPECT_EQ(player->GetVelocity().X(), 0);
    EXPECT_EQ(player->GetVelocity().Y(), -800);

    player->SetVelocity({0, 100});
    // In the air, space neither jumps again nor changes the velocity.
    play.KeyDown(WXK_SPACE);
    EXPECT_TRUE(player->jumping);
    EXPECT_EQ(player->GetVelocity().Y(), 100) << "no second jump in the air";
}

TEST_F(FrameLoop, UnusedKeysAreLeftForTheMenus)
{
    // KeyDown returns false for keys it does not use, leaving them to the menus.
    EXPECT_FALSE(play.KeyDown(WXK_F1));
    EXPECT_FALSE(play.KeyDown('X'));
    EXPECT_TRUE(play.KeyDown(WXK_LEFT));
}
} // namespace
