#include "player/VerticalVisit.h"

#include "game/Game.h"
#include "items/ItemPlatform.h"
#include "items/ItemWall.h"
#include "player/BrambleKobold.h"

void VerticalVisit::VisitPlatform(ItemPlatform* platform)
{
    // After a loss the kobold falls through platforms, without gaining speed from them.
    if (platform->GetGame()->lost)
    {
        Vector velocity = player->GetVelocity();
        velocity.SetY(0);
        player->SetVelocity(velocity);
        return;
    }
    PushOut(platform);
}

void VerticalVisit::VisitWall(ItemWall* wall)
{
    PushOut(wall);
}

void VerticalVisit::VisitItem()
{
    player->jumping = true;
}

void VerticalVisit::PushOut(Item* obstacle)
{
    Vector position = player->GetPosition();
    Vector velocity = player->GetVelocity();
    double halfHeights = obstacle->GetHeight() / 2 + player->GetHeight() / 2;
    if (velocity.Y() > 0)
    {
        // Falling: a landing.
        player->jumping = false;
        position.SetY(obstacle->GetPosition().Y() - halfHeights - BrambleKobold::Clearance);
    }
    else
    {
        // Rising, or standing with no speed: a bump from below.
        position.SetY(obstacle->GetPosition().Y() + halfHeights + BrambleKobold::Clearance);
        player->jumping = true;
    }
    player->SetPosition(position);

    velocity.SetY(0);
    player->SetVelocity(velocity);
}
