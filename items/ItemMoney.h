#pragma once

#include "items/Item.h"

#include <cstdint>

/// Money to collect, worth the value its declaration gives times the multiplier of the moment.
/// Once touched it flies upwards with its amount beside it, and is credited at the next draw.
class ItemMoney : public Item
{
public:
    explicit ItemMoney(Game* game) : Item(game) {}

    void Draw(std::shared_ptr<wxGraphicsContext> graphics) override;
    void XmlLoad(wxXmlNode* node) override;
    /// Never blocks: records the touch.
    bool CollisionTest(Item* other) override;

    double GetValue() const { return value; }
    bool IsCollected() const { return collected; }
    bool DrawsWhenUnseen() override { return collected; }

    /// The amount a face value is worth at a multiplier: the value itself at exactly 1,
    /// otherwise the product truncated and one more. Held within the scoreboard's range.
    static int32_t Amount(double value, double multiplier);

    /// How far collected money rises per draw (virtual pixels).
    static constexpr double FlightStep = 25;

private:
    /// Face value, before the tuition multiplier.
    double value = 0;
    bool collected = false;
    /// Not yet added to the scoreboard.
    bool pendingScore = true;
};
