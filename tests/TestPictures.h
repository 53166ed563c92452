#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include <wx/graphics.h>
#include <wx/image.h>

/// An offscreen picture the size of a window's client area, with a graphics context drawing
/// into it. The drawing reaches the image when the canvas lets go of the context.
class Canvas
{
public:
    Canvas(int width, int height);

    std::shared_ptr<wxGraphicsContext> Graphics() const { return graphics; }
    /// Ends the drawing and gives the picture.
    const wxImage& Finish();

private:
    wxImage image;
    std::shared_ptr<wxGraphicsContext> graphics;
};

/// A picture of one colour, made in the test.
wxImage SolidPicture(int width, int height, unsigned char red, unsigned char green,
                     unsigned char blue);

/// A stretch of one colour along a row or column of a picture: 'w' white, 'r', 'g' or 'b' for
/// a pixel where that channel clearly leads, 'k' black, '?' anything else.
struct Run
{
    char colour;
    int from;
    int to;

    bool operator==(const Run& other) const
    {
        return colour == other.colour && from == other.from && to == other.to;
    }
};

std::ostream& operator<<(std::ostream& out, const Run& run);

/// The runs of colour along row y, from x = from to x = to inclusive, with `offset` added to
/// their ends (to speak in the drawing's own coordinates).
std::vector<Run> RowRuns(const wxImage& image, int y, int from, int to, int offset = 0);
/// The same down column x.
std::vector<Run> ColumnRuns(const wxImage& image, int x, int from, int to, int offset = 0);
