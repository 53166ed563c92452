#pragma once

#include "common/Vector.h"

#include <memory>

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

    Game* GetGame() const { return game; }

    const Vector& GetPosition() const { return position; }
    void SetPosition(const Vector& value) { position = value; }

    const Vector& GetVelocity() const { return velocity; }
    void SetVelocity(const Vector& value) { velocity = value; }

    const std::shared_ptr<wxImage>& GetImage() const { return image; }

    /// Loads a picture from the world's images directory. A file that cannot be read gives an
    /// invalid image, which measures 0 by 0 and draws nothing.
    static std::shared_ptr<wxImage> LoadPicture(Game* game, const wxString& fileName);

    /// Draws a picture centred on a point by the placement rule every item shares: the corner is
    /// the point less the picture's integer half size, truncated toward zero, and the picture is
    /// stretched one pixel wider than itself so that neighbouring pictures leave no seam.
    static void DrawCentred(wxGraphicsContext& graphics, const wxGraphicsBitmap& bitmap,
                            const wxImage& picture, const Vector& centre);

protected:
    void SetImage(std::shared_ptr<wxImage> value) { image = std::move(value); }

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
