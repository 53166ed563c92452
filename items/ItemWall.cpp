#include "items/ItemWall.h"

#include "game/XmlAttributes.h"
#include "player/ItemVisitor.h"

#include <cmath>

void ItemWall::XmlLoad(wxXmlNode* node)
{
    Item::XmlLoad(node);
    // A "width" may be given but the picture decides the wall's width.
    height = XmlAttributes::ReadInteger(node, "height");
}

void ItemWall::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    const auto& picture = *GetImage();
    if (!picture.IsOk() || picture.GetHeight() <= 0 || height < picture.GetHeight())
    {
        return;
    }
    auto& context = *graphics;
    auto visible = VisibleArea(context);
    const int w = picture.GetWidth();
    const int64_t step = picture.GetHeight();
    // Whole tiles only: a remainder shorter than a tile stays empty.
    const int64_t count = height / step;
    const Vector& position = GetPosition();
    const double x = std::trunc(position.X() - w / 2);
    const double top = position.Y() - height * 0.5;

    // Each tile one pixel taller than its step, so the column has no seams; only the tiles that
    // can reach the visible area are drawn.
    auto [from, to] = TilesInView(visible.GetTop(), visible.GetBottom(), top, step, count);
    for (int64_t k = from; k <= to; k++)
    {
        DrawPicture(context, visible, GetImage(), OwnBitmap(), x, std::trunc(top + k * step), w,
                    step + 1);
    }
}

void ItemWall::Accept(ItemVisitor* visitor)
{
    visitor->VisitWall(this);
}
