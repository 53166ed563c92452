#pragma once

#include "items/Item.h"

/// Money to collect, worth the value its declaration gives.
class ItemMoney : public Item
{
public:
    explicit ItemMoney(Game* game) : Item(game) {}

    void XmlLoad(wxXmlNode* node) override;

    double GetValue() const { return value; }

private:
    /// Face value, before the tuition multiplier.
    double value = 0;
};
