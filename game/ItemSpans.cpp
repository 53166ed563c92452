/*
 * Splits item spans into a list of narrow spans sorted by left end and an unsorted list of wide
 * ones. Find answers a range query with a binary search over the narrow list plus a scan of the
 * wide list. Build must run again whenever the item list changes, because Find returns positions
 * into that list.
 */
#include "game/ItemSpans.h"

#include "items/Item.h"

#include <algorithm>
#include <cmath>

void ItemSpans::Build(const std::vector<std::shared_ptr<Item>>& items)
{
    narrow.clear();
    wide.clear();
    widest = 0;
    for (size_t index = 0; index < items.size(); index++)
    {
        auto [left, right] = items[index]->Span();
        if (!(left <= right))
        {
            // Not a number: such an item is looked at every time, like a wide one.
            wide.push_back({-HUGE_VAL, HUGE_VAL, index});
        }
        else if (right - left > WideSpan)
        {
            wide.push_back({left, right, index});
        }
        else
        {
            narrow.push_back({left, right, index});
            // widest bounds how far left of a query a meeting narrow span can start, which is what
            // Find's lower_bound relies on.
            widest = std::max(widest, right - left);
        }
    }
    std::sort(narrow.begin(), narrow.end(),
              [](const Span& a, const Span& b) { return a.left < b.left; });
}

void ItemSpans::Find(double from, double to, std::vector<size_t>& found) const
{
    found.clear();
    // A narrow span that meets [from, to] starts no further left than from - widest.
    auto first = std::lower_bound(narrow.begin(), narrow.end(), from - widest,
                                  [](const Span& span, double x) { return span.left < x; });
    // The list is sorted by left end, so once a left end passes to, no later span can meet the
    // range.
    for (auto span = first; span != narrow.end() && span->left <= to; ++span)
    {
        if (span->right >= from)
        {
            found.push_back(span->index);
        }
    }
    for (const auto& span : wide)
    {
        if (span.left <= to && span.right >= from)
        {
            found.push_back(span.index);
        }
    }
    std::sort(found.begin(), found.end());
}
