#pragma once

#include "items/Item.h"

/// An enemy that rises and sinks above its starting place, for ever.
class ItemVillain : public Item
{
public:
    explicit ItemVillain(Game* game) : Item(game) {}

    void XmlLoad(wxXmlNode* node) override;
    void Update(double elapsed) override;
    bool Moves() override { return true; }
    void Accept(ItemVisitor* visitor) override;

    const Vector& GetMoveVelocity() const { return moveVelocity; }
    void SetMoveVelocity(const Vector& value) { moveVelocity = value; }

    /// Speed up and down (virtual pixels per second).
    static constexpr double Speed = 150;
    /// The highest turning point, above the start (virtual pixels).
    static constexpr double HighTurn = 300;
    /// The lowest turning point, above the start (virtual pixels).
    static constexpr double LowTurn = 20;

private:
    /// Where the level put it; its Y anchors the range of motion.
    Vector startPosition;
    Vector moveVelocity;
};
