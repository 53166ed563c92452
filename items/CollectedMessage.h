#pragma once

#include "common/Vector.h"

#include <wx/graphics.h>

class Item;

/// The texts that collected items write: money its amount, power-ups what they gave.
namespace CollectedMessage
{
/// Writes a message in dark green bold letters, 50 pixels high, with its top left corner at a
/// point of the world. Collected things keep writing as they fly out of the window; a message
/// that cannot reach the window is not laid out at all, which would cost as much as a seen one.
void Write(wxGraphicsContext& graphics, const wxString& message, double x, double y);

/// The point size of 50 pixel letters.
constexpr int PointSize = 31;

/// Bounds on a message's box: no letter is taller or wider than this (virtual pixels), so the
/// ink lies within this much before the point, this many times the letter count to the right
/// and two of it down.
constexpr double LetterBound = 100;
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
