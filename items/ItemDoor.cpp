/*
 * Door touch test and span: when the player's centre comes within the radius of the door's centre,
 * the world's level-complete flag is set.
 */
#include "items/ItemDoor.h"

#include "game/Game.h"

#include <algorithm>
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

std::pair<double, double> ItemDoor::Span()
{
    auto [left, right] = Item::Span();
    // For example, centre X 100 gives at least 80 to 120, however narrow the picture is.
    return {std::min(left, GetPosition().X() - radius),
            std::max(right, GetPosition().X() + radius)};
}
