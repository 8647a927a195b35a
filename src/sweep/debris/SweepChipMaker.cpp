/*
 * Builds chips for one piece as triangular prisms with six points and five faces. make() first
 * draws the shape, UV, transform and placement, and then writes them to the mesh in the corner
 * order that the face tables expect. The draws come from a random sequence shared with the caller,
 * so adding, dropping or reordering one changes all that follow. The result is the most distant
 * pair of bottom and top corners.
 */
#include "sweep/debris/SweepChipMaker.h"

#include "core/geometry/DebrisMeshBuilder.h"
#include "core/math/ShuffledRandom.h"
#include "sweep/rail/VoRail.h"

#include <maya/MEulerRotation.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

namespace {

// Three sides, the bottom and the top.
constexpr int faceCount = 5;
// The sum of the face sizes, 4 + 4 + 4 + 3 + 3; both index tables need this many entries.
constexpr int cornerCount = 18;
constexpr int faceSizes[faceCount] = {4, 4, 4, 3, 3};
constexpr int faceVertices[cornerCount] = {0, 3, 4, 1, 1, 4, 5, 2, 2, 5, 3, 0, 0, 1, 2, 5, 4, 3};
// Indexes the grid of setUVs(), four columns by two rows. The unrolled sides need the fourth
// column because corners 0 and 3 appear again at the closing edge.
constexpr int faceUVs[cornerCount] = {0, 4, 5, 1, 1, 5, 6, 2, 2, 6, 7, 3, 0, 1, 4, 4, 5, 0};

void setFaces(DebrisMeshBuilder& mesh)
{
    mesh.polygonCount = faceCount;
    mesh.polygonCounts = MIntArray(faceSizes, faceCount);
    mesh.polygonConnects = MIntArray(faceVertices, cornerCount);
    mesh.uvCounts = mesh.polygonCounts;
    mesh.uvIds = MIntArray(faceUVs, cornerCount);
    mesh.faceValues = MIntArray(faceCount, static_cast<int>(SweepFaceKind::Skin));
}

/// The sides unrolled onto a patch so small that the chip is of one colour.
void setUVs(DebrisMeshBuilder& mesh, const SweepUV& origin)
{
    // The u loop is the inner one, so the ids run along a row first: u 0.02 with v 0.01 is id 4 +
    // 2 = 6.
    for (const float v : {0.0f, 0.01f}) {
        for (const float u : {0.0f, 0.01f, 0.02f, 0.03f}) {
            mesh.uValues.append(origin.u + u);
            mesh.vValues.append(origin.v + v);
        }
    }
}

/// The longest line from the bottom triangle to the top one.
SweepEnds farthestPair(const MPointArray& points)
{
    // Only a strictly longer line replaces this first pair, so on a tie the earlier one stays.
    SweepEnds ends{points[0], points[3]};
    for (unsigned bottom = 0; bottom < 3; ++bottom) {
        for (unsigned top = 3; top < 6; ++top) {
            if (points[bottom].distanceTo(points[top]) > ends.bottom.distanceTo(ends.top))
                ends = {points[bottom], points[top]};
        }
    }
    return ends;
}

MPoint between(const MPoint& from, const MPoint& to, double fraction)
{
    return from + (to - from) * fraction;
}

} // namespace

SweepChipMaker::SweepChipMaker(const VoRail& rail, const SweepPiece& piece, std::span<const SweepUV> uvs, int uvChoices,
                               ShuffledRandom& random)
    : m_rail(rail), m_settings(rail.settings.frame.chips), m_piece(piece), m_uvs(uvs), m_uvChoices(uvChoices),
      m_random(random)
{
}

SweepEnds SweepChipMaker::make(DebrisMeshBuilder& mesh)
{
    const Prism shape = drawShape();
    const SweepUV uv = drawUV();
    const MMatrix transform = drawScaleAndOrientation();
    // Three numbers go unused; existing takes depend on the place of all later ones in the sequence.
    for (int skipped = 0; skipped < 3; ++skipped)
        m_random.next();
    const Placement placement = drawPlacement();

    mesh.clear();
    setFaces(mesh);
    setUVs(mesh, uv);
    for (const MVector& corner : shape) {
        // The transform turns and scales the corner about the chip's own origin before the
        // position is added. The rest points use the same transform, so the chip has one shape in
        // both places.
        mesh.points.append(placement.position + corner * transform);
        mesh.refPoints.append(placement.restPosition + corner * transform);
    }
    mesh.vertexCount = static_cast<int>(shape.size());
    mesh.vertexVectors = MVectorArray(mesh.points.length(), MVector::zero);
    return farthestPair(mesh.points);
}

SweepChipMaker::Prism SweepChipMaker::drawShape()
{
    // The largest prism; chance pulls each corner in along z and x.
    const double w = m_settings.width;
    // The length is halved because z runs both ways, while the width is already a half-extent:
    // length 4 and width 1 span 4 by 2.
    const double l = m_settings.length * 0.5;
    Prism prism{MVector(w, w, -l), MVector(w, -w, -l), MVector(-w, 0.0, -l),
                MVector(w, w, l),  MVector(w, -w, l),  MVector(-w, 0.0, l)};
    for (MVector& corner : prism) {
        // A corner at z = -2 with a draw of 0.25 moves to -0.5. z is drawn before x, and y keeps
        // its full size.
        corner.z *= m_random.next();
        corner.x *= m_random.next();
    }
    return prism;
}

SweepUV SweepChipMaker::drawUV()
{
    // Relies on draws below 1: with 4 choices, 0.99 gives corner 3, but 1 would give 4, past the
    // last choice.
    const int corner = static_cast<int>(m_random.next() * static_cast<float>(m_uvChoices));
    return m_uvs[m_piece.corners[corner].uv];
}

MMatrix SweepChipMaker::drawScaleAndOrientation()
{
    const double scale = m_settings.scaleMin + m_random.next() * (m_settings.scaleMax - m_settings.scaleMin);
    MVector angles;
    for (unsigned axis = 0; axis < 3; ++axis)
        angles[axis] = m_random.next();
    // The angles are taken as radians, so a draw of 0.5 turns about 29 degrees.
    return MEulerRotation(angles).asMatrix() * scale;
}

SweepChipMaker::Placement SweepChipMaker::drawPlacement()
{
    const RailSections& at = m_rail.sections();
    const auto [first, last] = m_piece.sections;
    const bool crackBelow = first > 0;
    const bool crackAbove = last + 1 < at.count();

    // From a crack line into the piece; along the whole of a piece that has none.
    int from = first;
    int to = last;
    // The side is drawn only when there are cracks at both ends. For sections 3 to 6 of 10, the
    // line runs from 7 to 6 above or from 2 to 3 below.
    if (crackAbove && (!crackBelow || m_random.next() <= 0.5f)) {
        from = last + 1;
    } else if (crackBelow) {
        from = first - 1;
        to = first;
    }
    const double spread = m_random.next() * m_settings.randPos;
    // At a crack, the chip starts no further out than the middle of the gap: a spread of 0.4
    // becomes 0.7 of the way to the piece. Without cracks, it stays 0.4 of the piece's length.
    const double fraction = crackBelow || crackAbove ? spread * 0.5 + 0.5 : spread;

    return {between(at.railPoints[from], at.railPoints[to], fraction) * m_rail.lean() * m_rail.damageMatrix,
            between(at.restRailPoints[first], at.restRailPoints[last], fraction)};
}
