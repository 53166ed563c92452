#include "TestPictures.h"

Canvas::Canvas(int width, int height) : image(width, height)
{
    image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    graphics.reset(wxGraphicsContext::Create(image));
}

const wxImage& Canvas::Finish()
{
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
