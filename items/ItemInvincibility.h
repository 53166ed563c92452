#pragma once

#include "items/CollectedMessage.h"
#include "items/Item.h"

/// Makes villains harmless until the attempt ends.
class ItemInvincibility : public Item
{
public:
    explicit ItemInvincibility(Game* game) : Item(game) {}

    void Draw(std::shared_ptr<wxGraphicsContext> graphics) override;
    /// Never blocks: records the touch and makes the player invincible.
    bool CollisionTest(Item* other) override;

    bool IsCollected() const { return collected; }
    bool DrawsWhenUnseen() override { return collected; }

private:
    bool collected = false;
    FallingPowerUp effect;
};
