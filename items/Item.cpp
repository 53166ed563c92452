/*
 * Base behaviour for the items of a level: it loads a picture and position from XML, tests
 * collision between boxes centred on the positions, and gives the span used for lookup along X.
 * Drawing culls against the visible area, then tries the game's scaled picture cache, then falls
 * back to a bitmap made on first use. VisibleArea inverts the context transform to find the part
 * of user space on screen, and TilesInView turns such a range into indices of evenly stepped
 * tiles.
 */
#include "items/Item.h"

#include "game/Game.h"
#include "game/XmlAttributes.h"
#include "player/ItemVisitor.h"

#include <algorithm>
#include <cmath>

#include <wx/xml/xml.h>

Item::Item(Game* game) : game(game) {}

Item::~Item() = default;

void Item::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    DrawCentred(*graphics, image, bitmap, position);
}

void Item::XmlLoad(wxXmlNode* node)
{
    auto id = node->GetAttribute("id", "");
    const auto& declaration = game->GetItemDeclarations()[id];
    image = game->LoadPicture(declaration.imageName);
    position = XmlAttributes::ReadPosition(node);
}

double Item::GetWidth()
{
    // A missing or failed picture gives zero size, so such an item still touches others as a
    // point.
    return image != nullptr && image->IsOk() ? image->GetWidth() : 0;
}

double Item::GetHeight()
{
    return image != nullptr && image->IsOk() ? image->GetHeight() : 0;
}

void Item::Update(double) {}

bool Item::CollisionTest(Item* other)
{
    double width = GetWidth();
    double height = GetHeight();
    double otherWidth = other->GetWidth();
    double otherHeight = other->GetHeight();

    // The position is the centre, and the box reaches half the size each way.
    double left = position.X() - width * 0.5;
    double right = position.X() + width * 0.5;
    double top = position.Y() - height * 0.5;
    double bottom = position.Y() + height * 0.5;

    const Vector& otherPosition = other->position;
    double otherLeft = otherPosition.X() - otherWidth * 0.5;
    double otherRight = otherPosition.X() + otherWidth * 0.5;
    double otherTop = otherPosition.Y() - otherHeight * 0.5;
    double otherBottom = otherPosition.Y() + otherHeight * 0.5;

    // Closed boxes: edges that only touch still count as a touch.
    return !(otherLeft > right || left > otherRight || top > otherBottom || otherTop > bottom);
}

void Item::Accept(ItemVisitor* visitor)
{
    visitor->VisitItem();
}

std::pair<double, double> Item::Span()
{
    // The touch box or the picture, which is drawn a pixel wider, whichever reaches further.
    double picture = image != nullptr && image->IsOk() ? image->GetWidth() + 1 : 0;
    // For example, a picture 100 wide gives half = 101 / 2 + 1 = 51.5, so the span runs from X -
    // 51.5 to X + 51.5.
    double half = std::max(GetWidth(), picture) / 2 + 1;
    return {position.X() - half, position.X() + half};
}

void Item::DrawCentred(wxGraphicsContext& graphics, const std::shared_ptr<wxImage>& picture,
                       wxGraphicsBitmap& pictureBitmap, const Vector& centre)
{
    if (picture == nullptr || !picture->IsOk())
    {
        return;
    }
    int width = picture->GetWidth();
    int height = picture->GetHeight();
    // Whole-number corners, truncated toward zero (not floored) on purpose.
    double left = std::trunc(centre.X() - width / 2);
    double top = std::trunc(centre.Y() - height / 2);
    // The picture is drawn one pixel wider than it is, matching the extra pixel counted in Span.
    DrawPicture(graphics, VisibleArea(graphics), picture, pictureBitmap, left, top, width + 1,
                height);
}

wxRect2DDouble Item::VisibleArea(wxGraphicsContext& graphics)
{
    double surfaceWidth = 0;
    double surfaceHeight = 0;
    graphics.GetSize(&surfaceWidth, &surfaceHeight);

    double a, b, c, d, tx, ty;
    graphics.GetTransform().Get(&a, &b, &c, &d, &tx, &ty);
    // A singular or non-finite transform cannot be inverted.
    double determinant = a * d - b * c;
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12)
    {
        // A window with no height shows nothing of the world.
        return {};
    }

    // The surface's corners taken back into user space.
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (double x : {0.0, surfaceWidth})
    {
        for (double y : {0.0, surfaceHeight})
        {
            // This inverts x' = a x + c y + tx, y' = b x + d y + ty at each corner, and the
            // bounding box of the four corners also covers rotated transforms.
            double ux = (d * (x - tx) - c * (y - ty)) / determinant;
            double uy = (a * (y - ty) - b * (x - tx)) / determinant;
            left = std::min(left, ux);
            right = std::max(right, ux);
            top = std::min(top, uy);
            bottom = std::max(bottom, uy);
        }
    }
    return {left, top, right - left, bottom - top};
}

std::pair<int64_t, int64_t> Item::TilesInView(double visibleFrom, double visibleTo, double start,
                                              int64_t step, int64_t count)
{
    // One tile of margin each way: tiles are a pixel longer than their step.
    double first = std::floor((visibleFrom - start) / step) - 1;
    double last = std::ceil((visibleTo - start) / step) + 1;
    // NaN bounds or no tiles give {0, -1}, which is an empty range for a loop from first to last.
    if (!(first <= last) || count <= 0)
    {
        return {0, -1};
    }
    double end = static_cast<double>(count - 1);
    // first can become count, and last can become -1, when the view lies wholly past one end; the
    // range is then still empty.
    first = std::clamp(first, 0.0, end + 1);
    last = std::clamp(last, -1.0, end);
    return {static_cast<int64_t>(first), static_cast<int64_t>(last)};
}

void Item::DrawPicture(wxGraphicsContext& graphics, const wxRect2DDouble& visible,
                       const std::shared_ptr<wxImage>& picture, wxGraphicsBitmap& pictureBitmap,
                       double x, double y, double width, double height)
{
    // A one-pixel margin keeps pictures whose edge is resampled into view.
    if (x > visible.GetRight() + 1 || x + width < visible.GetLeft() - 1 ||
        y > visible.GetBottom() + 1 || y + height < visible.GetTop() - 1)
    {
        return;
    }
    // The cache draws only when the transform just scales and moves; otherwise the picture goes
    // through the context.
    if (game->GetScaledPictures().Draw(graphics, picture, x, y, width, height))
    {
        return;
    }
    graphics.DrawBitmap(BitmapOf(pictureBitmap, graphics, *picture), x, y, width, height);
}

const wxGraphicsBitmap& Item::BitmapOf(wxGraphicsBitmap& bitmap, wxGraphicsContext& graphics,
                                       const wxImage& picture)
{
    // The bitmap is made at first need and reused afterwards; a failed picture leaves it null.
    if (bitmap.IsNull() && picture.IsOk())
    {
        bitmap = graphics.CreateBitmapFromImage(picture);
    }
    return bitmap;
}
