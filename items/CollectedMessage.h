#pragma once

#include "common/Vector.h"

#include <wx/graphics.h>

class Item;

/// The texts that collected items write: money its amount, power-ups what they gave.
namespace CollectedMessage
{
/// Dark green bold letters, 50 pixels high.
void SetStyle(wxGraphicsContext& graphics);

/// The point size of 50 pixel letters.
constexpr int PointSize = 31;
} // namespace CollectedMessage

/// What a collected power-up shows: the picture falls away while its message rises and drifts
/// to the right. Both move by fixed steps at every draw, for as long as the level lasts.
class FallingPowerUp
{
public:
    /// After the item's picture is drawn.
    void Draw(Item& item, wxGraphicsContext& graphics, const wxString& message, bool collected);

    /// How far the picture falls per draw (virtual pixels).
    static constexpr double FallStep = 50;
    /// How far the message rises and drifts per draw (virtual pixels).
    static constexpr double RiseStep = 25;
    static constexpr double DriftStep = 2;

private:
    bool firstDraw = true;
    /// Where the next draw writes the message (virtual pixels).
    double messageX = 0;
    double messageY = 0;
};
