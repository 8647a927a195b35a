/*
 * Works out a new selection from the current one and a list of items, without changing the scene.
 * The adjustments are built from two helpers, a difference and a union, which keep first
 * occurrences in order.
 */
#include "mel/Selecting.h"

#include <set>

namespace host::mel {
namespace {

class ItemSet {
public:
    explicit ItemSet(const Selection& items = {})
    {
        for (const SelectionItem& item : items)
            insert(item);
    }

    // Two items are equal when node serial and component text both match; the result is false for
    // a repeat.
    bool insert(const SelectionItem& item) { return m_keys.emplace(item.node->serial(), item.component).second; }

private:
    std::set<std::pair<std::uint64_t, std::string>> m_keys;
};

Selection without(const Selection& items, const Selection& unwanted)
{
    // Starting the set with the unwanted items lets one test drop both those and repeats.
    ItemSet seen(unwanted);
    Selection kept;
    for (const SelectionItem& item : items)
        if (seen.insert(item))
            kept.push_back(item);
    return kept;
}

Selection joined(Selection head, const Selection& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return without(head, {});
}

} // namespace

Selection adjustedSelection(const Selection& items, MGlobal::ListAdjustment adjustment)
{
    if (adjustment == MGlobal::kReplaceList)
        return without(items, {});
    const Selection current = scene().selection();
    if (adjustment == MGlobal::kAddToList)
        return joined(current, items);
    if (adjustment == MGlobal::kRemoveFromList)
        return without(current, items);
    // Toggles: with {a, b} selected, the items {b, c} give {a, c}.
    return joined(without(current, items), without(items, current));
}

} // namespace host::mel
