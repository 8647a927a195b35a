#pragma once

#include <maya/MFloatVector.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <algorithm>
#include <array>
#include <vector>

class MItMeshPolygon;
class ShuffledRandom;

/// A triangle of a face that emits, in object space.
struct EmissionTriangle {
    struct Place {
        MVector point;
        MFloatVector uv;
    };

    /// Like an area, but with the angle at the first corner in place of its sine. Rates in stored scenes are tuned to
    /// it.
    double weight() const;

    /// Evenly distributed; it takes two draws.
    Place randomPlace(ShuffledRandom& random) const;

    std::array<MVector, 3> corners;
    std::array<MFloatVector, 3> uvs; ///< zero where the face has none
};

std::vector<EmissionTriangle> emissionTriangles(const MItMeshPolygon& polygon);

/// Items to be picked at random by their weights, which are summed in the precision of `Weight`.
template <class Item, class Weight>
class WeightedChoice {
public:
    void add(Item item, double weight)
    {
        m_items.push_back(std::move(item));
        m_runningTotals.push_back(total() + static_cast<Weight>(weight));
    }

    bool isEmpty() const { return m_runningTotals.empty(); }
    Weight total() const { return isEmpty() ? 0 : m_runningTotals.back(); }

    /// `share` lies in [0, 1).
    const Item& pick(Weight share) const
    {
        const auto found = std::lower_bound(m_runningTotals.begin(), m_runningTotals.end() - 1, share * total());
        return m_items[found - m_runningTotals.begin()];
    }

private:
    std::vector<Item> m_items;
    std::vector<Weight> m_runningTotals;
};
