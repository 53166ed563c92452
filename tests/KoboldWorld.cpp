/*
 * Builds the shared fixture for the kobold tests: a folder of solid-colour pictures, a fresh Game,
 * and a BrambleKobold at its start position. A LoadItems helper wraps given items in a level whose
 * declarations name those pictures. Each walk sprite has its own colour, so one drawn pixel tells
 * which frame was shown.
 */
#include "KoboldWorld.h"

// All five pictures share the kobold size and differ only in colour: black standing, red and green
// walking right, blue and yellow walking left.
void WriteKoboldPictures(const TestFolder& folder)
{
    constexpr int KoboldWidth = KoboldWorld::KoboldWidth;
    constexpr int KoboldHeight = KoboldWorld::KoboldHeight;
    folder.Picture("kobold.png", SolidPicture(KoboldWidth, KoboldHeight, 0, 0, 0));
    folder.Picture("kobold-walk-right-1.png", SolidPicture(KoboldWidth, KoboldHeight, 255, 0, 0));
    folder.Picture("kobold-walk-right-2.png", SolidPicture(KoboldWidth, KoboldHeight, 0, 255, 0));
    folder.Picture("kobold-walk-left-1.png", SolidPicture(KoboldWidth, KoboldHeight, 0, 0, 255));
    folder.Picture("kobold-walk-left-2.png", SolidPicture(KoboldWidth, KoboldHeight, 255, 255, 0));
}

KoboldWorld::KoboldWorld()
{
    WriteKoboldPictures(folder);
    folder.Picture("tile.png", SolidPicture(32, 32, 128, 128, 128));
    folder.Picture("big.png", SolidPicture(1200, 1200, 250, 250, 250));
    folder.Picture("coin.png", SolidPicture(16, 16, 255, 0, 0));
    folder.Picture("star.png", SolidPicture(24, 24, 0, 0, 255));
    folder.Picture("door.png", SolidPicture(60, 80, 0, 0, 0));
    // The game is created first because the kobold is given its pointer.
    game = std::make_unique<Game>();
    player =
        std::make_shared<BrambleKobold>(game.get(), BrambleKobold::StartX, BrambleKobold::StartY);
    game->SetScoreboard(scoreboard);
}

void KoboldWorld::SetUp()
{
    // The walk is shared by every kobold; start each test standing.
    player->Stop();
}

// Every declaration uses a picture written by the constructor. items is pasted unescaped between
// the items tags.
void KoboldWorld::LoadItems(const std::string& items)
{
    game->LoadText(R"(<level><declarations>
        <background id="bg" image="big.png"/>
        <platform id="p" left-image="tile.png" mid-image="tile.png" right-image="tile.png"/>
        <wall id="w" image="tile.png"/>
        <villain id="v" image="tile.png"/>
        <money id="coin" image="coin.png" value="100"/>
        <money id="eighty" image="coin.png" value="80"/>
        <tuition-up id="up" image="star.png"/>
        <invincibility id="star" image="star.png"/>
        <door id="door" image="door.png"/>
      </declarations><items>)" +
                   items + "</items></level>");
}
