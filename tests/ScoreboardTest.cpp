/*
 * Checks how the scoreboard formats its time and money texts, and where Draw puts the two texts on
 * a 1500 by 300 canvas. Each text is found by its blue pixels, in its own band of columns.
 */
#include "TestPictures.h"

#include "game/Scoreboard.h"

#include <gtest/gtest.h>

namespace
{
TEST(ScoreboardText, TimeIsMinutesAndSeconds)
{
    // Minutes have at least two digits and no upper limit, so 86399 seconds give 1439 minutes and
    // 59 seconds, "1439:59", not hours.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},    {9, "00:09"},     {10, "00:10"},   {59, "00:59"},
        {60, "01:00"},   {61, "01:01"},    {599, "09:59"},  {600, "10:00"},
        {3599, "59:59"}, {6000, "100:00"}, {3600, "60:00"}, {86399, "1439:59"},
    };
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(Scoreboard::TimeText(seconds), text) << seconds;
    }
}

TEST(ScoreboardText, MoneyIsDollarsWithoutGrouping)
{
    EXPECT_EQ(Scoreboard::MoneyText(0), "$0");
    // Money has no grouping, and a negative amount keeps its sign after the dollar sign.
    EXPECT_EQ(Scoreboard::MoneyText(1234), "$1234");
    EXPECT_EQ(Scoreboard::MoneyText(-5), "$-5");
    EXPECT_EQ(Scoreboard::MoneyText(2147483647), "$2147483647");
}

/// The box around every pixel of the texts' blue.
wxRect BlueBounds(const wxImage& image, int fromX, int toX)
{
    // The box starts empty, the first matching pixel sets it to one pixel, and each later match
    // widens it by union.
    wxRect bounds;
    for (int y = 0; y < image.GetHeight(); y++)
    {
        for (int x = fromX; x < toX; x++)
        {
            // Only a strong blue with little red or green counts, so the white background and
            // anti-aliased edges stay out.
            if (image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) > 200)
            {
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
            }
        }
    }
    return bounds;
}

TEST(ScoreboardDraw, TimeAndMoneyStandAtTheirPlaces)
{
    Scoreboard board;
    board.seconds = 75;
    board.money = 1234;
    Canvas canvas(1500, 300);
    board.Draw(canvas.Graphics());
    const auto& picture = canvas.Finish();

    // The columns are split at x = 1100, with the time on the left and the money on the right. toX
    // is exclusive, so no column is counted twice.
    auto time = BlueBounds(picture, 0, 1100);
    auto money = BlueBounds(picture, 1100, 1500);
    ASSERT_FALSE(time.IsEmpty());
    ASSERT_FALSE(money.IsEmpty());
    // Each text's top-left corner is its place; glyphs sit a little inside that corner.
    EXPECT_GE(time.GetLeft(), 80);
    EXPECT_LT(time.GetLeft(), 100);
    EXPECT_GE(time.GetTop(), 40);
    EXPECT_LT(time.GetTop(), 80);
    EXPECT_GE(money.GetLeft(), 1180);
    EXPECT_LT(money.GetLeft(), 1200);
    EXPECT_GE(money.GetTop(), 30);
    // Five characters of a 60 point font, and "$1234" as many.
    EXPECT_GT(time.GetWidth(), 150);
    EXPECT_GT(money.GetWidth(), 150);
}
} // namespace
