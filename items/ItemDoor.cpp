#include "items/ItemDoor.h"

#include "game/Game.h"

#include <cmath>

bool ItemDoor::CollisionTest(Item* other)
{
    double dx = other->GetPosition().X() - GetPosition().X();
    double dy = other->GetPosition().Y() - GetPosition().Y();
    // Only the centres count, not the pictures.
    if (std::sqrt(dx * dx + dy * dy) < radius)
    {
        GetGame()->levelComplete = true;
    }
    return false;
}
