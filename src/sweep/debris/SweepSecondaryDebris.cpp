/*
 * Makes one random wedge per call: a shape, a UV borrowed from the piece, a scaled turn and a
 * place on the rail. It returns the two points that farthestPairAcross picks, which serve
 * launchDebris as the wedge's ends. All draws come from one shared sequence, so their order in
 * make must stay. The maker keeps references and a span, so the rail, piece, UVs and generator
 * must outlive it.
 */
#include "sweep/debris/SweepSecondaryDebris.h"

#include "core/geometry/DebrisMeshBuilder.h"
#include "core/math/ShuffledRandom.h"
#include "core/secondary/SecondaryDebrisMesh.h"
#include "sweep/rail/VoRail.h"

#include <maya/MEulerRotation.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

namespace {

MPoint between(const MPoint& from, const MPoint& to, double fraction)
{
    return from + (to - from) * fraction;
}

} // namespace

SweepSecondaryDebrisMaker::SweepSecondaryDebrisMaker(const VoRail& rail, const SweepPiece& piece,
                                                     std::span<const SweepUV> uvs, int uvChoices,
                                                     ShuffledRandom& random)
    : m_rail(rail), m_settings(rail.settings.frame.secondaryDebris), m_piece(piece), m_uvs(uvs), m_uvChoices(uvChoices),
      m_random(random)
{
}

SweepEnds SweepSecondaryDebrisMaker::make(DebrisMeshBuilder& mesh)
{
    const SecondaryDebrisPoints shape = drawSecondaryDebrisShape(m_settings.length, m_settings.width, m_random);
    const SweepUV uv = drawUV();
    const MMatrix transform = drawScaleAndOrientation();
    // Three numbers go unused; existing takes depend on the place of all later ones in the sequence.
    for (int skipped = 0; skipped < 3; ++skipped)
        m_random.next();
    const Placement placement = drawPlacement();

    mesh.clear();
    setSecondaryDebrisTopology(mesh);
    appendSecondaryDebrisUVs(mesh, uv.u, uv.v);
    for (const MVector& corner : shape) {
        // Position and rest position get the same offset, so the wedge has the same shape and size
        // in both.
        mesh.points.append(placement.position + corner * transform);
        mesh.refPoints.append(placement.restPosition + corner * transform);
    }
    const auto [bottom, top] = farthestPairAcross(mesh.points);
    return {mesh.points[bottom], mesh.points[top]};
}

SweepUV SweepSecondaryDebrisMaker::drawUV()
{
    // Truncation picks the corner: with 4 choices, a draw of 0.6 gives 2.4 and so corner 2. The
    // piece must have at least `m_uvChoices` corners.
    const int corner = static_cast<int>(m_random.next() * static_cast<float>(m_uvChoices));
    return m_uvs[m_piece.corners[corner].uv];
}

MMatrix SweepSecondaryDebrisMaker::drawScaleAndOrientation()
{
    const double scale = m_settings.scaleMin + m_random.next() * (m_settings.scaleMax - m_settings.scaleMin);
    MVector angles;
    for (unsigned axis = 0; axis < 3; ++axis)
        angles[axis] = m_random.next();
    // The draws serve directly as radians, so each angle is at most 1. The scale also multiplies
    // the matrix's last element, which has no effect on the corners because they are vectors.
    return MEulerRotation(angles).asMatrix() * scale;
}

SweepSecondaryDebrisMaker::Placement SweepSecondaryDebrisMaker::drawPlacement()
{
    const RailSections& at = m_rail.sections();
    const auto [first, last] = m_piece.sections;
    const bool crackBelow = first > 0;
    const bool crackAbove = last + 1 < at.count();

    // From a crack line into the piece; along the whole of a piece that has none.
    int from = first;
    int to = last;
    // The draw happens only when there is a crack at both ends, so inner pieces use one number
    // more than the first and last.
    if (crackAbove && (!crackBelow || m_random.next() <= 0.5f)) {
        from = last + 1;
    } else if (crackBelow) {
        from = first - 1;
        to = first;
    }
    const double spread = m_random.next() * m_settings.randomPosition;
    // Halfway between two neighbouring sections stands for the crack line, and larger fractions
    // lie further into the piece. A spread of 0.2 gives 0.6.
    const double fraction = crackBelow || crackAbove ? spread * 0.5 + 0.5 : spread;

    return {between(at.railPoints[from], at.railPoints[to], fraction) * m_rail.lean() * m_rail.damageMatrix,
            between(at.restRailPoints[first], at.restRailPoints[last], fraction)};
}
