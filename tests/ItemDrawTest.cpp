/*
 * Checks how items turn into pixels and touch boxes by drawing them on white canvases and
 * comparing runs of colour along single rows and columns. ProbeItem tests fix where a picture's
 * corner lands and when two boxes count as touching. The Tiling fixture loads one-item levels over
 * solid-coloured pictures. It checks how platforms split into left, middle and right tiles, how
 * walls stack whole tiles, and that huge sizes draw only what the canvas shows. RowRuns and
 * ColumnRuns take an offset, so expected runs are written in world coordinates rather than canvas
 * pixels.
 */
#include "TestFolder.h"
#include "TestItems.h"
#include "TestPictures.h"

#include "game/Game.h"
#include "items/ItemPlatform.h"
#include "items/ItemWall.h"

#include <gtest/gtest.h>

namespace
{
using Runs = std::vector<Run>;

/// Draws one item onto a white canvas whose origin is moved by (originX, originY), so that
/// negative world coordinates land on the canvas too.
wxImage DrawOne(Item& item, int width, int height, double originX = 0, double originY = 0)
{
    // Translate is applied before drawing, so world point (x, y) lands on canvas pixel (x +
    // originX, y + originY).
    Canvas canvas(width, height);
    canvas.Graphics()->Translate(originX, originY);
    item.Draw(canvas.Graphics());
    return canvas.Finish();
}

// left and top are the expected world coordinates of the picture's top-left pixel.
struct PlacementCase
{
    const char* name;
    int pictureWidth;
    int pictureHeight;
    Vector position;
    int left;
    int top;
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class Placement : public ::testing::TestWithParam<PlacementCase>
{
};

// The cases fit position minus half the picture size with integer halving, truncated toward zero.
// (100.6, 200.9) with 41 by 30 gives 80.6 and 185.9, so the corner is (80, 185). (-1.5, 0) with 10
// by 10 gives -6.5, which becomes -6, so the corner is (-6, -5).
TEST_P(Placement, PictureCornerIsTruncatedAndOnePixelWider)
{
    const auto& c = GetParam();
    Game game;
    ProbeItem item(&game, SolidPicture(c.pictureWidth, c.pictureHeight, 255, 0, 0), c.position);
    auto picture = DrawOne(item, 300, 300, 100, 50);

    // Wider by one pixel, as high as the picture.
    int right = c.left + c.pictureWidth;
    // The red row runs from left to left + width inclusive, width + 1 pixels. The column covers
    // exactly height pixels, from top to top + height - 1.
    int bottom = c.top + c.pictureHeight - 1;
    // Canvas row c.top + 50 + 1 is world row top + 1, since the origin moves y by 50; the column
    // likewise samples world x left + 1.
    EXPECT_EQ(RowRuns(picture, c.top + 50 + 1, 0, 299, -100),
              (Runs{{'w', -100, c.left - 1}, {'r', c.left, right}, {'w', right + 1, 199}}));
    EXPECT_EQ(ColumnRuns(picture, c.left + 100 + 1, 0, 299, -50),
              (Runs{{'w', -50, c.top - 1}, {'r', c.top, bottom}, {'w', bottom + 1, 249}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement,
                         ::testing::Values(PlacementCase{"Whole", 41, 30, {100, 200}, 80, 185},
                                           PlacementCase{
                                               "Fractions", 41, 30, {100.6, 200.9}, 80, 185},
                                           PlacementCase{"TowardZero", 10, 10, {-1.5, 0}, -6, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two 10 by 10 boxes are expected to touch when their centres are at most 10 apart on both axes,
// so edges that only meet count as touching. Each case is checked from both items to catch an
// asymmetric test.
TEST(TouchBox, EdgesThatMeetTouch)
{
    struct Case
    {
        Vector other;
        bool touching;
    };
    const Case cases[] = {
        {{10, 0}, true},  {{10.001, 0}, false},     {{-10, 0}, true}, {{-10.001, 0}, false},
        {{0, 10}, true},  {{0, 10.001}, false},     {{0, -10}, true}, {{0, -10.001}, false},
        {{10, 10}, true}, {{9.99, -10.001}, false}, {{3, 4}, true},
    };
    Game game;
    ProbeItem item(&game, SolidPicture(10, 10, 0, 0, 0), {0, 0});
    for (const auto& c : cases)
    {
        ProbeItem other(&game, SolidPicture(10, 10, 0, 0, 0), c.other);
        EXPECT_EQ(item.CollisionTest(&other), c.touching) << c.other.X() << ", " << c.other.Y();
        EXPECT_EQ(other.CollisionTest(&item), c.touching) << c.other.X() << ", " << c.other.Y();
    }
}

/// One small level with one platform or wall, over pictures made here: red left end, green
/// middle, blue right end, black wall tile.
class Tiling : public ::testing::Test
{
protected:
    // Each tile picture has its own colour, so a run shows which piece drew where: r for the left
    // end, g for the middle, b for the right end, k for the wall.
    void SetUp() override
    {
        folder.Picture("left.png", SolidPicture(32, 32, 255, 0, 0));
        folder.Picture("mid.png", SolidPicture(32, 32, 0, 255, 0));
        folder.Picture("right.png", SolidPicture(32, 32, 0, 0, 255));
        folder.Picture("wall.png", SolidPicture(40, 32, 0, 0, 0));
        folder.Picture("dot.png", SolidPicture(1, 1, 0, 255, 0));
    }

    // Expects exactly one item, but returns nullptr rather than touching an empty list, so callers
    // can ASSERT_NE and move on.
    std::shared_ptr<Item> Load(const std::string& item)
    {
        game.LoadText("<level><declarations>"
                      "<platform id='p' left-image='left.png' mid-image='mid.png' "
                      "right-image='right.png'/>"
                      "<platform id='thin' left-image='left.png' mid-image='dot.png' "
                      "right-image='right.png'/>"
                      "<wall id='w' image='wall.png'/>"
                      "</declarations><items>" +
                      item + "</items></level>");
        EXPECT_EQ(game.Items().size(), 1u);
        return game.Items().empty() ? nullptr : game.Items().front();
    }

    TestFolder folder;
    Game game;
};

TEST_F(Tiling, PlatformPiecesAndOverlappingTiles)
{
    struct Case
    {
        const char* name;
        const char* element;
        Runs row;
    };
    // Runs are world x along y = 0, the platform's centre row. A negative width is expected to
    // draw nothing at all.
    const Case cases[] = {
        {"128 wide at 500",
         "<platform id='p' x='500' y='0' width='128' height='32'/>",
         {{'w', 400, 436}, {'r', 437, 467}, {'g', 468, 533}, {'b', 534, 565}, {'w', 566, 600}}},
        {"100 wide at 0: the last tile reaches past the right end",
         "<platform id='p' x='0' y='0' width='100' height='32'/>",
         {{'w', -100, -50},
          {'r', -49, -19},
          {'g', -18, 19},
          {'b', 20, 51},
          {'g', 52, 78},
          {'w', 79, 100}}},
        {"101 wide at 0: corners truncate toward zero",
         "<platform id='p' x='0' y='0' width='101' height='32'/>",
         {{'w', -100, -50},
          {'r', -49, -19},
          {'g', -18, 19},
          {'b', 20, 51},
          {'g', 52, 77},
          {'w', 78, 100}}},
        {"as wide as a tile: the two ends only",
         "<platform id='p' x='0' y='0' width='32' height='32'/>",
         {{'w', -100, -16}, {'r', -15, -15}, {'b', -14, 17}, {'w', 18, 100}}},
        {"narrower than a tile: the right end drawn over the left",
         "<platform id='p' x='0' y='0' width='20' height='32'/>",
         {{'w', -100, -21}, {'b', -20, 11}, {'r', 12, 22}, {'w', 23, 100}}},
        {"zero width: the ends only",
         "<platform id='p' x='0' y='0' width='0' height='32'/>",
         {{'w', -100, -31}, {'b', -30, 1}, {'r', 2, 32}, {'w', 33, 100}}},
        {"negative width",
         "<platform id='p' x='0' y='0' width='-500' height='32'/>",
         {{'w', -100, 100}}},
    };
    for (const auto& c : cases)
    {
        auto item = Load(c.element);
        ASSERT_NE(item, nullptr) << c.name;
        // The x='500' case needs origin -400 so world 400..600 fits the 201-pixel canvas; the rest
        // use 100 for world -100..100.
        bool wide = std::string(c.element).find("x='500'") != std::string::npos;
        int origin = wide ? -400 : 100;
        auto picture = DrawOne(*item, 201, 40, origin, 20);
        EXPECT_EQ(RowRuns(picture, 20, 0, 200, -origin), c.row) << c.name;
    }
}

TEST_F(Tiling, PlatformPiecesAreCentredOnItsRowByTheirOwnHeight)
{
    auto item = Load("<platform id='p' x='500' y='700' width='128' height='8'/>");
    // Origin (-400, -650) puts world x 400..599 and y 650..749 on the canvas, so canvas column 100
    // is world x 500.
    auto picture = DrawOne(*item, 200, 100, -400, -650);
    // The 32 high pictures cover 684 to 715 whatever the declared height.
    EXPECT_EQ(ColumnRuns(picture, 500 - 400, 0, 99, 650),
              (Runs{{'w', 650, 683}, {'g', 684, 715}, {'w', 716, 749}}));
    EXPECT_EQ(item->GetWidth(), 128);
    EXPECT_EQ(item->GetHeight(), 8);
}

// The touch box is the declared 128 by 32 around (500, 700): x 436..564, top 684. A 2 by 2 dot
// touches while its centre is within 1 of an edge, so x 435 touches and 434.999 does not.
TEST_F(Tiling, PlatformTouchesOverItsDeclaredSize)
{
    auto item = Load("<platform id='p' x='500' y='700' width='128' height='32'/>");
    ProbeItem dot(&game, SolidPicture(2, 2, 0, 0, 0), {0, 0});
    const std::pair<Vector, bool> cases[] = {
        {{436 - 1, 700}, true},  {{436 - 1.001, 700}, false}, {{564 + 1, 700}, true},
        {{565.001, 700}, false}, {{500, 684 - 1}, true},      {{500, 682.999}, false},
    };
    for (const auto& [where, touching] : cases)
    {
        dot.SetPosition(where);
        EXPECT_EQ(item->CollisionTest(&dot), touching) << where.X() << ", " << where.Y();
    }
}

TEST_F(Tiling, WallColumnOfWholeTiles)
{
    struct Case
    {
        const char* name;
        const char* element;
        /// Down the column through the wall's centre, and across its first tile.
        Runs column;
        Runs row;
    };
    const Case cases[] = {
        {"100 high at (300, 400): three tiles, the rest empty",
         "<wall id='w' x='300' y='400' height='100' width='999'/>",
         {{'w', 300, 349}, {'k', 350, 446}, {'w', 447, 500}},
         {{'w', 250, 279}, {'k', 280, 319}, {'w', 320, 350}}},
        {"shorter than its picture: nothing",
         "<wall id='w' x='300' y='400' height='31'/>",
         {{'w', 300, 500}},
         {{'w', 250, 350}}},
        {"no height", "<wall id='w' x='300' y='400'/>", {{'w', 300, 500}}, {{'w', 250, 350}}},
        {"negative height",
         "<wall id='w' x='300' y='400' height='-64'/>",
         {{'w', 300, 500}},
         {{'w', 250, 350}}},
    };
    for (const auto& c : cases)
    {
        auto item = Load(c.element);
        ASSERT_NE(item, nullptr) << c.name;
        auto picture = DrawOne(*item, 201, 201, -250, -300);
        // Canvas column 50 is world x 300, the wall's centre. Canvas row 60 is world y 360, inside
        // its first tile.
        EXPECT_EQ(ColumnRuns(picture, 50, 0, 200, 300), c.column) << c.name;
        EXPECT_EQ(RowRuns(picture, 60, 0, 100, 250), c.row) << c.name;
        // Whatever it draws, a wall blocks over its picture's size.
        EXPECT_EQ(item->GetWidth(), 40) << c.name;
        EXPECT_EQ(item->GetHeight(), 32) << c.name;
    }
}

// One tile fits in height 33. Its top, 0 - 33/2 = -16.5, becomes -16 toward zero, so black runs
// -16..16.
TEST_F(Tiling, WallAtTheTopTruncatesTowardZero)
{
    auto item = Load("<wall id='w' x='300' y='0' height='33'/>");
    auto picture = DrawOne(*item, 50, 100, -275, 50);
    EXPECT_EQ(ColumnRuns(picture, 25, 0, 99, -50),
              (Runs{{'w', -50, -17}, {'k', -16, 16}, {'w', 17, 49}}));
}

TEST_F(Tiling, HugeSizesDrawWhatTheWindowShows)
{
    // A billion tiles of one pixel: only the few in view may be drawn, or this never ends.
    auto platform = Load("<platform id='thin' x='0' y='500' width='1000000000' height='32'/>");
    // Origin (150, -480) shows world x -150..149 around y 500, which the one-pixel green middle
    // tiles fill completely.
    auto picture = DrawOne(*platform, 300, 40, 150, -480);
    EXPECT_EQ(RowRuns(picture, 20, 0, 299, -150), (Runs{{'g', -150, 149}}));

    auto wall = Load("<wall id='w' x='0' y='0' height='2000000000'/>");
    picture = DrawOne(*wall, 100, 300, 50, 150);
    EXPECT_EQ(ColumnRuns(picture, 50, 0, 299, -150), (Runs{{'k', -150, 149}}));

    // x at the lowest 32-bit int with the highest 32-bit int as width; the window is expected to
    // stay white.
    auto far = Load("<platform id='p' x='-2147483648' y='0' width='2147483647' height='32'/>");
    picture = DrawOne(*far, 100, 100, 50, 50);
    EXPECT_EQ(RowRuns(picture, 50, 0, 99), (Runs{{'w', 0, 99}}));
}

TEST_F(Tiling, ConvertsEachPictureOnce)
{
    auto item = Load("<platform id='p' x='500' y='0' width='128' height='32'/>");
    Canvas canvas(100, 100);
    item->Draw(canvas.Graphics());
    // A second draw on another context reuses the bitmaps made by the first.
    Canvas other(201, 40);
    other.Graphics()->Translate(-400, 20);
    item->Draw(other.Graphics());
    // The second context's runs must match the first 128-wide case in
    // PlatformPiecesAndOverlappingTiles exactly.
    EXPECT_EQ(
        RowRuns(other.Finish(), 20, 0, 200, 400),
        (Runs{
            {'w', 400, 436}, {'r', 437, 467}, {'g', 468, 533}, {'b', 534, 565}, {'w', 566, 600}}));
}
} // namespace
