#pragma once

#include "items/Item.h"

class ItemDoor : public Item
{
public:
    explicit ItemDoor(Game* game) : Item(game) {}
};
