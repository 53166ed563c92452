#pragma once

#include <memory>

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
