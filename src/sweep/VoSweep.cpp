/*
 * Lays a profile along a rail, cuts the skin into pieces once, and then in each frame lays the
 * vertices again on the moved rail and breaks off the pieces that are displaced too far. start()
 * has to run first, because releaseDebris() reuses the profile, cuts, texture and faces it leaves
 * behind. A piece that goes is flagged in meshBuilder, and a copy of it is launched into the
 * debris. Random cuts, launches and secondary fragments share one random sequence, so the order of
 * these steps affects the result.
 */
#include "sweep/VoSweep.h"

#include "core/geometry/Curve.h"
#include "core/math/Conversions.h"
#include "sweep/debris/SweepMotion.h"
#include "sweep/debris/SweepSecondaryDebris.h"
#include "sweep/mesh/SweepCuts.h"
#include "sweep/mesh/SweepFaces.h"
#include "sweep/mesh/SweepVertices.h"

#include <algorithm>
#include <span>

namespace {

/// Keeps a mistyped amount, or a layer blown far away, from exhausting the memory.
constexpr int maxSecondaryDebrisAtOnce = 100000;

} // namespace

void VoSweep::start(const MTime& now)
{
    // The rail comes first: the cuts need its section count, and the rings its pose.
    setup();
    step(now);
    // With this frame as its own past, a piece that breaks off in it has no speed.
    endFrame();

    // placeRings() takes its point count from this profile, so it must be set before the rings are
    // placed.
    m_profile = SweepProfile(*m_profileCurve, settings.build);
    m_cuts = chooseCuts();

    const SweepRings rings = placeRings();
    const std::vector<MPoint> cvs =
        SweepProfile::pointsOf(*m_profileCurve, m_profileCurve->numPoints(), MSpace::kWorld);
    m_texture.computeTextureCoordinates(pose().spine, cvs, rings, settings.frame.texture);

    SweepVertices vertices = buildCrackVertices(rings, m_profile, m_texture, m_cuts, settings);
    std::vector<SweepPiece> pieces = buildPieceFaces(m_cuts, vertices, m_profile, settings.build.caps);
    meshBuilder.resetPieces(std::move(pieces), std::move(vertices));
}

std::vector<SweepSectionRun> VoSweep::chooseCuts()
{
    const SweepCutSettings& choice = settings.build.cuts;
    const int count = sections().count();
    if (choice.option == SweepCutsOption::RandomCuts)
        return SweepCuts::randomCuts(choice, count, m_cutRandom);
    if (choice.option == SweepCutsOption::ArrayCuts)
        return SweepCuts::arrayCuts(choice.arrayCut, count);
    return SweepCuts::triCuts(choice, count);
}

/// The profile is read in world space here, so that its transform moves and scales the rings.
SweepRings VoSweep::placeRings() const
{
    const std::vector<MPoint> ring =
        SweepProfile::pointsOf(*m_profileCurve, m_profile.outline.pointCount, MSpace::kWorld);
    return buildRings(pose(), ring, settings.frame.ends);
}

void VoSweep::releaseDebris(DebrisData& debris)
{
    // Done even when release is off, so that the skin follows the rail. The cuts and the profile
    // are still those of start(), which keeps the new vertices in step with the faces laid there.
    meshBuilder.vertices = buildCrackVertices(placeRings(), m_profile, m_texture, m_cuts, settings);
    if (settings.frame.release.enabled)
        breakPieces(debris);
    // Comes after breakPieces(), when the released flags already include this frame's pieces.
    if (m_profile.outline.closed)
        meshBuilder.markExposedCaps();
    meshBuilder.buildOutputMesh();
}

void VoSweep::breakPieces(DebrisData& debris)
{
    // On a bending rail each piece is held only by the one before it, and goes when that goes.
    bool chainBroken = false;
    // A sticky base is left out of the loop altogether, so it sheds no secondary debris either.
    // Skipping it requires at least one piece.
    for (SweepPiece& piece : std::span(meshBuilder.pieces).subspan(settings.build.stickyBase ? 1 : 0)) {
        if (piece.released)
            continue;
        const bool snaps = !settings.frame.release.hold && (chainBroken || isOverstrained(piece));
        const int shed = secondaryDebrisShed(piece);
        if (!snaps && shed <= 0)
            continue;

        const SweepMotion motion(*this, piece.sections);
        if (snaps) {
            releasePiece(piece, motion, debris);
            // The piece has to be in the debris by now, since the fragments overwrite
            // m_pieceBuilder.
            spawnSecondaryDebris(piece, settings.frame.secondaryDebris.snapAmount, motion, debris);
            // If piece 2 of five snaps on a bending rail, 3 and 4 follow in this same pass, so the
            // flag need not outlive the loop.
            chainBroken = settings.frame.rail.bend;
        }
        spawnSecondaryDebris(piece, shed, motion, debris);
    }
}

bool VoSweep::isOverstrained(const SweepPiece& piece) const
{
    // One section over the limit is enough to break the piece; a displacement equal to the limit
    // still holds.
    for (int section = piece.sections.first; section <= piece.sections.last; ++section) {
        if (displacementOf(tensileSurface(), sections().railSamples[section]).length() > settings.frame.release.tensile)
            return true;
    }
    return false;
}

int VoSweep::secondaryDebrisShed(const SweepPiece& piece) const
{
    const SecondaryDebrisSettings& secondary = settings.frame.secondaryDebris;
    if (!secondary.fromSecondaryLayer || !secondarySurface())
        return 0;

    const MPoint& first = sections().railSamples[piece.sections.first];
    const MPoint& last = sections().railSamples[piece.sections.last];
    // Shedding is judged at a single point midway between the end sections, unlike breaking, which
    // tests each section.
    const MPoint centre((first.x + last.x) / 2.0, (first.y + last.y) / 2.0, 0.0);
    const double displacement = displacementOf(*secondarySurface(), centre).length();
    // A displacement of 2.5 with a tensile of 1 and an amount of 3 gives 7.5, hence 7 fragments.
    return displacement > secondary.tensile ? truncateToInt(displacement * secondary.amount) : 0;
}

void VoSweep::releasePiece(SweepPiece& piece, const SweepMotion& motion, DebrisData& debris)
{
    meshBuilder.copyPiece(piece, m_pieceBuilder);
    MPointArray& points = m_pieceBuilder.points;
    for (unsigned index = 0; index < points.length(); ++index)
        points[index] *= damageMatrix;

    // The centres of the caps; an open profile has none, and its first and last vertex serve.
    const unsigned last = points.length() - 1;
    // Of 10 points, a closed profile uses 8 and 9, an open one 0 and 9. The piece must have
    // points, as the unsigned index would wrap on an empty array.
    const SweepEnds ends{points[m_profile.outline.closed ? last - 1 : 0], points[last]};
    debris.appendPiece(launchDebris(m_pieceBuilder, ends, DebrisType::Primary, motion, *this, m_cutRandom),
                       m_pieceBuilder);

    piece.released = true;
    ++m_releasedCount;
}

void VoSweep::spawnSecondaryDebris(const SweepPiece& piece, int count, const SweepMotion& motion, DebrisData& debris)
{
    SweepSecondaryDebrisMaker maker(*this, piece, meshBuilder.vertices.uvs, m_profile.outline.pointCount - 1,
                                    m_cutRandom);
    // The limit holds for one call, and a piece that snaps and sheds in the same frame makes two.
    // A count of zero or less makes nothing.
    for (int made = 0; made < std::min(count, maxSecondaryDebrisAtOnce); ++made) {
        const SweepEnds ends = maker.make(m_pieceBuilder);
        debris.appendPiece(launchDebris(m_pieceBuilder, ends, DebrisType::Secondary, motion, *this, m_cutRandom),
                           m_pieceBuilder);
    }
}
