#pragma once

#include "items/Item.h"

class ItemTuitionUp : public Item
{
public:
    explicit ItemTuitionUp(Game* game) : Item(game) {}
};
