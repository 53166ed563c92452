#include "KoboldWorld.h"

namespace
{
class KoboldMotion : public KoboldWorld
{
};

TEST_F(KoboldMotion, StepWithNothingTouching)
{
    struct Case
    {
        const char* name;
        bool jumping;
        int walk;
        double elapsed;
        Vector after;
        double speedY;
    };
    const Case cases[] = {
        // Start: vertical speed -800 and no gravity until something says it is in the air.
        {"from the start, standing", false, 0, 0.1, {500, 470}, -800},
        {"from the start, walking right", false, 1, 0.1, {540, 470}, -800},
        {"in the air, walking left", true, -1, 0.05, {480, 512.5}, -750},
        {"in the air, falling", true, 1, 0.03, {512, 550 + 0.03 * -770}, -770},
        {"no time", true, 1, 0, {500, 550}, -800},
    };
    for (const auto& c : cases)
    {
        player->Reset();
        player->Stop();
        player->jumping = c.jumping;
        if (c.walk != 0)
        {
            c.walk < 0 ? player->MoveLeft() : player->MoveRight();
        }
        player->Update(c.elapsed);
        EXPECT_NEAR(player->GetPosition().X(), c.after.X(), 1e-9) << c.name;
        EXPECT_NEAR(player->GetPosition().Y(), c.after.Y(), 1e-9) << c.name;
        EXPECT_NEAR(player->GetVelocity().Y(), c.speedY, 1e-9) << c.name;
        EXPECT_EQ(player->jumping, c.jumping) << c.name;
        EXPECT_FALSE(game->fellOut) << c.name;
    }
}

TEST_F(KoboldMotion, LongStepsAreTakenInParts)
{
    // Half a second in the air, in one step, ends near the true arc and with the true speed.
    player->jumping = true;
    player->Update(0.5);
    EXPECT_DOUBLE_EQ(player->GetVelocity().Y(), -300);
    EXPECT_NEAR(player->GetPosition().Y(), 550 - 800 * 0.5 + 500 * 0.25, 16);

    // Standing after a long fall, a late frame does not sink the kobold through the ground.
    LoadItems(R"(<background id="bg" x="600" y="600"/>
                 <platform id="p" x="500" y="848" width="1024" height="32"/>
                 <wall id="w" x="700" y="784" height="32"/>)");
    player->SetPosition({500, 300});
    player->SetVelocity({0, 0});
    player->jumping = true;
    for (int frame = 0; frame < 40 && player->jumping; frame++)
    {
        player->Update(0.03);
    }
    ASSERT_FALSE(player->jumping);
    ASSERT_GT(player->GetVelocity().Y(), 900) << "it keeps its landing speed while it stands";
    for (double late : {0.2, 0.5, 0.5})
    {
        player->Update(late);
        EXPECT_NEAR(player->GetPosition().Y(), 832 - KoboldHeight / 2 - 0.01, 1e-9) << late;
        EXPECT_FALSE(player->jumping) << late;
    }

    // Nor does a late frame carry it through a wall.
    player->MoveRight();
    player->Update(0.5);
    EXPECT_NEAR(player->GetPosition().X(), 700 - 16 - KoboldWidth / 2 - 0.01, 1e-9);
}

TEST_F(KoboldMotion, FallsOutOnlyBelowTheLimit)
{
    // The limit is the kobold's height (40) below the bottom of the world (1024).
    const std::pair<double, bool> cases[] = {
        {1064, false}, {1064.001, true}, {5000, true}, {0, false}, {-5000, false}};
    for (const auto& [y, fellOut] : cases)
    {
        game->fellOut = false;
        player->SetPosition({500, y});
        player->SetVelocity({0, 0});
        player->jumping = false;
        player->Update(0.02);
        EXPECT_EQ(game->fellOut, fellOut) << y;
        EXPECT_EQ(player->GetPosition().Y(), y) << "falling out does not move it";
    }
}

TEST_F(KoboldMotion, ResetKeepsTheWalk)
{
    player->MoveRight();
    player->SetPosition({900, 100});
    player->SetVelocity({400, 250});
    player->jumping = true;
    player->Reset();
    EXPECT_EQ(player->GetPosition().X(), 500);
    EXPECT_EQ(player->GetPosition().Y(), 550);
    EXPECT_EQ(player->GetVelocity().X(), 0);
    EXPECT_EQ(player->GetVelocity().Y(), -800);
    EXPECT_FALSE(player->jumping);
    EXPECT_EQ(BrambleKobold::horizontalSpeed, 400);
    EXPECT_TRUE(player->rightPressed);
}

/// Draws the kobold alone and gives the colour at its centre.
char DrawnColour(BrambleKobold& player)
{
    Canvas canvas(1000, 1000);
    player.Draw(canvas.Graphics());
    const auto& picture = canvas.Finish();
    int x = static_cast<int>(player.GetPosition().X());
    int y = static_cast<int>(player.GetPosition().Y());
    if (picture.GetRed(x, y) == 255 && picture.GetGreen(x, y) == 255 && picture.GetBlue(x, y) == 0)
    {
        return 'y';
    }
    return RowRuns(picture, y, x, x).front().colour;
}

TEST_F(KoboldMotion, WalkingAnimation)
{
    struct Draw
    {
        double elapsed;
        int walk;
        const char* sprite;
        /// The colour the test gave that sprite's picture.
        char colour;
        int frame;
        double frameTime;
    };
    const Draw draws[] = {
        {0.1, 0, "Kobold", 'k', 0, 0}, // standing: the animation holds still
        {0.1, 0, "Kobold", 'k', 0, 0},
        {0.1, 1, "RightKoboldOne", 'r', 0, 0.1},
        {0.1, 1, "RightKoboldTwo", 'g', 1, 0}, // 0.2 exactly is enough
        {0.15, 1, "RightKoboldTwo", 'g', 1, 0.15},
        {0.5, 1, "RightKoboldOne", 'r', 0, 0.45}, // one change per draw, the surplus kept
        {0.05, -1, "LeftKoboldTwo", 'y', 1, 0.3}, // the sign of the walk picks the side
        {0.0, -1, "LeftKoboldOne", 'b', 0, 0.1},
        {0.1, 0, "Kobold", 'k', 0, 0.1},
    };
    for (const auto& d : draws)
    {
        player->Stop();
        if (d.walk != 0)
        {
            d.walk < 0 ? player->MoveLeft() : player->MoveRight();
        }
        player->SetPosition({500, 500});
        player->SetVelocity({0, 0});
        player->jumping = false;
        player->Update(d.elapsed);
        char colour = DrawnColour(*player);
        EXPECT_EQ(player->SpriteName(), d.sprite) << d.sprite << " after " << d.elapsed;
        EXPECT_EQ(colour, d.colour) << d.sprite << " after " << d.elapsed;
        EXPECT_EQ(player->Frame(), d.frame) << d.sprite << " after " << d.elapsed;
        EXPECT_NEAR(player->FrameTime(), d.frameTime, 1e-9) << d.sprite << " after " << d.elapsed;
    }
}

TEST_F(KoboldMotion, HalfSecondStepLeavesThreeTenths)
{
    player->MoveRight();
    player->Update(0.5);
    DrawnColour(*player);
    EXPECT_EQ(player->Frame(), 1);
    EXPECT_NEAR(player->FrameTime(), 0.3, 1e-12);
}

TEST_F(KoboldMotion, TouchBoxIsTheStandingPicture)
{
    EXPECT_EQ(player->GetWidth(), KoboldWidth);
    EXPECT_EQ(player->GetHeight(), KoboldHeight);
    player->MoveLeft();
    player->Update(0.3);
    DrawnColour(*player);
    EXPECT_EQ(player->GetWidth(), KoboldWidth);
}
} // namespace
