/*
 * Implements the test drawing helpers: a white Canvas drawn through a graphics context on its
 * image, pictures of one colour, and the breaking of a row or column into runs of classified
 * colour.
 */
#include "TestPictures.h"

Canvas::Canvas(int width, int height) : image(width, height)
{
    image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    graphics.reset(wxGraphicsContext::Create(image));
}

const wxImage& Canvas::Finish()
{
    // Dropping the canvas's share of the context ends the drawing, so the image holds it only
    // after this. A copy still held from Graphics keeps the context alive.
    graphics.reset();
    return image;
}

wxImage SolidPicture(int width, int height, unsigned char red, unsigned char green,
                     unsigned char blue)
{
    wxImage picture(width, height);
    picture.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    return picture;
}

namespace
{
// The tests run in order, so white and black win over a leading channel. For example, (150, 100,
// 100) is 'r', while (250, 250, 250) is 'w'.
char Classify(const wxImage& image, int x, int y)
{
    int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
    if (r > 200 && g > 200 && b > 200)
    {
        return 'w';
    }
    if (r < 60 && g < 60 && b < 60)
    {
        return 'k';
    }
    if (r > 127 && g < 128 && b < 128)
    {
        return 'r';
    }
    if (g > 127 && r < 128 && b < 128)
    {
        return 'g';
    }
    if (b > 127 && r < 128 && g < 128)
    {
        return 'b';
    }
    return '?';
}

// Neighbouring pixels of one class merge into one run, and both ends are inclusive. For example,
// with offset 10 and classes w, w, k at i = 3 to 5, the runs are w[13..14] and k[15..15]. An empty
// range gives no runs.
std::vector<Run> Runs(const wxImage& image, bool alongRow, int fixed, int from, int to, int offset)
{
    std::vector<Run> runs;
    for (int i = from; i <= to; i++)
    {
        char colour = alongRow ? Classify(image, i, fixed) : Classify(image, fixed, i);
        if (!runs.empty() && runs.back().colour == colour)
        {
            runs.back().to = i + offset;
        }
        else
        {
            runs.push_back({colour, i + offset, i + offset});
        }
    }
    return runs;
}
} // namespace

std::ostream& operator<<(std::ostream& out, const Run& run)
{
    return out << run.colour << "[" << run.from << ".." << run.to << "]";
}

std::vector<Run> RowRuns(const wxImage& image, int y, int from, int to, int offset)
{
    return Runs(image, true, y, from, to, offset);
}

std::vector<Run> ColumnRuns(const wxImage& image, int x, int from, int to, int offset)
{
    return Runs(image, false, x, from, to, offset);
}
