/*
 * Money pickup: loading takes the picture and face value from the declaration named by the node's
 * "id". A touch marks it collected. From then on each draw lifts it by FlightStep, writes its
 * current amount beside it, and credits that amount to the scoreboard once.
 */
#include "items/ItemMoney.h"

#include "game/Game.h"
#include "game/Scoreboard.h"
#include "game/XmlAttributes.h"
#include "items/CollectedMessage.h"

#include <cmath>
#include <limits>

#include <wx/xml/xml.h>

namespace
{
/// A whole number held within 32 bits instead of wrapping.
int32_t Held(double whole)
{
    constexpr auto largest = std::numeric_limits<int32_t>::max();
    constexpr auto smallest = std::numeric_limits<int32_t>::min();
    // Doubles at or past either int32 limit give that limit, so the cast never sees an
    // out-of-range value.
    if (whole >= static_cast<double>(largest))
    {
        return largest;
    }
    if (whole <= static_cast<double>(smallest))
    {
        return smallest;
    }
    return static_cast<int32_t>(whole);
}
} // namespace

void ItemMoney::XmlLoad(wxXmlNode* node)
{
    const auto& declaration = GetGame()->GetMoneyDeclarations()[node->GetAttribute("id", "")];
    SetImage(GetGame()->LoadPicture(declaration.imageName));
    value = declaration.value;
    SetPosition(XmlAttributes::ReadPosition(node));
}

bool ItemMoney::CollisionTest(Item* other)
{
    if (Item::CollisionTest(other))
    {
        collected = true;
    }
    return false;
}

int32_t ItemMoney::Amount(double value, double multiplier)
{
    // For example, value 10.7 at exactly 1 gives 10, and value 10 at 1.0125 gives trunc(10.125) +
    // 1 = 11.
    if (multiplier == 1.0)
    {
        return Held(std::trunc(value));
    }
    // Any raise, however small, is worth at least one more.
    return Held(std::trunc(multiplier * value) + 1);
}

void ItemMoney::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    Item::Draw(graphics);
    if (!collected)
    {
        return;
    }
    // The amount follows the multiplier of each draw; only the first one is credited.
    int32_t amount = Amount(value, GetGame()->moneyMultiplier);
    Vector position = GetPosition();
    position.SetY(position.Y() - FlightStep);
    SetPosition(position);
    CollectedMessage::Write(*graphics, "$" + std::to_string(amount), position.X(), position.Y());

    auto scoreboard = GetGame()->GetScoreboard();
    // While no scoreboard exists, pendingScore stays set and a later draw credits it.
    if (pendingScore && scoreboard != nullptr)
    {
        // The sum is taken in double and then held, so a full scoreboard stays at the int32
        // maximum.
        scoreboard->money = Held(static_cast<double>(scoreboard->money) + amount);
        pendingScore = false;
    }
}
