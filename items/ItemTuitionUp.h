#pragma once

#include "items/CollectedMessage.h"
#include "items/Item.h"

/// Raises the value of all money collected after it, a little more at every touch.
class ItemTuitionUp : public Item
{
public:
    explicit ItemTuitionUp(Game* game) : Item(game) {}

    void Draw(std::shared_ptr<wxGraphicsContext> graphics) override;
    /// Never blocks: records the touch and raises the world's money multiplier.
    bool CollisionTest(Item* other) override;

    bool IsCollected() const { return collected; }
    bool DrawsWhenUnseen() override { return collected; }

    /// Added to the money multiplier at every touch test that finds the player on it.
    static constexpr double MultiplierStep = 0.0125;

private:
    bool collected = false;
    FallingPowerUp effect;
};
