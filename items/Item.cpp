#include "items/Item.h"

#include "game/Game.h"
#include "game/XmlAttributes.h"
#include "player/ItemVisitor.h"

#include <wx/xml/xml.h>

Item::Item(Game* game) : game(game) {}

Item::~Item() = default;

void Item::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    if (image == nullptr)
    {
        return;
    }
    DrawCentred(*graphics, BitmapOf(bitmap, *graphics, *image), *image, position);
}

void Item::XmlLoad(wxXmlNode* node)
{
    auto id = node->GetAttribute("id", "");
    const auto& declaration = game->GetItemDeclarations()[id];
    image = LoadPicture(game, declaration.imageName);
    position = XmlAttributes::ReadPosition(node);
}

double Item::GetWidth()
{
    return image != nullptr && image->IsOk() ? image->GetWidth() : 0;
}

double Item::GetHeight()
{
    return image != nullptr && image->IsOk() ? image->GetHeight() : 0;
}

void Item::Update(double) {}

bool Item::CollisionTest(Item* other)
{
    double width = GetWidth();
    double height = GetHeight();
    double otherWidth = other->GetWidth();
    double otherHeight = other->GetHeight();

    double left = position.X() - width * 0.5;
    double right = position.X() + width * 0.5;
    double top = position.Y() - height * 0.5;
    double bottom = position.Y() + height * 0.5;

    const Vector& otherPosition = other->position;
    double otherLeft = otherPosition.X() - otherWidth * 0.5;
    double otherRight = otherPosition.X() + otherWidth * 0.5;
    double otherTop = otherPosition.Y() - otherHeight * 0.5;
    double otherBottom = otherPosition.Y() + otherHeight * 0.5;

    // Closed boxes: edges that only touch still count as a touch.
    return !(otherLeft > right || left > otherRight || top > otherBottom || otherTop > bottom);
}

void Item::Accept(ItemVisitor* visitor)
{
    visitor->VisitItem();
}

std::shared_ptr<wxImage> Item::LoadPicture(Game* game, const wxString& fileName)
{
    auto path = game->GetImagesDirectory() + "/" + fileName;
    return std::make_shared<wxImage>(path, wxBITMAP_TYPE_ANY);
}

void Item::DrawCentred(wxGraphicsContext& graphics, const wxGraphicsBitmap& bitmap,
                       const wxImage& picture, const Vector& centre)
{
    if (!picture.IsOk())
    {
        return;
    }
    int width = picture.GetWidth();
    int height = picture.GetHeight();
    // Whole-number corners, truncated toward zero (not floored) on purpose.
    double left = static_cast<long>(centre.X() - width / 2);
    double top = static_cast<long>(centre.Y() - height / 2);
    graphics.DrawBitmap(bitmap, left, top, width + 1, height);
}

const wxGraphicsBitmap& Item::BitmapOf(wxGraphicsBitmap& bitmap, wxGraphicsContext& graphics,
                                       const wxImage& picture)
{
    if (bitmap.IsNull() && picture.IsOk())
    {
        bitmap = graphics.CreateBitmapFromImage(picture);
    }
    return bitmap;
}
