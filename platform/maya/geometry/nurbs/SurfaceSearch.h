#pragma once

#include "geometry/nurbs/NurbsSurface.h"

namespace host {

/// Finds closest points on one surface. The domain is cut into cells that are smooth and nearly flat; a tree of boxes
/// leaves the few that can hold the answer, and Newton's method finishes each.
class SurfaceSearch {
public:
    explicit SurfaceSearch(const NurbsSurface& surface);

    /// The surface is the one that this was made for, or a copy of it.
    SurfaceParameter closest(const NurbsSurface& surface, const MVector& target, const TrimRegion& region) const;

private:
    struct Box {
        MVector low;
        MVector high;

        void include(const Box& other);
        double distanceTo(const MVector& point) const;
    };

    /// A piece of the surface and a thick disc that holds it. Seen from afar, the disc is far tighter than a box.
    struct Cell {
        Basis::Piece u;
        Basis::Piece v;
        MVector center;
        MVector axis;
        double radius = 0;
        double halfThickness = 0;
        bool mayFold = false; ///< Then one descent from the middle is not enough.

        double distanceTo(const MVector& point) const;
    };

    struct Branch {
        Box box;
        int cell = -1; ///< Only in a leaf
        std::array<int, 2> children{};
    };

    struct Samples;
    class Query;

    /// These return the index of the new branch.
    int addBranch(const Samples& samples, int firstU, int endU, int firstV, int endV);
    int addLeaf(const Samples& samples, int u, int v);

    std::vector<Cell> m_cells;
    std::vector<Branch> m_branches; ///< The root is the last.
};

} // namespace host
