/*
 * Prepares what the caps of one outline share: a UV for each point and, for tessellated caps,
 * triangles. Triangulation goes through a temporary Maya mesh with a single face, whose vertices
 * keep the outline's order, so the indices that come back also count along the outline.
 */
#include "sweep/mesh/SweepCapShape.h"

#include "core/math/Conversions.h"

#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MObject.h>
#include <maya/MPoint.h>

#include <algorithm>
#include <numeric>

namespace {

std::vector<SweepUV> planarUVs(std::span<const MPoint> outline)
{
    // The outline must not be empty, as minmax needs at least one point. A point at x = 2 in a box
    // from 1 to 5 gets u = 0.25.
    const auto [left, right] = std::ranges::minmax(outline, {}, &MPoint::x);
    const auto [bottom, top] = std::ranges::minmax(outline, {}, &MPoint::y);

    std::vector<SweepUV> uvs;
    for (const MPoint& point : outline)
        uvs.push_back({static_cast<float>(quotientOrZero(point.x - left.x, right.x - left.x)),
                       static_cast<float>(quotientOrZero(point.y - bottom.y, top.y - bottom.y))});
    return uvs;
}

MObject singlePolygonMesh(std::span<const MPoint> outline)
{
    MFloatPointArray points;
    MIntArray corners;
    for (const MPoint& point : outline) {
        corners.append(static_cast<int>(points.length()));
        points.append(toFloat(point));
    }
    const int count = static_cast<int>(outline.size());
    MObject meshData = MFnMeshData().create();
    MFnMesh().create(count, 1, points, MIntArray(1, count), corners, meshData);
    return meshData;
}

/// Leaves the work to Maya, which copes with concave outlines and with the crack vertices that lie in line.
std::vector<int> triangulate(std::span<const MPoint> outline)
{
    // Fewer than three points enclose no area, and three already form the triangle, so neither
    // case needs a mesh.
    if (outline.size() < 3)
        return {};
    if (outline.size() == 3)
        return {0, 1, 2};

    MObject meshData = singlePolygonMesh(outline);
    MPointArray points;
    MIntArray corners;
    // A new iterator stands on the first face, which is the only one here.
    MItMeshPolygon(meshData).getTriangles(points, corners, MSpace::kObject);

    std::vector<int> triangles;
    for (unsigned corner = 0; corner < corners.length(); ++corner)
        triangles.push_back(corners[corner]);
    return triangles;
}

} // namespace

SweepCapShape::SweepCapShape(std::span<const MPoint> outline, SweepCapOption option) : uvs(planarUVs(outline))
{
    if (option == SweepCapOption::Tessellate)
        triangles = triangulate(outline);
}

SweepUV SweepCapShape::centreUV() const
{
    // The mean of the points, not the middle of the box, so closely spaced points pull it towards
    // them. There must be at least one UV to divide by.
    return std::accumulate(uvs.begin(), uvs.end(), SweepUV{}) / static_cast<float>(uvs.size());
}
