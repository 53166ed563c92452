#include "game/ScaledPictures.h"

#include <cmath>

void DropOpaqueAlpha(wxImage& picture)
{
    if (!picture.IsOk() || !picture.HasAlpha())
    {
        return;
    }
    const unsigned char* alpha = picture.GetAlpha();
    const size_t count = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight();
    for (size_t i = 0; i < count; i++)
    {
        if (alpha[i] != 255)
        {
            return;
        }
    }
    picture.ClearAlpha();
}

bool ScaledPictures::Draw(wxGraphicsContext& graphics, const std::shared_ptr<wxImage>& picture,
                          double x, double y, double width, double height)
{
    if (!enabled)
    {
        return false;
    }
    double a, b, c, d, tx, ty;
    graphics.GetTransform().Get(&a, &b, &c, &d, &tx, &ty);
    if (b != 0 || c != 0 || !(a > 0) || !(d > 0))
    {
        return false;
    }
    if (a != scaleX || d != scaleY)
    {
        entries.clear();
        scaleX = a;
        scaleY = d;
    }

    // Each edge rounded on its own, so that pictures that meet or overlap in the world still
    // meet or overlap on the screen.
    double left = std::round(a * x + tx);
    double top = std::round(d * y + ty);
    int deviceWidth = static_cast<int>(std::round(a * (x + width) + tx) - left);
    int deviceHeight = static_cast<int>(std::round(d * (y + height) + ty) - top);
    if (deviceWidth <= 0 || deviceHeight <= 0)
    {
        return true;
    }

    const auto& bitmap = CopyOf(graphics, picture, deviceWidth, deviceHeight);
    graphics.PushState();
    graphics.SetTransform(graphics.CreateMatrix());
    auto quality = graphics.GetInterpolationQuality();
    graphics.SetInterpolationQuality(wxINTERPOLATION_NONE);
    graphics.DrawBitmap(bitmap, left, top, deviceWidth, deviceHeight);
    graphics.SetInterpolationQuality(quality);
    graphics.PopState();
    return true;
}

const wxGraphicsBitmap& ScaledPictures::CopyOf(wxGraphicsContext& graphics,
                                               const std::shared_ptr<wxImage>& picture, int width,
                                               int height)
{
    auto& entry = entries[picture.get()];
    if (entry.picture.lock() != picture)
    {
        entry = Entry{picture, {}};
    }
    for (const auto& copy : entry.copies)
    {
        if (copy.width == width && copy.height == height)
        {
            return copy.bitmap;
        }
    }
    // Shrinking averages the pixels each new one covers, as the scaled context does.
    bool shrinking = width < picture->GetWidth() || height < picture->GetHeight();
    auto quality = shrinking ? wxIMAGE_QUALITY_BOX_AVERAGE : wxIMAGE_QUALITY_BILINEAR;
    auto scaled = picture->Scale(width, height, quality);
    DropOpaqueAlpha(scaled);
    entry.copies.push_back({width, height, graphics.CreateBitmapFromImage(scaled)});
    made++;
    return entry.copies.back().bitmap;
}

void ScaledPictures::Prune()
{
    for (auto i = entries.begin(); i != entries.end();)
    {
        i = i->second.picture.expired() ? entries.erase(i) : std::next(i);
    }
}
