#pragma once

#include "items/Item.h"

/// A level's backdrop picture. It scrolls with the level, and the player is always in contact
/// with it while inside it: that contact is what lets gravity act.
class ItemBackground : public Item
{
public:
    explicit ItemBackground(Game* game) : Item(game) {}
};
