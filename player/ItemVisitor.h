#pragma once

class ItemPlatform;
class ItemVillain;
class ItemWall;

/// Answers a touch between the player and an item, by the item's kind. The item calls the
/// operation for its kind from its Accept.
class ItemVisitor
{
public:
    virtual ~ItemVisitor() = default;

    virtual void VisitPlatform(ItemPlatform*) {}
    virtual void VisitWall(ItemWall*) {}
    /// Any item that neither blocks the player nor harms it.
    virtual void VisitItem() {}
    /// A villain ends the attempt, unless the player is invincible; then it even clears a loss
    /// that an earlier touch of the same step raised.
    virtual void VisitVillain(ItemVillain* villain);
};
