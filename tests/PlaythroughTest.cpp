#include "KoboldWorld.h"

#include "game/GamePlay.h"

#include <wx/defs.h>

namespace
{
// A ground the width of the level, a raised ledge to jump onto, a coin on the ledge and the
// door at its far end. The kobold starts at (500, 550), in the air.
const char* const Level = R"(<level>
  <declarations>
    <background id="sky" image="sky.png"/>
    <platform id="ground" left-image="tile.png" mid-image="tile.png" right-image="tile.png"/>
    <money id="coin" image="coin.png" value="100"/>
    <door id="door" image="door.png"/>
  </declarations>
  <items>
    <background id="sky" x="1200" y="600"/>
    <platform id="ground" x="1200" y="800" width="2400" height="32"/>
    <platform id="ground" x="1850" y="600" width="300" height="32"/>
    <money id="coin" x="1800" y="560"/>
    <door id="door" x="1900" y="564"/>
  </items>
</level>)";

TEST(Playthrough, WalkJumpCollectAndLeaveByTheDoor)
{
    TestFolder folder;
    WriteKoboldPictures(folder);
    folder.Picture("sky.png", SolidPicture(2400, 1200, 230, 230, 250));
    folder.Picture("tile.png", SolidPicture(32, 32, 90, 60, 30));
    folder.Picture("coin.png", SolidPicture(16, 16, 250, 200, 0));
    folder.Picture("door.png", SolidPicture(60, 80, 120, 60, 0));
    folder.Level(1, Level);
    folder.Level(2, R"(<level><declarations><door id="second"/></declarations></level>)");

    GamePlay play;
    play.GetPlayer()->Stop();
    play.LoadLevel("1");
    auto player = play.GetPlayer();

    const int frameMilliseconds = 30;
    bool jumped = false;
    bool landedOnTheGround = false;
    double lowestX = player->GetPosition().X();
    int completedAt = -1;
    Vector atTheDoor;
    play.KeyDown(WXK_RIGHT);
    for (int frame = 1; frame < 400 && play.CurrentLevel() == 1; frame++)
    {
        // Space once it stands on the ground, after the rise and fall of the start.
        if (frame > 1 && !player->jumping && !jumped)
        {
            landedOnTheGround = player->GetPosition().Y() > 700;
            play.KeyDown(WXK_SPACE);
            jumped = true;
        }
        Canvas canvas(1000, 753);
        play.Frame(frame * frameMilliseconds, canvas.Graphics(), 1000, 753);

        EXPECT_GE(player->GetPosition().X(), lowestX) << "never sent back to the start";
        lowestX = player->GetPosition().X();
        if (play.GetGame().levelComplete && completedAt < 0)
        {
            completedAt = frame;
            atTheDoor = player->GetPosition();
        }
    }

    EXPECT_TRUE(landedOnTheGround);
    EXPECT_TRUE(jumped);
    EXPECT_GT(completedAt, 0) << "reached the door";
    EXPECT_EQ(play.CurrentLevel(), 2) << "the frame after the door loads the next level";
    EXPECT_EQ(play.GetGame().GetItemDeclarations().count("second"), 1u);
    EXPECT_EQ(play.GetScoreboard()->money, 100) << "the coin on the ledge";
    // On the ledge, by the door; it goes on from there in the next level.
    EXPECT_NEAR(atTheDoor.Y(), 563.99, 1e-6);
    EXPECT_NEAR(atTheDoor.X(), 1900, 20);
}
} // namespace
