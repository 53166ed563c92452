#include "items/ItemVillain.h"

#include "player/ItemVisitor.h"

void ItemVillain::XmlLoad(wxXmlNode* node)
{
    Item::XmlLoad(node);
    startPosition = GetPosition();
    moveVelocity = Vector();
}

void ItemVillain::Update(double elapsed)
{
    Vector next = GetPosition() + moveVelocity * elapsed;
    // Inclusive at the top and strict at the bottom, on purpose: a villain that lands exactly
    // on the low turning point sinks on; and it is not clamped, so it overshoots a turn by
    // whatever the step carried it.
    if (next.Y() <= startPosition.Y() - HighTurn)
    {
        moveVelocity.SetY(Speed);
    }
    if (next.Y() > startPosition.Y() - LowTurn)
    {
        moveVelocity.SetY(-Speed);
    }
    SetPosition(next);
}

void ItemVillain::Accept(ItemVisitor* visitor)
{
    visitor->VisitVillain(this);
}
