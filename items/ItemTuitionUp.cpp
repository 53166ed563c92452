#include "items/ItemTuitionUp.h"

#include "game/Game.h"

void ItemTuitionUp::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    Item::Draw(graphics);
    effect.Draw(*this, *graphics, "Tuition Increase!", collected);
}

bool ItemTuitionUp::CollisionTest(Item* other)
{
    if (Item::CollisionTest(other))
    {
        collected = true;
        // Every touch counts, also after collection and while it falls: a long touch is worth
        // more.
        GetGame()->moneyMultiplier += MultiplierStep;
    }
    return false;
}
