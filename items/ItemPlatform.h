#pragma once

#include "items/Item.h"

#include <cstdint>

/// A ledge to stand on: a left end, as many middle tiles as its width needs, and a right end.
/// It blocks the player over its declared size, whatever its pictures measure.
class ItemPlatform : public Item
{
public:
    explicit ItemPlatform(Game* game) : Item(game) {}
    ~ItemPlatform() override;

    void Draw(std::shared_ptr<wxGraphicsContext> graphics) override;
    void XmlLoad(wxXmlNode* node) override;
    double GetWidth() override { return width; }
    double GetHeight() override { return height; }
    void Accept(ItemVisitor* visitor) override;
    std::pair<double, double> Span() override;

private:
    std::shared_ptr<wxImage> leftImage;
    std::shared_ptr<wxImage> midImage;
    std::shared_ptr<wxImage> rightImage;
    wxGraphicsBitmap leftBitmap;
    wxGraphicsBitmap rightBitmap;

    /// Declared size (virtual pixels).
    int32_t width = 0;
    int32_t height = 0;
};
