/*
 * Fits an oriented box to a set of points and returns it as half extents, Euler angles and a
 * centre. The points are packed as tight float triples for the search, whose full side lengths and
 * pose matrix are then converted to that form. `boxAround` tries this first and measures the
 * extent along the axes only when the fitted box has practically no size.
 */
#include "core/geometry/BestFitBox.h"

#include "core/math/Conversions.h"

#include <maya/MMatrix.h>
#include <maya/MTransformationMatrix.h>

#include <ConvexDecomposition/bestfitobb.h>

#include <algorithm>
#include <cmath>
#include <vector>

OrientedBox bestFitBox(const MPointArray& points)
{
    if (points.length() == 0)
        return {};

    std::vector<float> coordinates;
    coordinates.reserve(points.length() * 3);
    for (unsigned i = 0; i < points.length(); ++i)
        coordinates.insert(coordinates.end(), {float(points[i].x), float(points[i].y), float(points[i].z)});

    float sides[3] = {};
    float pose[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    computeBestFitOBB(points.length(), coordinates.data(), 3 * sizeof(float), sides, &pose[0][0]);

    const MTransformationMatrix transform{MMatrix(pose)};
    double angles[3] = {};
    MTransformationMatrix::RotationOrder order = MTransformationMatrix::kXYZ;
    transform.getRotation(angles, order);
    // Flat input gives a side of -0.
    return {MFloatVector(std::abs(sides[0]), std::abs(sides[1]), std::abs(sides[2])) * 0.5f, MVector(angles),
            transform.translation(MSpace::kTransform)};
}

OrientedBox boxAround(const MPointArray& points)
{
    const OrientedBox fitted = bestFitBox(points);
    // These are half lengths, so a fitted box is turned down when its longest side is under
    // 0.0002. The empty check keeps `points[0]` from being read when there are no points.
    const double largest = std::max({fitted.halfExtents.x, fitted.halfExtents.y, fitted.halfExtents.z});
    if (largest >= 0.0001 || points.length() == 0)
        return fitted;

    MPoint low = points[0];
    MPoint high = points[0];
    for (unsigned i = 0; i < points.length(); ++i) {
        for (unsigned axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], points[i][axis]);
            high[axis] = std::max(high[axis], points[i][axis]);
        }
    }
    return {toFloat((high - low) * 0.5), MVector(), MVector()};
}
