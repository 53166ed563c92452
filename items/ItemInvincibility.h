#pragma once

#include "items/Item.h"

class ItemInvincibility : public Item
{
public:
    explicit ItemInvincibility(Game* game) : Item(game) {}
};
