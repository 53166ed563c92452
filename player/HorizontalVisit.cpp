/*
 * Sideways push-out after the player's X move: platforms and walls put the player's edge just past
 * the obstacle's, on the side chosen from their right edges. Platforms are skipped once the game
 * is lost.
 */
#include "player/HorizontalVisit.h"

#include "game/Game.h"
#include "items/ItemPlatform.h"
#include "items/ItemWall.h"
#include "player/BrambleKobold.h"

void HorizontalVisit::VisitPlatform(ItemPlatform* platform)
{
    // After a loss the kobold falls through platforms.
    if (platform->GetGame()->lost)
    {
        return;
    }
    PushOut(platform);
}

void HorizontalVisit::VisitWall(ItemWall* wall)
{
    PushOut(wall);
}

void HorizontalVisit::PushOut(Item* obstacle)
{
    Vector position = player->GetPosition();
    // Example: an obstacle at X 200 and width 100 with a player 64 wide gives halfWidths 82, so
    // the player goes to 117.99 or 282.01.
    double halfWidths = obstacle->GetWidth() / 2 + player->GetWidth() / 2;
    // The side follows from the right edges alone.
    if (obstacle->GetPosition().X() + obstacle->GetWidth() / 2 >=
        position.X() + player->GetWidth() / 2)
    {
        position.SetX(obstacle->GetPosition().X() - halfWidths - BrambleKobold::Clearance);
    }
    else
    {
        position.SetX(obstacle->GetPosition().X() + halfWidths + BrambleKobold::Clearance);
    }
    player->SetPosition(position);

    Vector velocity = player->GetVelocity();
    velocity.SetX(0);
    player->SetVelocity(velocity);
}
