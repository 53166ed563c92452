#include "items/ItemPlatform.h"

#include "game/Game.h"
#include "game/XmlAttributes.h"
#include "player/ItemVisitor.h"

#include <algorithm>
#include <cmath>

#include <wx/xml/xml.h>

ItemPlatform::~ItemPlatform() = default;

void ItemPlatform::XmlLoad(wxXmlNode* node)
{
    auto game = GetGame();
    const auto& declaration = game->GetPlatformDeclarations()[node->GetAttribute("id", "")];
    midImage = game->LoadPicture(declaration.midImageName);
    leftImage = game->LoadPicture(declaration.leftImageName);
    rightImage = game->LoadPicture(declaration.rightImageName);
    SetImage(midImage);
    SetPosition(XmlAttributes::ReadPosition(node));
    width = XmlAttributes::ReadInteger(node, "width");
    height = XmlAttributes::ReadInteger(node, "height");
}

void ItemPlatform::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    auto& context = *graphics;
    auto visible = VisibleArea(context);
    const Vector& position = GetPosition();
    const double left = position.X() - width * 0.5;

    if (leftImage->IsOk())
    {
        int w = leftImage->GetWidth();
        int h = leftImage->GetHeight();
        DrawPicture(context, visible, leftImage, leftBitmap, std::trunc(left + 1),
                    std::trunc(position.Y() - h / 2), w, h);
    }

    // Tiles step by the middle picture's width and are drawn one pixel wider, so neighbours
    // overlap by a pixel. Only those that can reach the visible area are drawn: a platform a
    // billion pixels wide costs what the window shows.
    if (midImage->IsOk() && midImage->GetWidth() > 0)
    {
        const int64_t step = midImage->GetWidth();
        const int h = midImage->GetHeight();
        const int64_t run = static_cast<int64_t>(width) - step;
        if (run > 0)
        {
            const int64_t count = (run + step - 1) / step;
            // The first tile starts one middle picture in, whatever the left end measures.
            const double start = left + step;
            const double y = std::trunc(position.Y() - h / 2);
            auto [from, to] =
                TilesInView(visible.GetLeft(), visible.GetRight(), start, step, count);
            for (int64_t k = from; k <= to; k++)
            {
                DrawPicture(context, visible, midImage, OwnBitmap(), std::trunc(start + k * step),
                            y, step + 1, h);
            }
        }
    }

    // Last, over the final middle tile.
    if (rightImage->IsOk())
    {
        int w = rightImage->GetWidth();
        int h = rightImage->GetHeight();
        DrawPicture(context, visible, rightImage, rightBitmap,
                    std::trunc(position.X() + width * 0.5 - w + 2),
                    std::trunc(position.Y() - h / 2), w, h);
    }
}

void ItemPlatform::Accept(ItemVisitor* visitor)
{
    visitor->VisitPlatform(this);
}

std::pair<double, double> ItemPlatform::Span()
{
    // The pieces reach past the declared width: the last middle tile by up to a tile, the ends
    // by a couple of pixels.
    double piece = 0;
    for (const auto& picture : {leftImage, midImage, rightImage})
    {
        piece = std::max(piece, picture != nullptr && picture->IsOk() ? picture->GetWidth() : 0.0);
    }
    double half = std::abs(static_cast<double>(width)) / 2 + piece + 2;
    return {GetPosition().X() - half, GetPosition().X() + half};
}
