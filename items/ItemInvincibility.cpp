/*
 * Invincibility power-up: a touch marks it collected and turns on the world's invincible flag, and
 * each draw passes that state to the falling effect.
 */
#include "items/ItemInvincibility.h"

#include "game/Game.h"

void ItemInvincibility::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    Item::Draw(graphics);
    effect.Draw(*this, *graphics, "Invincibility!", collected);
}

bool ItemInvincibility::CollisionTest(Item* other)
{
    if (Item::CollisionTest(other))
    {
        collected = true;
        GetGame()->invincible = true;
    }
    return false;
}
