/*
 * Tests for money, power-ups and the door, run in the KoboldWorld fixture, which loads items from
 * XML text and provides the player, game and scoreboard. Money is marked collected by a touch but
 * credited, once, at the next draw; from then on each draw lifts the coin and writes a message
 * above it. Power-ups fall while their message rises, and the door completes the level when the
 * centres are close. No collectible blocks the player, so every CollisionTest here reports no
 * obstacle. The Collectible fixture draws one item on its own canvas and finds the green message
 * text by colour.
 */
#include "KoboldWorld.h"

#include "items/ItemInvincibility.h"
#include "items/ItemMoney.h"
#include "items/ItemTuitionUp.h"

#include <limits>

namespace
{
class Collectible : public KoboldWorld
{
protected:
    /// Draws an item onto a fresh canvas and gives the picture.
    wxImage DrawItem(Item& item)
    {
        // The message cases below place coins against the edges of this 1200 by 1000 canvas.
        Canvas canvas(1200, 1000);
        item.Draw(canvas.Graphics());
        return canvas.Finish();
    }

    /// Rows and columns where the dark green of the messages shows.
    static wxRect MessageBounds(const wxImage& image)
    {
        // Starts empty: an empty result means no message pixel was found anywhere in the picture.
        wxRect bounds;
        for (int y = 0; y < image.GetHeight(); y++)
        {
            for (int x = 0; x < image.GetWidth(); x++)
            {
                // Only a dark green passes: low red and blue, with green between 70 and 130.
                if (image.GetRed(x, y) < 40 && image.GetGreen(x, y) > 70 &&
                    image.GetGreen(x, y) < 130 && image.GetBlue(x, y) < 40)
                {
                    // The first hit seeds a one-pixel rectangle, and each later hit widens it to
                    // cover both.
                    bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union({x, y, 1, 1});
                }
            }
        }
        return bounds;
    }
};

// The expected values fit one rule: truncate toward zero, then add one whenever the multiplier is
// above 1. So 2.9 gives 2, -3.5 gives -3 and 0 at one step gives 1, while anything past the
// int32_t range is held at its end.
TEST(MoneyAmount, MultiplierRaisesEveryAmountByAtLeastOne)
{
    const double once = 1.0 + ItemTuitionUp::MultiplierStep;
    const double twice = once + ItemTuitionUp::MultiplierStep;
    struct Case
    {
        double value;
        double multiplier;
        int32_t amount;
    };
    const Case cases[] = {
        {100, 1.0, 100},
        {100, once, 102},
        {100, twice, 103},
        {80, once, 82},
        {2.9, 1.0, 2},
        {-3.5, 1.0, -3},
        {0, once, 1},
        {0, 1.0, 0},
        {1e12, 1.0, std::numeric_limits<int32_t>::max()},
        {1e308, 10.0, std::numeric_limits<int32_t>::max()},
        {-1e12, once, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ItemMoney::Amount(c.value, c.multiplier), c.amount)
            << c.value << " at " << c.multiplier;
    }
}

// The coin is worth 100 at multiplier 1, so crediting it moves the scoreboard from 5 to 105.
TEST_F(Collectible, MoneyIsCreditedOnceAtTheFirstDrawAfterTheTouch)
{
    LoadItems(R"(<money id="coin" x="500" y="550"/>)");
    auto money = ItemAt<ItemMoney>(0);
    scoreboard->money = 5;

    // A draw before any touch credits nothing and does not move the coin.
    DrawItem(*money);
    EXPECT_EQ(scoreboard->money, 5) << "not touched yet";
    EXPECT_EQ(money->GetPosition().Y(), 550);

    // The touch marks the coin collected but never reports it as an obstacle, and it credits
    // nothing yet.
    EXPECT_FALSE(money->CollisionTest(player.get()));
    EXPECT_TRUE(money->IsCollected());
    EXPECT_EQ(scoreboard->money, 5) << "credited when drawn, not when touched";

    // The k-th draw after the touch: picture at 550 - 25 (k - 1), text at 550 - 25 k.
    for (int k = 1; k <= 4; k++)
    {
        auto picture = DrawItem(*money);
        // Repeated draws never credit again: the total stays at 105 for every k.
        EXPECT_EQ(scoreboard->money, 105) << k;
        EXPECT_EQ(money->GetPosition().Y(), 550 - 25 * k) << k;
        // The 16 high red picture, drawn before the move.
        int top = 550 - 25 * (k - 1) - 8;
        // The picture is drawn at the coin's place before this draw moves it. For k = 2 it spans
        // 517 to 532, with white just above and below in the column at x 495.
        EXPECT_EQ(ColumnRuns(picture, 495, top - 1, top + 16),
                  (std::vector<::Run>{
                      {'w', top - 1, top - 1}, {'r', top, top + 15}, {'w', top + 16, top + 16}}))
            << k;
        auto text = MessageBounds(picture);
        ASSERT_FALSE(text.IsEmpty()) << k;
        // The text's left edge falls within 10 pixels right of the coin's x of 500.
        EXPECT_GE(text.GetLeft(), 500) << k;
        EXPECT_LT(text.GetLeft(), 510) << k;
        EXPECT_GE(text.GetTop(), 550 - 25 * k) << k;
        EXPECT_LT(text.GetTop(), 550 - 25 * k + 20) << k;
        // Collected money still never blocks.
        EXPECT_FALSE(money->CollisionTest(player.get()));
    }
}

TEST_F(Collectible, CollectedMoneyFliesOnOutOfSight)
{
    LoadItems(R"(<money id="coin" x="500" y="550"/><money id="coin" x="90000" y="550"/>)");
    // Only the first coin touches the kobold at its starting place, and it does not block.
    EXPECT_TRUE(game->CollisionTest(player.get()).empty());
    // The kobold goes far away: the coin it took still rises at every frame, out of sight.
    player->SetPosition({50000, 550});
    // OnDraw keeps lifting the collected coin 25 per frame even though it is out of sight.
    for (int frame = 1; frame <= 3; frame++)
    {
        Canvas canvas(1000, 753);
        game->OnDraw(canvas.Graphics(), 1000, 753, player);
        EXPECT_EQ(ItemAt<ItemMoney>(0)->GetPosition().Y(), 550 - 25 * frame);
    }
    // The coin's 100 was credited once across the three frames.
    EXPECT_EQ(scoreboard->money, 100);
    // And an item far along a long level is still touched where the kobold reaches it.
    player->SetPosition({90000, 550});
    game->CollisionTest(player.get());
    EXPECT_TRUE(ItemAt<ItemMoney>(1)->IsCollected());
}

// Each message stays partly inside the canvas even when the coin is at or beyond an edge.
TEST_F(Collectible, MessagesAreWrittenWhileAnyPartCanShow)
{
    // The message's top left corner lands 25 above the coin's centre; the canvas is 1200 x 1000.
    struct Case
    {
        double x;
        double y;
        const char* edge;
    };
    // At y 5 the message's top would be at -20, and at x -40 its left edge would be outside the
    // canvas, yet some of it still shows.
    const Case cases[] = {
        {500, 5, "above the top"},
        {-40, 500, "left of the left edge"},
        {1190, 500, "at the right edge"},
        {500, 1010, "at the bottom"},
    };
    for (const auto& c : cases)
    {
        LoadItems(wxString::Format(R"(<money id="coin" x="%g" y="%g"/>)", c.x, c.y).ToStdString());
        auto money = ItemAt<ItemMoney>(0);
        // The kobold stands on the coin so that the touch collects it.
        player->SetPosition({c.x, c.y});
        money->CollisionTest(player.get());
        ASSERT_TRUE(money->IsCollected()) << c.edge;
        auto text = MessageBounds(DrawItem(*money));
        EXPECT_FALSE(text.IsEmpty()) << c.edge;
    }
}

// The "eighty" coin at one multiplier step gives 82, matching the 80 case of the amount table.
TEST_F(Collectible, MoneyFollowsTheMultiplierButIsCreditedOnce)
{
    LoadItems(R"(<money id="eighty" x="500" y="550"/>)");
    auto money = ItemAt<ItemMoney>(0);
    game->moneyMultiplier = 1.0 + ItemTuitionUp::MultiplierStep;
    money->CollisionTest(player.get());
    DrawItem(*money);
    EXPECT_EQ(scoreboard->money, 82);
    // Raising the multiplier after the credit changes nothing, because the coin is never credited
    // twice.
    game->moneyMultiplier = 3;
    DrawItem(*money);
    EXPECT_EQ(scoreboard->money, 82);
}

TEST_F(Collectible, ScoreboardTotalIsHeldAtItsLargest)
{
    LoadItems(R"(<money id="coin" x="500" y="550"/>)");
    auto money = ItemAt<ItemMoney>(0);
    // Adding the coin's 100 to this total would pass the int32_t maximum, so the total is held at
    // that maximum.
    scoreboard->money = std::numeric_limits<int32_t>::max() - 10;
    money->CollisionTest(player.get());
    DrawItem(*money);
    EXPECT_EQ(scoreboard->money, std::numeric_limits<int32_t>::max());
}

TEST_F(Collectible, MoneyAwayFromThePlayerStays)
{
    LoadItems(R"(<money id="coin" x="519" y="550"/><money id="coin" x="518" y="550"/>)");
    // The kobold is 20 wide at 500 (to 510), the coin 16 wide: 518 - 8 = 510 touches.
    EXPECT_TRUE(game->CollisionTest(player.get()).empty());
    EXPECT_FALSE(ItemAt<ItemMoney>(0)->IsCollected());
    EXPECT_TRUE(ItemAt<ItemMoney>(1)->IsCollected());
}

// Unlike money, tuition keeps raising the multiplier at every touch, even after it is collected.
TEST_F(Collectible, TuitionRisesAtEveryTouchingTest)
{
    LoadItems(R"(<tuition-up id="up" x="500" y="550"/>)");
    auto tuition = ItemAt<ItemTuitionUp>(0);
    // With zero velocity the kobold stays on the item for both touch tests of the step.
    player->SetVelocity({0, 0});
    // One step: two touch tests.
    player->Update(0.01);
    EXPECT_TRUE(tuition->IsCollected());
    EXPECT_NEAR(game->moneyMultiplier, 1.025, 1e-12);
    // A third touch adds one more step: 1.025 becomes 1.0375.
    tuition->CollisionTest(player.get());
    EXPECT_NEAR(game->moneyMultiplier, 1.0375, 1e-12);
}

TEST_F(Collectible, PowerUpsFallWhileTheirMessageRises)
{
    LoadItems(R"(<tuition-up id="up" x="300" y="400"/><invincibility id="star" x="300" y="400"/>)");
    player->SetPosition({300, 400});
    // Index 0 is the tuition-up and index 1 the invincibility star, both at the kobold's place.
    for (size_t index : {0, 1})
    {
        auto& item = *game->Items()[index];
        DrawItem(item);
        EXPECT_EQ(item.GetPosition().Y(), 400) << "waiting";
        item.CollisionTest(player.get());
        // The k-th draw after the touch: picture at 400 + 50 (k - 1), message at
        // (300 + 2 (k - 1), 400 - 25 (k - 1)).
        for (int k = 1; k <= 3; k++)
        {
            auto picture = DrawItem(item);
            // The item falls 50 per draw: 450, 500, 550.
            EXPECT_EQ(item.GetPosition().Y(), 400 + 50 * k) << index << " " << k;
            int top = 400 + 50 * (k - 1) - 12;
            // The picture, drawn before the move, is 24 high from top = y - 12, and the column at
            // x 292 starts with a run of 'b' over all 24 rows.
            EXPECT_EQ(ColumnRuns(picture, 292, top, top + 23).front(), (::Run{'b', top, top + 23}))
                << index << " " << k;
            auto text = MessageBounds(picture);
            ASSERT_FALSE(text.IsEmpty());
            // The message drifts 2 right and rises 25 per draw from (300, 400).
            EXPECT_GE(text.GetLeft(), 300 + 2 * (k - 1)) << index << " " << k;
            EXPECT_LT(text.GetLeft(), 300 + 2 * (k - 1) + 10) << index << " " << k;
            EXPECT_GE(text.GetTop(), 400 - 25 * (k - 1)) << index << " " << k;
            EXPECT_LT(text.GetTop(), 400 - 25 * (k - 1) + 20) << index << " " << k;
            EXPECT_GT(text.GetWidth(), 200) << "a long message";
        }
    }
    // Both power-ups took effect: invincibility is on and the multiplier has risen.
    EXPECT_TRUE(game->invincible);
    EXPECT_GT(game->moneyMultiplier, 1.0);
}

// Completion needs a centre distance strictly below 20. (1012, 716) is exactly 20 away (12² + 16²
// = 400), so it fails, while (1012, 715.9) is about 19.92 away and succeeds.
TEST_F(Collectible, DoorNeedsTheCentresCloserThanTwenty)
{
    LoadItems(R"(<door id="door" x="1000" y="700"/>)");
    const std::pair<Vector, bool> cases[] = {
        {{1019.99, 700}, true}, {{1020, 700}, false},  {{1000, 680.01}, true},
        {{1012, 716}, false},   {{1012, 715.9}, true}, {{1040, 700}, false},
    };
    for (const auto& [where, complete] : cases)
    {
        // Reset for each case so that each result reflects only this touch.
        game->levelComplete = false;
        player->SetPosition(where);
        // The door sets levelComplete but never blocks.
        EXPECT_TRUE(game->CollisionTest(player.get()).empty());
        EXPECT_EQ(game->levelComplete, complete) << where.X() << ", " << where.Y();
    }
}
} // namespace
