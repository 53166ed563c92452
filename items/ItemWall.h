#pragma once

#include "items/Item.h"

#include <cstdint>

/// A column of one picture stacked down its declared height. It blocks the player over its
/// picture's size only, centred on its position.
class ItemWall : public Item
{
public:
    explicit ItemWall(Game* game) : Item(game) {}

    void Draw(std::shared_ptr<wxGraphicsContext> graphics) override;
    void XmlLoad(wxXmlNode* node) override;
    void Accept(ItemVisitor* visitor) override;

private:
    /// Length of the drawn column (virtual pixels).
    int32_t height = 0;
};
