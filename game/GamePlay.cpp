#include "game/GamePlay.h"

#include "game/Scoreboard.h"
#include "player/BrambleKobold.h"

#include <wx/defs.h>
#include <wx/graphics.h>

GamePlay::GamePlay()
{
    player = std::make_shared<BrambleKobold>(&game, BrambleKobold::StartX, BrambleKobold::StartY);
    scoreboard = std::make_shared<Scoreboard>();
    // Known from the start, so that a restart or money collected in the very first frame,
    // before the scoreboard is first drawn, already reaches it.
    game.SetScoreboard(scoreboard);
}

void GamePlay::LoadLevel(const wxString& level)
{
    currentLevel = wxAtoi(level);
    game.Load("levels/level" + level + ".xml");
}

void GamePlay::ChooseLevel(const wxString& level)
{
    LoadLevel(level);
    // Measured from zero with the restarted stopwatch, so no negative step reaches the items.
    lastTime = 0;
    game.ResetLevel(player);
}

void GamePlay::Step(double elapsed)
{
    game.Update(elapsed);
    player->Update(elapsed);
}

void GamePlay::Frame(long time, std::shared_ptr<wxGraphicsContext> graphics, int width, int height)
{
    frameElapsed = (time - lastTime) * 0.001;
    lastTime = time;

    if (game.levelComplete)
    {
        // Through the door the player keeps its place, speed and money.
        switch (currentLevel)
        {
        case 1:
            LoadLevel("2");
            break;
        case 2:
            LoadLevel("3");
            break;
        default:
            LoadLevel("1");
            break;
        }
        game.levelComplete = false;
    }

    // A long pause is caught up in bounded steps, not one big one.
    while (frameElapsed > MaxStep)
    {
        Step(MaxStep);
        frameElapsed -= MaxStep;
    }
    if (frameElapsed > 0)
    {
        Step(frameElapsed);
    }

    // The window starts white where the backdrop does not cover it.
    if (!game.BackdropCovers(width, height))
    {
        graphics->SetBrush(*wxWHITE_BRUSH);
        graphics->SetPen(*wxTRANSPARENT_PEN);
        graphics->DrawRectangle(0, 0, width, height);
    }
    game.DrawBackground(*graphics);
    game.OnDraw(graphics, width, height, player);
    game.DrawLevelState(player, graphics);
    scoreboard->seconds = static_cast<int32_t>(lastTime / 1000);
    game.DrawScoreboard(graphics, scoreboard);

    // The items get the remainder a second time; the player does not.
    game.Update(frameElapsed);
}

bool GamePlay::KeyDown(int keyCode)
{
    switch (keyCode)
    {
    case WXK_SPACE:
        player->Jump();
        return true;
    case WXK_LEFT:
        player->MoveLeft();
        return true;
    case WXK_RIGHT:
        player->MoveRight();
        return true;
    default:
        return false;
    }
}

void GamePlay::KeyUp(int keyCode)
{
    switch (keyCode)
    {
    case WXK_LEFT:
        player->leftPressed = false;
        if (player->rightPressed)
        {
            player->MoveRight();
        }
        else
        {
            player->Stop();
        }
        break;
    case WXK_RIGHT:
        player->rightPressed = false;
        if (player->leftPressed)
        {
            player->MoveLeft();
        }
        else
        {
            player->Stop();
        }
        break;
    default:
        break;
    }
}

void GamePlay::FocusLost()
{
    player->leftPressed = false;
    player->rightPressed = false;
    player->Stop();
}
