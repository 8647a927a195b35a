#include "core/geometry/BestFitBox.h"

#include <maya/MMatrix.h>
#include <maya/MTransformationMatrix.h>

#include <ConvexDecomposition/bestfitobb.h>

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
            transform.getTranslation(MSpace::kTransform)};
}
