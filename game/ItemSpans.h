#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Item;

/// Where along X the items of a level lie, so that a frame looks only at the items near the
/// player and in the window, however long the level. Items never move sideways, so the spans
/// are taken once, when the items are; answers come in the order of the world's list.
class ItemSpans
{
public:
    /// Takes the spans of the items, in list order.
    void Build(const std::vector<std::shared_ptr<Item>>& items);

    /// The list positions of the items whose span meets [from, to], in ascending order.
    void Find(double from, double to, std::vector<size_t>& found) const;

private:
    struct Span
    {
        double left;
        double right;
        size_t index;
    };

    /// Spans no wider than the widest narrow one, sorted by their left end.
    std::vector<Span> narrow;
    double widest = 0;
    /// The few very wide spans (long platforms), looked at every time.
    std::vector<Span> wide;

    /// Wider than this, a span is looked at every time (virtual pixels).
    static constexpr double WideSpan = 4096;
};
