#pragma once

#include <maya/MVector.h>

#include <array>
#include <utility>

class DebrisMeshBuilder;
class ShuffledRandom;

// The mesh that the slab and the sweep both give each secondary debris: a wedge of two triangles, of points 0 to 2 and
// 3 to 5, joined by three quad sides, with eight UVs in two rows of four.

using SecondaryDebrisPoints = std::array<MVector, 6>;

/// Twelve draws, z then x of each point in turn: the largest wedge, `length` long and `width` high, with each corner
/// pulled in along z and x by chance. The triangles lie across z.
SecondaryDebrisPoints drawSecondaryDebrisShape(double length, double width, ShuffledRandom& random);

/// Gives `mesh` the five faces, face kind 0 throughout, and six vertices with zero vectors.
void setSecondaryDebrisTopology(DebrisMeshBuilder& mesh);

/// Appends the eight UVs: a strip 0.03 by 0.01 from (`u`, `v`), so small that the debris is of one colour.
void appendSecondaryDebrisUVs(DebrisMeshBuilder& mesh, float u, float v);

/// The indices of the first pair of points, one on each triangle, that lie farthest apart: a later pair wins only
/// when it is strictly farther. Points 0 and 3 when all coincide.
template <class Points>
std::pair<unsigned, unsigned> farthestPairAcross(const Points& points)
{
    std::pair<unsigned, unsigned> pair(0, 3);
    for (unsigned bottom = 0; bottom < 3; ++bottom) {
        for (unsigned top = 3; top < 6; ++top) {
            if ((points[top] - points[bottom]).length() > (points[pair.second] - points[pair.first]).length())
                pair = {bottom, top};
        }
    }
    return pair;
}
