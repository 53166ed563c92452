/*
 * Caches copies of pictures made at device resolution, keyed by picture address and size, and
 * draws them with an identity transform at rounded device positions. Draw checks the context's
 * transform and asks CopyOf for a copy at the rounded size. CopyOf scales the picture once and
 * splits it into visible parts through Pieces, which uses Runs to group the columns of each band
 * of rows. A change of the context's scale drops every copy, and Prune removes entries whose
 * picture has been released.
 */
#include "game/ScaledPictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
/// The runs of columns that show something, from start to end (exclusive), along a band of
/// rows; a gap stays inside a run while reading its pixels costs less than one more draw.
std::vector<std::pair<int, int>> Runs(const std::vector<char>& shows, int rows, int drawCost)
{
    std::vector<std::pair<int, int>> runs;
    const int width = static_cast<int>(shows.size());
    int x = 0;
    while (x < width)
    {
        if (!shows[x])
        {
            x++;
            continue;
        }
        const int start = x;
        int end = x;
        while (x < width)
        {
            if (shows[x])
            {
                // end follows x past each showing column, so a run that is broken off ends at its
                // last showing column, not inside the gap.
                end = ++x;
                continue;
            }
            int gap = x;
            while (gap < width && !shows[gap])
            {
                gap++;
            }
            // A gap that reaches the right edge is never kept; any other gap is kept only while
            // its width times rows is under drawCost. With 16 rows and a cost of 2048, a gap of
            // 127 columns (2032 pixels) joins two runs, but one of 128 columns (2048 pixels)
            // splits them.
            if (gap == width || static_cast<int64_t>(gap - x) * rows >= drawCost)
            {
                break;
            }
            x = gap;
        }
        runs.emplace_back(start, end);
    }
    return runs;
}
} // namespace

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
        // One translucent pixel is enough to keep the channel.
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
    // Only positive scaling plus translation maps a rectangle onto an axis-aligned device
    // rectangle; rotation, shear or flipping goes back to the caller.
    if (b != 0 || c != 0 || !(a > 0) || !(d > 0))
    {
        return false;
    }
    // Copies are bitmaps of exact device size, so any change of scale makes every one of them
    // stale.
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
    // For example, with a = 1.5, tx = 0, x = 1 and width 1, left rounds 1.5 to 2 and the right
    // edge 3 stays 3, giving a device width of 1.
    int deviceWidth = static_cast<int>(std::round(a * (x + width) + tx) - left);
    int deviceHeight = static_cast<int>(std::round(d * (y + height) + ty) - top);
    if (deviceWidth <= 0 || deviceHeight <= 0)
    {
        // There is nothing to show below a whole device pixel, yet true is returned so that the
        // caller does not draw the picture through the context either.
        return true;
    }

    const auto& copy = CopyOf(graphics, picture, deviceWidth, deviceHeight);
    double surfaceWidth = 0;
    double surfaceHeight = 0;
    graphics.GetSize(&surfaceWidth, &surfaceHeight);
    // A context that reports no size draws every part without culling.
    bool sized = surfaceWidth > 0 && surfaceHeight > 0;
    graphics.PushState();
    // With the identity matrix, left and top are device pixels, and no interpolation keeps the
    // copy's pixels as they are at whole-pixel positions.
    graphics.SetTransform(graphics.CreateMatrix());
    auto quality = graphics.GetInterpolationQuality();
    graphics.SetInterpolationQuality(wxINTERPOLATION_NONE);
    for (const auto& part : copy.parts)
    {
        double partLeft = left + part.place.x;
        double partTop = top + part.place.y;
        if (sized && (partLeft >= surfaceWidth || partTop >= surfaceHeight ||
                      partLeft + part.place.width <= 0 || partTop + part.place.height <= 0))
        {
            continue;
        }
        graphics.DrawBitmap(part.bitmap, partLeft, partTop, part.place.width, part.place.height);
    }
    graphics.SetInterpolationQuality(quality);
    graphics.PopState();
    return true;
}

const ScaledPictures::Copy& ScaledPictures::CopyOf(wxGraphicsContext& graphics,
                                                   const std::shared_ptr<wxImage>& picture,
                                                   int width, int height)
{
    // Entries are keyed by address. A released picture's address can be reused, so the weak
    // pointer check resets an entry that belongs to a dead picture.
    auto& entry = entries[picture.get()];
    if (entry.picture.lock() != picture)
    {
        entry = Entry{picture, {}};
    }
    // This is a linear search over one copy per size asked for since the last change of scale.
    for (const auto& copy : entry.copies)
    {
        if (copy.width == width && copy.height == height)
        {
            return copy;
        }
    }
    // Shrinking averages the pixels each new one covers, as the scaled context does.
    bool shrinking = width < picture->GetWidth() || height < picture->GetHeight();
    auto quality = shrinking ? wxIMAGE_QUALITY_BOX_AVERAGE : wxIMAGE_QUALITY_BILINEAR;
    auto scaled = picture->Scale(width, height, quality);
    DropOpaqueAlpha(scaled);
    Copy copy{width, height, {}};
    for (const auto& piece : Pieces(scaled))
    {
        copy.parts.push_back({piece.place, graphics.CreateBitmapFromImage(piece.picture)});
    }
    entry.copies.push_back(std::move(copy));
    made++;
    // The reference stays valid until another copy is pushed for this picture or the entries are
    // cleared or pruned; Draw finishes with it before any of these.
    return entry.copies.back();
}

std::vector<ScaledPictures::Piece> ScaledPictures::Pieces(const wxImage& picture)
{
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
    {
        return {};
    }
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    if (!picture.HasAlpha())
    {
        return {{wxRect(0, 0, width, height), picture}};
    }

    // Each band of rows is cut into runs of columns that show something, keeping in the gaps
    // that cost less than a draw; a run that repeats one of the band above makes that part
    // taller instead (the trunk of a tree is one part, not one per band).
    const unsigned char* alpha = picture.GetAlpha();
    std::vector<wxRect> finished;
    std::vector<wxRect> growing;
    std::vector<char> shows(static_cast<size_t>(width));
    for (int top = 0; top < height; top += BandRows)
    {
        const int rows = std::min(BandRows, height - top);
        std::fill(shows.begin(), shows.end(), 0);
        for (int y = top; y < top + rows; y++)
        {
            const unsigned char* row = alpha + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; x++)
            {
                // A column shows when any row of the band has nonzero alpha there.
                shows[x] |= row[x] != 0;
            }
        }
        std::vector<wxRect> band;
        for (const auto& run : Runs(shows, rows, DrawCostPixels))
        {
            const int start = run.first;
            const int end = run.second;
            // A part grows only when a run matches its columns exactly and the part was continued
            // in the band just above; any other run starts a new part.
            auto above = std::find_if(growing.begin(), growing.end(),
                                      [&](const wxRect& part)
                                      { return part.x == start && part.width == end - start; });
            if (above != growing.end())
            {
                above->height += rows;
                band.push_back(*above);
                growing.erase(above);
            }
            else
            {
                band.emplace_back(start, top, end - start, rows);
            }
        }
        // Parts not continued in this band are finished, and this band's runs become the parts
        // that may grow in the next one.
        finished.insert(finished.end(), growing.begin(), growing.end());
        growing = std::move(band);
    }
    finished.insert(finished.end(), growing.begin(), growing.end());

    // Cut only where the pixels left out pay for the extra draws.
    int64_t kept = 0;
    for (const auto& part : finished)
    {
        kept += static_cast<int64_t>(part.width) * part.height;
    }
    const int64_t whole = static_cast<int64_t>(width) * height;
    // A 100 by 100 picture cut into 3 parts covering 6000 pixels leaves out 4000, which is not
    // more than 2 × 2048 = 4096, so it stays whole. When no pixel shows, finished is empty and no
    // pieces are returned.
    if (!finished.empty() &&
        whole - kept <= static_cast<int64_t>(finished.size() - 1) * DrawCostPixels)
    {
        return {{wxRect(0, 0, width, height), picture}};
    }
    std::vector<Piece> pieces;
    for (const auto& part : finished)
    {
        auto piece = picture.GetSubImage(part);
        // A part can be opaque all over even when the picture is not; without its alpha it is
        // copied rather than blended.
        DropOpaqueAlpha(piece);
        pieces.push_back({part, std::move(piece)});
    }
    return pieces;
}

void ScaledPictures::Prune()
{
    for (auto i = entries.begin(); i != entries.end();)
    {
        // erase returns the next iterator, which keeps the walk valid while entries are removed.
        i = i->second.picture.expired() ? entries.erase(i) : std::next(i);
    }
}
