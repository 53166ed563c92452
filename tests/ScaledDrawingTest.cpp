#include "TestPictures.h"

#include "game/GamePlay.h"
#include "game/ScaledPictures.h"
#include "player/BrambleKobold.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace
{
/// The first frames of a shipped level, drawn either from pictures made at the window's scale
/// or with every picture through the scaled context, as the game once drew them.
std::vector<wxImage> FirstFrames(int level, bool scaledCopies)
{
    GamePlay play;
    play.GetPlayer()->Stop();
    play.GetGame().GetScaledPictures().SetEnabled(scaledCopies);
    play.ChooseLevel(std::to_string(level));
    play.KeyDown(WXK_RIGHT);
    std::vector<wxImage> frames;
    long time = 0;
    for (int frame = 0; frame < 28; frame++)
    {
        time += 30;
        Canvas canvas(1000, 753);
        play.Frame(time, canvas.Graphics(), 1000, 753);
        if (frame % 13 == 0)
        {
            frames.push_back(canvas.Finish().Copy());
        }
    }
    return frames;
}

int Difference(const wxImage& a, const wxImage& b, int x, int y)
{
    return std::max({std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                     std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                     std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
}

// The copies are shrunk by averaging and drawn at whole pixels; the scaled context filters
// each frame and may place a picture a fraction of a pixel away. Inside a picture the two agree
// to a few levels; along edges a pixel may differ fully. So: differences large enough to see
// (over 48 of 255) must be rare, and must never fill a 6 by 6 block, which a missing or extra
// picture (the smallest is 32 virtual pixels, 23 on this screen), or one displaced by a dozen
// pixels or more, always would.
constexpr int Visible = 48;
constexpr double RareFraction = 0.02;
constexpr int Block = 6;

/// A picture with alpha, all transparent, with what the test paints on it.
wxImage Transparent(int width, int height)
{
    wxImage picture(width, height);
    picture.InitAlpha();
    std::fill_n(picture.GetAlpha(), static_cast<size_t>(width) * height, 0);
    return picture;
}

void Paint(wxImage& picture, const wxRect& place, unsigned char alpha)
{
    picture.SetRGB(place, 40, 20, 60);
    for (int y = place.GetTop(); y <= place.GetBottom(); y++)
    {
        for (int x = place.GetLeft(); x <= place.GetRight(); x++)
        {
            picture.SetAlpha(x, y, alpha);
        }
    }
}

TEST(ScaledDrawing, PicturesAreCutIntoThePartsThatShow)
{
    // A wood: two opaque trunks, a see-through canopy, one firefly, sky all around.
    auto wood = Transparent(600, 600);
    Paint(wood, {100, 0, 40, 600}, 255);
    Paint(wood, {400, 0, 20, 600}, 255);
    Paint(wood, {0, 0, 600, 50}, 128);
    Paint(wood, {300, 300, 1, 1}, 200);
    auto sprite = Transparent(40, 60);
    Paint(sprite, {5, 5, 30, 50}, 255);
    wxImage opaque(300, 300);

    struct Case
    {
        const char* name;
        wxImage picture;
        size_t fewestParts;
        size_t mostParts;
        /// Most of the picture's area the parts may cover.
        double mostArea;
    };
    const Case cases[] = {
        {"a wood", wood, 4, 12, 0.3},
        {"a small sprite, not worth cutting", sprite, 1, 1, 1.0},
        {"an opaque picture", opaque, 1, 1, 1.0},
        {"a transparent picture", Transparent(500, 500), 0, 0, 0},
        {"no picture", wxImage(), 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        auto parts = ScaledPictures::Pieces(c.picture);
        EXPECT_GE(parts.size(), c.fewestParts) << c.name;
        EXPECT_LE(parts.size(), c.mostParts) << c.name;
        if (!c.picture.IsOk())
        {
            continue;
        }
        // Put together again, the parts give the picture back, each pixel from one part only.
        const int width = c.picture.GetWidth();
        const int height = c.picture.GetHeight();
        auto whole = Transparent(width, height);
        std::vector<int> cover(static_cast<size_t>(width) * height);
        double area = 0;
        for (const auto& part : parts)
        {
            ASSERT_TRUE(wxRect(0, 0, width, height).Contains(part.place)) << c.name;
            ASSERT_EQ(part.picture.GetSize(), part.place.GetSize()) << c.name;
            area += part.place.width * part.place.height;
            bool opaquePart = true;
            for (int y = 0; y < part.place.height; y++)
            {
                for (int x = 0; x < part.place.width; x++)
                {
                    int alpha = part.picture.HasAlpha() ? part.picture.GetAlpha(x, y) : 255;
                    opaquePart = opaquePart && alpha == 255;
                    int wx = part.place.x + x;
                    int wy = part.place.y + y;
                    cover[static_cast<size_t>(wy) * width + wx]++;
                    whole.SetRGB(wx, wy, part.picture.GetRed(x, y), part.picture.GetGreen(x, y),
                                 part.picture.GetBlue(x, y));
                    whole.SetAlpha(wx, wy, static_cast<unsigned char>(alpha));
                }
            }
            EXPECT_EQ(part.picture.HasAlpha(), !opaquePart) << c.name
                                                            << ": alpha kept only "
                                                               "where something shows through";
        }
        EXPECT_LE(area, c.mostArea * width * height) << c.name;
        int wrong = 0;
        for (int y = 0; y < height; y++)
        {
            for (int x = 0; x < width; x++)
            {
                int alpha = c.picture.HasAlpha() ? c.picture.GetAlpha(x, y) : 255;
                int got = cover[static_cast<size_t>(y) * width + x] == 0 ? 0 : whole.GetAlpha(x, y);
                bool same = alpha == got &&
                            (alpha == 0 || (whole.GetRed(x, y) == c.picture.GetRed(x, y) &&
                                            whole.GetGreen(x, y) == c.picture.GetGreen(x, y) &&
                                            whole.GetBlue(x, y) == c.picture.GetBlue(x, y)));
                wrong += !same || cover[static_cast<size_t>(y) * width + x] > 1;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(ScaledDrawing, CopiesAreMadeAgainOnlyWhenTheHeightChanges)
{
    GamePlay play;
    play.GetPlayer()->Stop();
    play.ChooseLevel("1");
    const auto& copies = play.GetGame().GetScaledPictures();
    // Frames at one moment of the game: everything stands where it stood.
    auto frame = [&](int width, int height)
    {
        Canvas canvas(width, height);
        play.Frame(30, canvas.Graphics(), width, height);
        return copies.CopiesMade();
    };
    size_t first = frame(1000, 753);
    EXPECT_GT(first, 0u);
    EXPECT_EQ(frame(1000, 753), first) << "the same picture again: nothing made again";
    EXPECT_EQ(frame(1000, 753), first) << "the same picture again: nothing made again";
    size_t taller = frame(1000, 800);
    EXPECT_GT(taller, first) << "taller: made again for the new scale";
    EXPECT_EQ(frame(1000, 800), taller);
}

struct Comparison
{
    /// The share of pixels that differ visibly.
    double visible;
    /// Blocks whose every pixel differs visibly.
    int solidBlocks;
};

Comparison Compare(const wxImage& a, const wxImage& b)
{
    long visible = 0;
    int solidBlocks = 0;
    for (int by = 0; by + Block <= a.GetHeight(); by += Block)
    {
        for (int bx = 0; bx + Block <= a.GetWidth(); bx += Block)
        {
            int differing = 0;
            for (int y = by; y < by + Block; y++)
            {
                for (int x = bx; x < bx + Block; x++)
                {
                    differing += Difference(a, b, x, y) > Visible;
                }
            }
            visible += differing;
            solidBlocks += differing == Block * Block;
        }
    }
    return {static_cast<double>(visible) / (a.GetWidth() * a.GetHeight()), solidBlocks};
}

TEST(ScaledDrawing, LooksLikeDrawingThroughTheScaledContext)
{
    for (int level = 0; level <= 3; level++)
    {
        auto fast = FirstFrames(level, true);
        auto plain = FirstFrames(level, false);
        ASSERT_EQ(fast.size(), plain.size());
        for (size_t frame = 0; frame < fast.size(); frame++)
        {
            auto comparison = Compare(fast[frame], plain[frame]);
            EXPECT_LT(comparison.visible, RareFraction) << "level " << level << ", frame " << frame;
            EXPECT_EQ(comparison.solidBlocks, 0) << "level " << level << ", frame " << frame;
        }
    }
}

TEST(ScaledDrawing, TheMeasureSeesAMissingOrDisplacedPicture)
{
    // The smallest picture at this scale, drawn, missing, or a dozen pixels away.
    auto frame = [](int left, bool drawn)
    {
        wxImage picture(200, 100);
        picture.SetRGB(wxRect(0, 0, 200, 100), 255, 255, 255);
        if (drawn)
        {
            picture.SetRGB(wxRect(left, 30, 23, 23), 0, 0, 0);
        }
        return picture;
    };
    EXPECT_EQ(Compare(frame(50, true), frame(50, true)).solidBlocks, 0);
    EXPECT_GT(Compare(frame(50, true), frame(62, true)).solidBlocks, 0) << "displaced";
    EXPECT_GT(Compare(frame(50, true), frame(50, false)).solidBlocks, 0) << "missing";
}
} // namespace
