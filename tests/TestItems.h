#pragma once

#include "items/Item.h"

#include <functional>
#include <vector>

/// An item for tests: a picture made in the test, and a note of every update it is given.
class ProbeItem : public Item
{
public:
    ProbeItem(Game* game, const wxImage& picture, const Vector& position) : Item(game)
    {
        SetImage(std::make_shared<wxImage>(picture));
        SetPosition(position);
    }

    void Update(double elapsed) override
    {
        updates.push_back(elapsed);
        if (onUpdate)
        {
            onUpdate();
        }
    }

    bool Moves() override { return true; }

    std::vector<double> updates;
    std::function<void()> onUpdate;
};
