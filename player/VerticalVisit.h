#pragma once

#include "player/ItemVisitor.h"

class BrambleKobold;
class Item;

/// After a move along Y: lands the player on platforms and walls or bumps its head on them,
/// and tells it whether it is in the air.
class VerticalVisit : public ItemVisitor
{
public:
    explicit VerticalVisit(BrambleKobold* player) : player(player) {}

    void VisitPlatform(ItemPlatform* platform) override;
    void VisitWall(ItemWall* wall) override;
    /// The level's background: touching it means being in the air, unless something later in
    /// the same pass lands the player.
    void VisitItem() override;

private:
    void PushOut(Item* obstacle);

    /// Not owned.
    BrambleKobold* player;
};
