/*
 * Formats the time and the money and draws both in a bold blue font at fixed positions. It keeps
 * no state beyond the two values and their places.
 */
#include "game/Scoreboard.h"

#include <wx/graphics.h>

namespace
{
std::string TwoDigits(int32_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}
} // namespace

void Scoreboard::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    wxFont font(PointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    graphics->SetFont(font, *wxBLUE);
    graphics->DrawText(TimeText(seconds), timeX, textY);
    graphics->DrawText(MoneyText(money), moneyX, textY);
}

std::string Scoreboard::TimeText(int32_t seconds)
{
    // For example, 125 seconds gives "02:05", and 6000 gives "100:00".
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string Scoreboard::MoneyText(int32_t money)
{
    return "$" + std::to_string(money);
}
