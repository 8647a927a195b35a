#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepUV.h"

#include <maya/MPoint.h>

#include <span>
#include <vector>

/// What all caps on rows of one kind have in common. Indices count along the row.
struct SweepCapShape {
    /// One per point: its x and y within the outline's bounding box.
    std::vector<SweepUV> uvs;
    /// Index triples; only tessellated caps have them.
    std::vector<int> triangles;

    SweepCapShape() = default;
    /// `outline` lies in the profile's own XY plane.
    SweepCapShape(std::span<const MPoint> outline, SweepCapOption option);

    /// Where the hub of a fan lies in the texture.
    SweepUV centreUV() const;
};
