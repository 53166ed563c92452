#pragma once

#include "common/Vector.h"

#include <cstdint>
#include <memory>
#include <utility>

#include <wx/graphics.h>
#include <wx/image.h>

class Game;
class ItemVisitor;
class wxXmlNode;

/// Everything placed in a level, and the player: a picture centred on a position, a box for
/// touch tests, and the entry point for the collision visitors.
class Item
{
public:
    explicit Item(Game* game);
    virtual ~Item();

    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    virtual void Draw(std::shared_ptr<wxGraphicsContext> graphics);
    virtual void XmlLoad(wxXmlNode* node);
    virtual double GetWidth();
    virtual double GetHeight();
    virtual void Update(double elapsed);
    virtual bool CollisionTest(Item* other);
    virtual void Accept(ItemVisitor* visitor);

    /// The stretch of X the item can draw into or be touched in. Items never move sideways, so
    /// the world takes these once to find the items near the player and in the window.
    virtual std::pair<double, double> Span();
    /// Whether the item must be drawn in every frame even where no one sees it: the effects of
    /// collected things advance at every draw.
    virtual bool DrawsWhenUnseen() { return false; }
    /// Whether Update does anything: the world steps only the items that move, so that a long
    /// level's still items cost nothing per frame. An item that overrides Update says yes.
    virtual bool Moves() { return false; }

    Game* GetGame() const { return game; }

    const Vector& GetPosition() const { return position; }
    void SetPosition(const Vector& value) { position = value; }

    const Vector& GetVelocity() const { return velocity; }
    void SetVelocity(const Vector& value) { velocity = value; }

    const std::shared_ptr<wxImage>& GetImage() const { return image; }

    /// The part of the context's user space that reaches its surface: a picture wholly outside
    /// it cannot change a pixel, so the tiling items skip it and their work per frame stays
    /// bounded by the window, whatever sizes a level file gives them.
    static wxRect2DDouble VisibleArea(wxGraphicsContext& graphics);

protected:
    void SetImage(std::shared_ptr<wxImage> value) { image = std::move(value); }

    /// Draws a picture centred on a point by the placement rule every item shares: the corner is
    /// the point less the picture's integer half size, truncated toward zero, and the picture is
    /// stretched one pixel wider than itself so that neighbouring pictures leave no seam.
    void DrawCentred(wxGraphicsContext& graphics, const std::shared_ptr<wxImage>& picture,
                     wxGraphicsBitmap& pictureBitmap, const Vector& centre);

    /// Draws a picture over a rectangle of the world, unless it lies wholly outside the visible
    /// area. pictureBitmap keeps the picture's graphics bitmap from one frame to the next.
    void DrawPicture(wxGraphicsContext& graphics, const wxRect2DDouble& visible,
                     const std::shared_ptr<wxImage>& picture, wxGraphicsBitmap& pictureBitmap,
                     double x, double y, double width, double height);

    /// The item's own graphics bitmap, for drawing its own picture.
    wxGraphicsBitmap& OwnBitmap() { return bitmap; }

    /// The first and last of count tiles, laid from start every step along one axis, that can
    /// reach the span from visibleFrom to visibleTo; first > last when none can.
    static std::pair<int64_t, int64_t> TilesInView(double visibleFrom, double visibleTo,
                                                   double start, int64_t step, int64_t count);

    /// The graphics bitmap of a picture, made at the first draw and kept for every later frame.
    static const wxGraphicsBitmap& BitmapOf(wxGraphicsBitmap& bitmap, wxGraphicsContext& graphics,
                                            const wxImage& picture);

private:
    /// The world this item belongs to; not owned.
    Game* game;

    /// Only the player moves by this (virtual pixels per second).
    Vector velocity{0, -800};

    std::shared_ptr<wxImage> image;
    wxGraphicsBitmap bitmap;

    /// Centre of the picture and of the touch box (virtual pixels).
    Vector position;
};
