/*
 * Tests how one player step responds to collisions. Each parameterised case loads items, sets
 * position, velocity, jumping, walking and the lost flag, calls Update(0.02), and then checks
 * where the kobold ends up and whether it is in the air. The step's velocity is checked as well:
 * the response moves the kobold but leaves its speed as the step set it. Further tests drive the
 * horizontal and vertical visitors directly against a villain, check a touch at exactly the
 * platform's edge, and confirm that collectibles never block.
 */
#include "KoboldWorld.h"

#include "items/ItemVillain.h"
#include "player/HorizontalVisit.h"
#include "player/VerticalVisit.h"

namespace
{
// One step: the starting state, the expected end position and the expected jumping flag.
struct ResponseCase
{
    const char* name;
    /// The level's items.
    std::string items;
    Vector position;
    Vector velocity;
    // True means in the air, which also means gravity applies during the step.
    bool jumping;
    /// -1 walks left, 1 right.
    int walk;
    // The attempt is already lost: platforms no longer hold the kobold, but walls still do.
    bool lost;
    /// Where one step of 0.02 s leaves the kobold.
    Vector after;
    bool jumpingAfter;
};

// Lets gtest print the case by name rather than dumping its raw bytes.
void PrintTo(const ResponseCase& c, std::ostream* out)
{
    *out << c.name;
}

class CollisionResponse : public KoboldWorld, public ::testing::WithParamInterface<ResponseCase>
{
};

TEST_P(CollisionResponse, OneStep)
{
    const auto& c = GetParam();
    LoadItems(c.items);
    player->SetPosition(c.position);
    player->SetVelocity(c.velocity);
    player->jumping = c.jumping;
    game->lost = c.lost;
    // Zero walks neither way, so the horizontal speed stays at 0.
    if (c.walk < 0)
    {
        player->MoveLeft();
    }
    else if (c.walk > 0)
    {
        player->MoveRight();
    }

    // The y move uses the velocity after gravity: 660 + (300 + 20) × 0.02 = 666.4 for the falling
    // cases.
    player->Update(0.02);

    EXPECT_NEAR(player->GetPosition().X(), c.after.X(), 1e-9);
    EXPECT_NEAR(player->GetPosition().Y(), c.after.Y(), 1e-9);
    EXPECT_EQ(player->jumping, c.jumpingAfter);
    // The step's own speed is kept, whatever the response did.
    double gravity = c.jumping ? 1000 * 0.02 : 0;
    // Walking is 400 per second in the chosen direction, whatever the collision did.
    EXPECT_EQ(player->GetVelocity().X(), c.walk * 400.0);
    EXPECT_DOUBLE_EQ(player->GetVelocity().Y(), c.velocity.Y() + gravity);
}

// A platform at (500, 700), 200 by 32: x 400 to 600, top 684, bottom 716. The kobold is
// 20 by 40.
const char* const Platform = R"(<platform id="p" x="500" y="700" width="200" height="32"/>)";
// The expected results put this wall's left edge at 484: walking stops at 473.99, whose right edge
// is 483.99.
const char* const Wall = R"(<wall id="w" x="500" y="700" height="32"/>)";

// Pushed-out positions sit 0.01 clear of the obstacle. Landing gives a bottom of 683.99 and a y of
// 663.99, bumping from below gives 736.01, and sides give 389.99 and 610.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollisionResponse,
    ::testing::Values(
        ResponseCase{"LandsOnAPlatform",
                     Platform,
                     {500, 660},
                     {0, 300},
                     true,
                     0,
                     false,
                     {500, 663.99},
                     false},
        ResponseCase{"BumpsIntoAPlatformFromBelow",
                     Platform,
                     {500, 740},
                     {0, -300},
                     true,
                     0,
                     false,
                     {500, 736.01},
                     true},
        ResponseCase{"WalksIntoItsLeftSide",
                     Platform,
                     {385, 700},
                     {0, 0},
                     false,
                     1,
                     false,
                     {389.99, 700},
                     false},
        ResponseCase{"WalksIntoItsRightSide",
                     Platform,
                     {615, 700},
                     {0, 0},
                     false,
                     -1,
                     false,
                     {610.01, 700},
                     false},
        ResponseCase{"StandsOnAPlatform",
                     Platform,
                     {500, 663.99},
                     {0, 320},
                     false,
                     1,
                     false,
                     {508, 663.99},
                     false},
        ResponseCase{"TheJointOfTwoPlatformsPushesUnderTheSecond",
                     R"(<platform id="p" x="400" y="700" width="200" height="32"/>
                        <platform id="p" x="600" y="700" width="200" height="32"/>)",
                     {500, 663.99},
                     {0, 320},
                     false,
                     0,
                     false,
                     {500, 736.01},
                     true},
        ResponseCase{"FallsThroughAPlatformAfterALoss",
                     Platform,
                     {500, 660},
                     {0, 300},
                     true,
                     0,
                     true,
                     {500, 666.4},
                     true},
        ResponseCase{"WalksThroughAPlatformAfterALoss",
                     Platform,
                     {385, 700},
                     {0, 0},
                     false,
                     1,
                     true,
                     {393, 700},
                     false},
        ResponseCase{
            "LandsOnAWall", Wall, {500, 660}, {0, 300}, true, 0, false, {500, 663.99}, false},
        ResponseCase{"LandsOnAWallAfterALoss",
                     Wall,
                     {500, 660},
                     {0, 300},
                     true,
                     0,
                     true,
                     {500, 663.99},
                     false},
        ResponseCase{
            "WallStopsAfterALoss", Wall, {470, 700}, {0, 0}, false, 1, true, {473.99, 700}, false},
        ResponseCase{"BackgroundMeansInTheAir",
                     R"(<background id="bg" x="600" y="600"/>)",
                     {500, 550},
                     {0, 0},
                     false,
                     0,
                     false,
                     {500, 550},
                     true},
        ResponseCase{"LandingAfterTheBackgroundInTheSamePass",
                     std::string(R"(<background id="bg" x="600" y="600"/>)") + Platform,
                     {500, 660},
                     {0, 300},
                     true,
                     0,
                     false,
                     {500, 663.99},
                     false},
        ResponseCase{
            "EmptyWorldMovesFreely", "", {500, 550}, {0, -800}, false, 1, false, {508, 534}, false},
        ResponseCase{"EmptyWorldWithGravity",
                     "",
                     {500, 550},
                     {0, -800},
                     true,
                     -1,
                     false,
                     {492, 534.4},
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// The starting lost flag is the opposite of the expected one, so each check shows that the visit
// itself wrote the flag: lost when vulnerable, cleared when invincible.
TEST_F(CollisionResponse, VillainEndsTheAttemptInEitherPass)
{
    LoadItems(R"(<villain id="v" x="500" y="550"/>)");
    auto villain = ItemAt<ItemVillain>(0);
    HorizontalVisit horizontal(player.get());
    VerticalVisit vertical(player.get());
    for (ItemVisitor* visitor :
         {static_cast<ItemVisitor*>(&horizontal), static_cast<ItemVisitor*>(&vertical)})
    {
        for (bool invincible : {false, true})
        {
            game->invincible = invincible;
            game->lost = invincible;
            villain->Accept(visitor);
            EXPECT_EQ(game->lost, !invincible);
            EXPECT_EQ(player->GetPosition().X(), 500) << "a villain does not move the kobold";
        }
    }

    game->invincible = false;
    game->lost = false;
    // A real step with the kobold on the villain must also end the attempt.
    player->Update(0.02);
    EXPECT_TRUE(game->lost) << "touching a villain in a real step";
}

TEST_F(CollisionResponse, TouchAtTheEdgeThenClear)
{
    LoadItems(Platform);
    // Bottom edge exactly on the platform's top: touching.
    player->SetPosition({500, 664});
    EXPECT_EQ(game->CollisionTest(player.get()).size(), 1u);
    player->SetPosition({500, 663});
    player->SetVelocity({0, 50});
    player->jumping = true;
    // The kobold moves (50 + 20) × 0.02 = 1.4 down to 664.4, touches the platform, and is pushed
    // back to 663.99.
    player->Update(0.02);
    EXPECT_NEAR(player->GetPosition().Y(), 663.99, 1e-9);
    EXPECT_TRUE(game->CollisionTest(player.get()).empty()) << "landed just clear of it";
}

TEST_F(CollisionResponse, CollectiblesNeverBlock)
{
    LoadItems(R"(<money id="coin" x="500" y="550"/><tuition-up id="up" x="500" y="550"/>
                 <invincibility id="star" x="500" y="550"/><door id="door" x="500" y="550"/>)");
    // None of the four items blocks, yet the star and the door still take effect on touch.
    EXPECT_TRUE(game->CollisionTest(player.get()).empty());
    EXPECT_TRUE(game->invincible);
    EXPECT_TRUE(game->levelComplete);
}
} // namespace
