#include "items/CollectedMessage.h"

#include "items/Item.h"

namespace CollectedMessage
{
void Write(wxGraphicsContext& graphics, const wxString& message, double x, double y)
{
    // A letter's ink may stand a little before the point too.
    auto visible = Item::VisibleArea(graphics);
    double left = x - LetterBound;
    double top = y - LetterBound;
    double right = x + LetterBound * static_cast<double>(message.length());
    double bottom = y + 2 * LetterBound;
    if (left > visible.GetRight() || right < visible.GetLeft() || top > visible.GetBottom() ||
        bottom < visible.GetTop())
    {
        return;
    }
    // Letters 50 pixels high. Asked for by pixel size, the toolkit measures fonts on the screen,
    // which needs a display and varies with its resolution; 31 points is the size it settles on
    // for 50 pixels at 96 dots per inch, the resolution text is drawn at in the game's frame.
    wxFont font(wxFontInfo(PointSize).Family(wxFONTFAMILY_DEFAULT).Bold());
    graphics.SetFont(font, wxColour(0, 102, 0, 255));
    graphics.DrawText(message, x, y);
}
} // namespace CollectedMessage

void FallingPowerUp::Draw(Item& item, wxGraphicsContext& graphics, const wxString& message,
                          bool collected)
{
    if (firstDraw)
    {
        // Power-ups stand still until collected: this is where the message starts.
        messageX = item.GetPosition().X();
        messageY = item.GetPosition().Y();
        firstDraw = false;
    }
    if (!collected)
    {
        return;
    }
    Vector position = item.GetPosition();
    position.SetY(position.Y() + FallStep);
    item.SetPosition(position);
    CollectedMessage::Write(graphics, message, messageX, messageY);
    messageX += DriftStep;
    messageY -= RiseStep;
}
