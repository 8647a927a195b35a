/*
 * Splits a face into the triangles Maya reports for it and gives each corner its position and UV.
 * The weight of a triangle serves to choose among them, and a random place inside the chosen one
 * is blended from its three corners.
 */
#include "core/emit/EmissionTriangle.h"

#include "core/math/Conversions.h"
#include "core/math/ShuffledRandom.h"

#include <maya/MIntArray.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MPointArray.h>

#include <cmath>

namespace {

MFloatVector uvOfVertex(const MItMeshPolygon& polygon, const MIntArray& corners, int vertex)
{
    // `getUV` wants the corner's number within the face, while the triangles name vertices by
    // their number in the mesh, so the corner is searched for first.
    for (unsigned corner = 0; corner < corners.length(); ++corner)
        if (float2 uv = {}; corners[corner] == vertex && polygon.getUV(static_cast<int>(corner), uv))
            return {uv[0], uv[1], 0};
    return {};
}

} // namespace

double EmissionTriangle::weight() const
{
    const MVector first = corners[1] - corners[0];
    const MVector second = corners[2] - corners[0];
    // With two legs of length 1 at a right angle this gives 0.5 * 1.571 = 0.785, where the area is
    // 0.5.
    return 0.5 * first.length() * second.length() * first.angle(second);
}

EmissionTriangle::Place EmissionTriangle::randomPlace(ShuffledRandom& random) const
{
    // The triangle widens in proportion to the distance from the first corner, so a plain draw
    // would crowd places there; the root evens them out. Draws of 0.25 and 0.5 give a depth of 0.5
    // and blend the corners by 0.5, 0.25 and 0.25.
    const double depth = std::sqrt(static_cast<double>(random.next()));
    const double across = random.next();
    const auto blend = [&](const MVector& a, const MVector& b, const MVector& c) {
        return a * (1 - depth) + b * (depth * (1 - across)) + c * (depth * across);
    };
    return {blend(corners[0], corners[1], corners[2]),
            toFloat(blend(toDouble(uvs[0]), toDouble(uvs[1]), toDouble(uvs[2])))};
}

std::vector<EmissionTriangle> emissionTriangles(const MItMeshPolygon& polygon)
{
    MIntArray corners;
    MIntArray vertices;
    MPointArray points;
    polygon.getVertices(corners);
    polygon.getTriangles(points, vertices, MSpace::kObject);

    std::vector<EmissionTriangle> triangles(points.length() / 3);
    // Points and vertices come as parallel lists, three entries to a triangle: entry 7 is corner 1
    // of triangle 2.
    for (unsigned i = 0; i < 3 * triangles.size(); ++i) {
        triangles[i / 3].corners[i % 3] = points[i];
        triangles[i / 3].uvs[i % 3] = uvOfVertex(polygon, corners, vertices[i]);
    }
    return triangles;
}
