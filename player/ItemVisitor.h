#pragma once

/// Answers a touch between the player and an item, by the item's kind. The item calls the
/// operation for its kind from its Accept.
class ItemVisitor
{
public:
    virtual ~ItemVisitor() = default;

    /// Any item that neither blocks the player nor harms it.
    virtual void VisitItem() {}
};
