/*
 * Tests Game directly: drawing scaled and scrolled around the player, the background, the start,
 * complete and loss messages, restarting an attempt, updating items in order, and loading levels.
 * The GameWorld fixture has a kobold at (500, 550) that is standing still, with a scoreboard
 * attached. Message checks count strong blue pixels in a box of the drawn picture, and ProbeItem
 * markers are found by their exact colour.
 */
#include "TestItems.h"
#include "TestPictures.h"

#include "game/Game.h"
#include "game/Scoreboard.h"
#include "player/BrambleKobold.h"

#include <gtest/gtest.h>
#include <wx/log.h>

namespace
{
// An exact match on all three channels.
bool IsColour(const wxImage& image, int x, int y, unsigned char red, unsigned char green,
              unsigned char blue)
{
    return image.GetRed(x, y) == red && image.GetGreen(x, y) == green &&
           image.GetBlue(x, y) == blue;
}

/// How many pixels of the pure blue of the messages lie inside a box of the picture.
int BluePixels(const wxImage& image, const wxRect& box)
{
    int count = 0;
    for (int y = box.GetTop(); y <= box.GetBottom(); y++)
    {
        for (int x = box.GetLeft(); x <= box.GetRight(); x++)
        {
            // Strong blue only: red and green below 60, blue above 200.
            if (image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) > 200)
            {
                count++;
            }
        }
    }
    return count;
}

class GameWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The walk is static, so each test starts standing.
        player->Stop();
        game.SetScoreboard(scoreboard);
    }

    Game game;
    std::shared_ptr<BrambleKobold> player = std::make_shared<BrambleKobold>(&game, 500, 550);
    std::shared_ptr<Scoreboard> scoreboard = std::make_shared<Scoreboard>();
};

struct ViewCase
{
    const char* name;
    int width;
    int height;
    double playerX;
    double scale;
    /// Where a marker at world (markerX, markerY) lands in the window (pixels).
    double markerX;
    double markerY;
    int windowX;
    int windowY;
};

void PrintTo(const ViewCase& c, std::ostream* out)
{
    *out << c.name;
}

class WorldView : public GameWorld, public ::testing::WithParamInterface<ViewCase>
{
};

TEST_P(WorldView, ShowsTheWorldScaledAndScrolledAroundThePlayer)
{
    const auto& c = GetParam();
    game.AddItem(std::make_shared<ProbeItem>(&game, SolidPicture(20, 20, 255, 0, 0),
                                             Vector(c.markerX, c.markerY)));
    player->SetPosition({c.playerX, 2000}); // the kobold itself out of sight below

    Canvas canvas(c.width, c.height);
    game.OnDraw(canvas.Graphics(), c.width, c.height, player);
    const auto& picture = canvas.Finish();

    EXPECT_DOUBLE_EQ(game.GetScale(), c.scale);
    EXPECT_TRUE(IsColour(picture, c.windowX, c.windowY, 255, 0, 0));
    // The marker is 20 virtual pixels wide: just beyond it the window is untouched.
    int reach = static_cast<int>(12 * c.scale) + 2;
    EXPECT_TRUE(IsColour(picture, c.windowX - reach, c.windowY, 255, 255, 255));
    EXPECT_TRUE(IsColour(picture, c.windowX + reach, c.windowY, 255, 255, 255));
}

// The scale is the height over 1024, and the view's left edge is playerX minus half the virtual
// width. For the half-height window that is 1500 - 1000 = 500, so the marker at 1500 lands at
// (1500 - 500) × 0.5 = 500 and its y of 512 lands at 256.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldView,
    ::testing::Values(
        // 512 pixels high show 1024 virtual ones: half scale, 2000 across, shifted by -500.
        ViewCase{"HalfHeightWindow", 1000, 512, 1500, 0.5, 1500, 512, 500, 256},
        ViewCase{"HalfHeightWindowLeftEdge", 1000, 512, 1500, 0.5, 520, 100, 10, 50},
        // 1024 pixels high: one pixel each, and a player at 500 in a 1000 wide window.
        ViewCase{"FullHeightWindow", 1000, 1024, 500, 1.0, 300, 400, 300, 400},
        ViewCase{"FullHeightWindowScrolled", 1000, 1024, 800, 1.0, 320, 400, 20, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWorld, BackgroundStaysAtTheWindowCorner)
{
    wxImage backdrop("images/backgroundForest.png");
    ASSERT_TRUE(backdrop.IsOk());
    int width = backdrop.GetWidth();

    for (double playerX : {500.0, 5000.0})
    {
        player->SetPosition({playerX, 550});
        // 100 extra pixels let the start of the second copy show.
        Canvas canvas(width + 100, 600);
        game.DrawBackground(*canvas.Graphics());
        game.OnDraw(canvas.Graphics(), width + 100, 600, player);
        const auto& picture = canvas.Finish();

        // Two copies side by side from the top-left, unscaled, wherever the player is.
        for (int x : {0, 7, width - 1})
        {
            EXPECT_TRUE(IsColour(picture, x, 3, backdrop.GetRed(x, 3), backdrop.GetGreen(x, 3),
                                 backdrop.GetBlue(x, 3)))
                << "first copy, x " << x;
        }
        for (int x : {0, 60})
        {
            EXPECT_TRUE(IsColour(picture, width + x, 3, backdrop.GetRed(x, 3),
                                 backdrop.GetGreen(x, 3), backdrop.GetBlue(x, 3)))
                << "second copy, x " << x;
        }
    }
}

TEST_F(GameWorld, LevelBeginIsShownOnceFromTheStart)
{
    EXPECT_TRUE(game.levelBegin);
    const wxRect place(500, 500, 300, 80);

    Canvas first(1024, 1024);
    // The first draw shows "Level Begin!" and clears the flag, so the second draw shows nothing.
    game.DrawLevelState(player, first.Graphics());
    EXPECT_GT(BluePixels(first.Finish(), place), 100);
    EXPECT_FALSE(game.levelBegin);

    Canvas second(1024, 1024);
    game.DrawLevelState(player, second.Graphics());
    EXPECT_EQ(BluePixels(second.Finish(), place), 0);
}

TEST_F(GameWorld, LevelCompleteIsShownUntilTheViewMovesOn)
{
    game.levelBegin = false;
    game.levelComplete = true;
    for (int frame = 0; frame < 3; frame++)
    {
        Canvas canvas(1024, 1024);
        // levelComplete stays set through every draw, so the message keeps showing until GamePlay
        // moves to the next level.
        game.DrawLevelState(player, canvas.Graphics());
        EXPECT_GT(BluePixels(canvas.Finish(), wxRect(400, 400, 300, 80)), 100) << frame;
        EXPECT_TRUE(game.levelComplete);
    }
}

TEST_F(GameWorld, LossRestartsTheAttemptButNotTheLevel)
{
    struct Case
    {
        const char* name;
        bool lost;
        bool fellOut;
    };
    const Case cases[] = {
        {"met a villain", true, false},
        {"fell out", false, true},
        {"both in one frame", true, true},
    };
    for (const auto& c : cases)
    {
        auto item = std::make_shared<ProbeItem>(&game, SolidPicture(4, 4, 0, 0, 0), Vector(1, 2));
        game.AddItem(item);
        player->SetPosition({2000, 1500});
        player->jumping = true;
        player->MoveRight();
        scoreboard->money = 300;
        game.moneyMultiplier = 1.25;
        game.invincible = true;
        game.levelBegin = false;
        game.lost = c.lost;
        game.fellOut = c.fellOut;

        Canvas canvas(1024, 1024);
        // Drawing the level state after a loss or a fall shows the message and resets the attempt,
        // whichever flag caused it.
        game.DrawLevelState(player, canvas.Graphics());

        EXPECT_GT(BluePixels(canvas.Finish(), wxRect(400, 400, 300, 80)), 100) << c.name;
        EXPECT_FALSE(game.lost) << c.name;
        EXPECT_FALSE(game.fellOut) << c.name;
        EXPECT_TRUE(game.levelBegin) << c.name;
        EXPECT_EQ(scoreboard->money, 0) << c.name;
        EXPECT_EQ(game.moneyMultiplier, 1.0) << c.name;
        EXPECT_FALSE(game.invincible) << c.name;
        EXPECT_EQ(player->GetPosition().X(), 500) << c.name;
        EXPECT_EQ(player->GetPosition().Y(), 550) << c.name;
        // The restarted kobold gets an upward velocity of -800, yet it is not jumping.
        EXPECT_EQ(player->GetVelocity().Y(), -800) << c.name;
        EXPECT_FALSE(player->jumping) << c.name;
        // The held arrow still walks, and the level's items stay as they are.
        EXPECT_EQ(BrambleKobold::horizontalSpeed, 400) << c.name;
        EXPECT_EQ(game.Items().back(), item) << c.name;
        // Clears the shared walk before the next case.
        player->Stop();
    }
}

TEST_F(GameWorld, RestartWorksBeforeTheScoreboardIsFirstDrawn)
{
    Game fresh;
    fresh.SetScoreboard(scoreboard);
    scoreboard->money = 40;
    // ResetLevel needs no earlier draw to reset the scoreboard.
    fresh.ResetLevel(player);
    EXPECT_EQ(scoreboard->money, 0);
}

TEST_F(GameWorld, UpdateReachesEveryItemInOrder)
{
    std::vector<int> order;
    for (int i = 0; i < 3; i++)
    {
        auto item = std::make_shared<ProbeItem>(&game, SolidPicture(1, 1, 0, 0, 0), Vector());
        item->onUpdate = [&order, i] { order.push_back(i); };
        game.AddItem(item);
    }
    game.Update(0.25);
    // Items update in the order they were added.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(GameWorld, UpdateMovesTheVillainsOfEveryLoadAndAddedItems)
{
    // Suppresses wx's log messages while the level loads.
    wxLogNull noPictures;
    // Still items between the villains; the world steps only what moves.
    game.LoadText("<level><items><villain x='70' y='500'/><wall x='300' y='500' height='64'/>"
                  "<money x='400' y='500'/><villain x='900' y='500'/></items></level>");
    auto probe = std::make_shared<ProbeItem>(&game, SolidPicture(1, 1, 0, 0, 0), Vector());
    game.AddItem(probe);
    // A villain stands for its first step, then rises.
    game.Update(0.1);
    game.Update(0.1);
    const auto& items = game.Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->GetPosition().Y(), 485);
    EXPECT_EQ(items[1]->GetPosition().Y(), 500);
    EXPECT_EQ(items[2]->GetPosition().Y(), 500);
    EXPECT_EQ(items[3]->GetPosition().Y(), 485);
    // The probe added after loading also gets both updates.
    EXPECT_EQ(probe->updates, (std::vector<double>{0.1, 0.1}));

    // A new load replaces the items, and its villain is stepped in the same way.
    game.LoadText("<level><items><money x='1' y='1'/><villain x='5' y='600'/></items></level>");
    game.Update(0.1);
    game.Update(0.1);
    ASSERT_EQ(game.Items().size(), 2u);
    EXPECT_EQ(game.Items()[1]->GetPosition().Y(), 585);
}

TEST_F(GameWorld, UnreadableLevelIsReportedOnceAndKeepsTheLevel)
{
    struct Report
    {
        wxString message;
        wxString caption;
    };
    std::vector<Report> reports;
    game.SetErrorReporter(
        [&reports](const wxString& message, const wxString& caption) {
            reports.push_back({message, caption});
        });
    auto item = std::make_shared<ProbeItem>(&game, SolidPicture(1, 1, 0, 0, 0), Vector());
    game.AddItem(item);

    // A missing file, malformed XML and empty text are each reported once, with message "error"
    // and caption "Message".
    game.Load("levels/no-such-level.xml");
    game.LoadText("<level><items></level>");
    game.LoadText("");

    ASSERT_EQ(reports.size(), 3u);
    for (const auto& report : reports)
    {
        EXPECT_EQ(report.message, "error");
        EXPECT_EQ(report.caption, "Message");
    }
    // Failed loads keep the items that were already there.
    ASSERT_EQ(game.Items().size(), 1u);
    EXPECT_EQ(game.Items().front(), item);

    // A readable level with no items raises no report and replaces the items with none.
    game.LoadText("<anything/>");
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_TRUE(game.Items().empty()) << "a good level replaces the items";
}
} // namespace
