#pragma once

#include "player/ItemVisitor.h"

class BrambleKobold;
class Item;

/// After a move along X: pushes the player sideways out of platforms and walls.
class HorizontalVisit : public ItemVisitor
{
public:
    explicit HorizontalVisit(BrambleKobold* player) : player(player) {}

    void VisitPlatform(ItemPlatform* platform) override;
    void VisitWall(ItemWall* wall) override;

private:
    void PushOut(Item* obstacle);

    /// Not owned.
    BrambleKobold* player;
};
