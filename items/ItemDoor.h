#pragma once

#include "items/Item.h"

/// The way out: the level is complete when the player's centre comes close to the door's.
class ItemDoor : public Item
{
public:
    explicit ItemDoor(Game* game) : Item(game) {}

    /// Never blocks: completes the level when the centres are nearer than the radius.
    bool CollisionTest(Item* other) override;
    /// At least as far as the player's centre can be and still reach the door.
    std::pair<double, double> Span() override;

private:
    /// How close the centres must come, strictly (virtual pixels).
    double radius = 20.0;
};
