#pragma once

#include <map>
#include <memory>
#include <vector>

#include <wx/graphics.h>
#include <wx/image.h>

/// Drops the alpha channel of a picture that is opaque all over: drawing it then copies pixels
/// instead of blending them, and looks the same.
void DropOpaqueAlpha(wxImage& picture);

/// Pictures made once at the size the window shows them, and drawn without scaling at whole
/// device pixels. Drawing a picture through a scaled context resamples it on every frame, which
/// for a window full of pictures costs most of a frame; a copy made at the window's scale costs
/// that once. The picture seen is the same, but for resampling at its edges.
class ScaledPictures
{
public:
    /// Draws a picture over a rectangle of the context's user space, when the context only
    /// scales and moves. False when it cannot (the caller then draws through the context).
    bool Draw(wxGraphicsContext& graphics, const std::shared_ptr<wxImage>& picture, double x,
              double y, double width, double height);

    /// Off: every picture is drawn through the scaled context.
    void SetEnabled(bool value) { enabled = value; }

    /// Forgets the copies of pictures nobody holds any more.
    void Prune();

    /// How many copies have been made so far.
    size_t CopiesMade() const { return made; }

    /// A part of a picture, placed by its offset from the picture's corner.
    struct Piece
    {
        wxRect place;
        wxImage picture;
    };

    /// The parts of a picture that hold visible pixels, each as small as it is worth being:
    /// drawing reads every pixel of what it draws, transparent or not, so a big picture that is
    /// mostly see-through (a wood of trunks and sky) costs far less drawn as the parts that show.
    /// A part costs a draw of its own, so gaps cheaper to read than a draw stay in; a part that
    /// is opaque all over has no alpha. An opaque or small picture is one part, itself; a wholly
    /// transparent one has none.
    static std::vector<Piece> Pieces(const wxImage& picture);

    /// Rows of a picture looked at together when it is cut into parts.
    static constexpr int BandRows = 16;
    /// What one more draw costs, in pixels read and blended instead.
    static constexpr int DrawCostPixels = 2048;

private:
    struct Part
    {
        wxRect place;
        wxGraphicsBitmap bitmap;
    };
    struct Copy
    {
        int width;
        int height;
        std::vector<Part> parts;
    };
    struct Entry
    {
        /// Tells a picture still alive from a new one that took its address.
        std::weak_ptr<wxImage> picture;
        std::vector<Copy> copies;
    };

    const Copy& CopyOf(wxGraphicsContext& graphics, const std::shared_ptr<wxImage>& picture,
                       int width, int height);

    bool enabled = true;
    size_t made = 0;
    /// The scale the copies were made for; a new scale makes them anew.
    double scaleX = 0;
    double scaleY = 0;
    std::map<const wxImage*, Entry> entries;
};
