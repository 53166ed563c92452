/*
 * Tests a villain read from a one-line level. The tests cover single vertical updates, the range
 * it keeps over many updates, and whether a visitor's contact sets the game's lost flag.
 */
#include "TestFolder.h"

#include "game/Game.h"
#include "items/ItemVillain.h"
#include "player/ItemVisitor.h"

#include <gtest/gtest.h>
#include <wx/log.h>

namespace
{
/// A villain read at (x, 500) from a level.
std::shared_ptr<ItemVillain> VillainAt500(Game& game)
{
    // wxLogNull silences any log message raised while the level loads.
    wxLogNull noPicture;
    game.LoadText("<level><items><villain x='70' y='500'/></items></level>");
    // The level holds one item, so the front item is the villain.
    return std::dynamic_pointer_cast<ItemVillain>(game.Items().front());
}

struct MotionCase
{
    const char* name;
    double y;
    double speed;
    double elapsed;
    double nextY;
    double nextSpeed;
};

void PrintTo(const MotionCase& c, std::ostream* out)
{
    *out << c.name;
}

class VillainMotion : public ::testing::TestWithParam<MotionCase>
{
};

TEST_P(VillainMotion, RisesAndSinksAboveItsStart)
{
    const auto& c = GetParam();
    Game game;
    auto villain = VillainAt500(game);
    // Position and speed are set directly, so each case starts wherever it needs, whatever the
    // start at y = 500.
    villain->SetPosition({70, c.y});
    villain->SetMoveVelocity({0, c.speed});

    villain->Update(c.elapsed);

    EXPECT_DOUBLE_EQ(villain->GetPosition().Y(), c.nextY);
    EXPECT_EQ(villain->GetMoveVelocity().Y(), c.nextSpeed);
    EXPECT_EQ(villain->GetPosition().X(), 70);
    EXPECT_EQ(villain->GetMoveVelocity().X(), 0);
}

// The turning points lie at y 200 and 480. For example, rising from 205 at -150 for 0.05 s reaches
// 197.5, past the top, so the speed flips and the position is not clamped. Reaching exactly 200
// also turns, but reaching exactly 480 sinks on, so only passing the bottom turns it. Negative
// steps move the other way without turning.
INSTANTIATE_TEST_SUITE_P(
    Cases, VillainMotion,
    ::testing::Values(MotionCase{"StandsThenStartsUpward", 500, 0, 0.1, 500, -150},
                      MotionCase{"Rises", 500, -150, 0.1, 485, -150},
                      MotionCase{"TurnsDownPastTheTop", 205, -150, 0.05, 197.5, 150},
                      MotionCase{"TurnsDownExactlyAtTheTop", 215, -150, 0.1, 200, 150},
                      MotionCase{"TurnsUpPastTheBottom", 475, 150, 0.1, 490, -150},
                      MotionCase{"ExactlyAtTheBottomSinksOn", 465, 150, 0.1, 480, 150},
                      MotionCase{"NegativeStepWhileRising", 400, -150, -0.1, 415, -150},
                      MotionCase{"NegativeStepWhileSinking", 470, 150, -0.1, 455, 150},
                      MotionCase{"SinkingPastTheBottomTurns", 470, 150, 0.1, 485, -150},
                      MotionCase{"NoTimeStandsStill", 300, 150, 0, 300, 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VillainMotionOverTime, StaysBetweenItsTurningPoints)
{
    Game game;
    auto villain = VillainAt500(game);
    // Smaller y is higher, so highest starts at 500 and takes the minimum, and lowest starts at 0
    // and takes the maximum.
    double highest = 500, lowest = 0;
    for (int step = 0; step < 2000; step++)
    {
        villain->Update(0.03);
        highest = std::min(highest, villain->GetPosition().Y());
        lowest = std::max(lowest, villain->GetPosition().Y());
    }
    // Turning points 300 and 20 above the start, overshot by at most one step's travel.
    EXPECT_GE(highest, 200 - 4.5);
    EXPECT_LE(highest, 200);
    EXPECT_LE(lowest, 500);
    EXPECT_GE(lowest, 480);
}

TEST(VillainContact, LosesUnlessInvincible)
{
    struct Case
    {
        bool invincible;
        bool lostBefore;
        bool lostAfter;
    };
    // Each case gives whether the game is invincible, whether it is lost before the visit, and
    // whether it is lost after. A lost game is never cleared by contact.
    const Case cases[] = {
        {false, false, true}, {false, true, true}, {true, false, false}, {true, true, false}};
    Game game;
    auto villain = VillainAt500(game);
    ItemVisitor visitor;
    for (const auto& c : cases)
    {
        game.invincible = c.invincible;
        // One game is reused, so lost is set afresh each time and does not carry over from the
        // previous case.
        game.lost = c.lostBefore;
        villain->Accept(&visitor);
        EXPECT_EQ(game.lost, c.lostAfter) << c.invincible << c.lostBefore;
    }
}
} // namespace
