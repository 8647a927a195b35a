/*
 * Emits particles from the faces of debris pieces, in numbers that follow each piece's area and
 * fade with its age. `restart` makes one source for each piece id, with its area and decay times,
 * and `births` gives nothing until the number of sources matches. For each shown piece `births`
 * then gets a number from `countFor` and places from `birthOn`, and `launch` turns a birth into a
 * position and a velocity. The emitter state is reachable only during `emitAll`, which afterwards
 * keeps the positions and the matrix from which the next call works out velocities.
 */
#include "debris/DebrisEmission.h"

#include "core/math/Conversions.h"
#include "core/math/ShuffledRandom.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "debris/DebrisEmit.h"

#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MItMeshPolygon.h>

#include <algorithm>

namespace {

// Builds a temporary mesh inside a data object, so nothing is added to the scene, and lets Maya
// measure its polygons. A polygon whose area cannot be computed adds nothing.
double areaOf(const DebrisEmitPiece& piece)
{
    MObject mesh = MFnMeshData().create();
    piece.withMesh([&](const auto& shape) {
        MFloatPointArray points(shape.pointCount());
        for (unsigned i = 0; i < shape.pointCount(); ++i)
            points[i] = singlePoint(shape.points[i]);
        MFnMesh().create(static_cast<int>(shape.pointCount()), static_cast<int>(shape.polygonCount()), points,
                         shape.polygonVertexCounts, shape.polygonConnects, mesh);
    });
    double total = 0;
    for (MItMeshPolygon polygon(mesh); !polygon.isDone(); polygon.next())
        if (double area = 0; polygon.getArea(area, MSpace::kObject))
            total += area;
    return total;
}

/// What is left of a piece's emission once `spent` of its `lifetime` is gone; a lifetime of 0 never runs out. The share
/// never exceeds the whole, so that a lifetime drawn below 0 cannot make a piece emit more the older it gets.
double shareLeft(double spent, double lifetime)
{
    // With a lifetime of 8, 2 spent leaves 0.75 and 10 spent leaves 0. With a lifetime of -4, 2
    // spent would give 1.5 and is cut to 1.
    return lifetime == 0 ? 1 : std::clamp(1 - spent / lifetime, 0.0, 1.0);
}

} // namespace

void DebrisEmission::emitAll(const MObject& node, MDataBlock& block, DebrisEmitState& state, double frame)
{
    const Inputs in(block);
    m_state = &state;
    m_debrisMatrix = in.matrix(DebrisEmit::DebrisMatrix);
    m_framesPerSecond = framesPerSecond();
    // Rounds to a whole frame, so 11.9996 counts as 12 and a piece released at frame 12 emits in
    // it.
    m_frame = std::trunc(frame + 0.5);
    fillOutputs(node, block, in.flag(DebrisEmit::DebrisEmitFlag));

    // Has to follow `fillOutputs`: stored earlier, both positions in `velocityOf` would be the
    // same and each piece would seem to stand still.
    m_previousPiecePositions = state.poses.positions;
    m_previousDebrisMatrix = m_debrisMatrix;
    m_state = nullptr;
}

void DebrisEmission::restart(MDataBlock& block)
{
    // Must come before the two steps below, which fill these entries; the areas are added onto
    // them by piece id.
    m_sources.assign(m_state->pieceIdBound, {});
    computePieceAreas();
    drawDecayRates(block);
    // Without earlier positions `velocityOf` returns zero, so the first births after a restart
    // inherit no motion from before it.
    m_previousPiecePositions.clear();
}

void DebrisEmission::computePieceAreas()
{
    for (const DebrisEmitGroup& group : m_state->groups)
        for (const DebrisEmitPiece& piece : group.pieces())
            m_sources[piece.id].area += areaOf(piece);
}

void DebrisEmission::drawDecayRates(MDataBlock& block)
{
    const Inputs in(block);
    const auto draw = [&](const MObject& rate, const MObject& spread) {
        // Spreads evenly around the rate: 10 with a spread of 4 gives 8 to 12. `countFor` uses the
        // result as a lifetime, so a larger value fades more slowly. A spread of more than twice
        // the rate can give a negative one.
        return (in.number(rate) - in.number(spread) * 0.5) + drand48() * in.number(spread);
    };
    for (Source& source : m_sources) {
        source.dynamicDecay = draw(DebrisEmit::DynamicDecayRate, DebrisEmit::DynamicDecayRandom);
        source.staticDecay = draw(DebrisEmit::StaticDecayRate, DebrisEmit::StaticDecayRandom);
    }
}

std::vector<FaceEmitter::Birth> DebrisEmission::births(MDataBlock& block, EmitterSettings& settings)
{
    std::vector<Birth> born;
    // Pieces that came with a later take wait for the next start time.
    if (m_sources.size() != m_state->pieceIdBound)
        return born;

    const Inputs in(block);
    // Changes the caller's settings, not a copy. Being a vector, the direction is turned and
    // scaled by the matrix but not shifted.
    if (in.flag(DebrisEmit::UseRotationFlag))
        settings.direction *= m_debrisMatrix;
    for (DebrisEmitGroup& group : m_state->groups)
        appendBirths(born, group, in.number(DebrisEmit::DebrisEmitRate), settings);
    return born;
}

void DebrisEmission::appendBirths(std::vector<Birth>& born, DebrisEmitGroup& group, double rate,
                                  const EmitterSettings& settings)
{
    if (group.shownPieces().empty())
        return;
    MObject mesh = group.currentMesh();
    // One iterator runs through the joined mesh of the shown pieces and is not reset between them,
    // so the mesh must hold their polygons in the order of `shownPieces()`. After a piece of 6
    // polygons, the next one starts at polygon 6.
    MItMeshPolygon polygon(mesh);
    for (const unsigned index : group.shownPieces()) {
        const DebrisEmitPiece& piece = group.pieces()[index];
        const int count = countFor(piece, rate);
        WeightedChoice<Facet, double> facets;
        for (unsigned i = 0, count = piece.sizes().polygons; i < count && !polygon.isDone(); ++i, polygon.next()) {
            if (count <= 0)
                continue;
            MVector normal;
            polygon.getNormal(normal, MSpace::kObject);
            for (const EmissionTriangle& triangle : emissionTriangles(polygon))
                facets.add({triangle, normal}, triangle.weight());
        }
        // A piece without facets gives no births, whatever its count.
        for (int i = 0; i < count && !facets.isEmpty(); ++i)
            born.push_back(birthOn(facets.pick(m_random.next()), piece.id, settings));
    }
}

int DebrisEmission::countFor(const DebrisEmitPiece& piece, double rate) const
{
    if (piece.releaseFrame > m_frame)
        return 0;
    const Source& source = m_sources[piece.id];
    // Counts 24 frames to the second whatever `m_framesPerSecond` is, so 48 frames after the
    // release make 2 seconds.
    const double age = MTime(m_frame - piece.releaseFrame, MTime::kFilm).as(MTime::kSeconds);
    // A rate of 48 at 24 frames per second on an area of 2 gives 4 for the frame; with 2 of 8
    // seconds spent, 3 are left. The static share multiplies this again, and takes the pose's
    // state integer as the time spent, without converting it.
    return particleCount(rate / m_framesPerSecond * source.area * shareLeft(age, source.dynamicDecay) *
                         shareLeft(m_state->poses.stateIntegers[piece.id], source.staticDecay));
}

FaceEmitter::Birth DebrisEmission::birthOn(const Facet& facet, int pieceId, const EmitterSettings& settings)
{
    const EmissionTriangle::Place place = facet.triangle.randomPlace(m_random);
    const MPoint point = MPoint(place.point) * m_debrisMatrix;
    // A second random place on the same triangle: the line between the two lies in its plane and
    // gives the direction of the tangent speed.
    const MPoint other = MPoint(facet.triangle.randomPlace(m_random).point) * m_debrisMatrix;
    const MVector normal = facet.normal * m_debrisMatrix;
    const double distance = m_random.next() * (settings.maxDistance - settings.minDistance) + settings.minDistance;
    return {.position = point + normal * distance,
            .inheritedVelocity = velocityOf(pieceId),
            .normalPart = normal * settings.normalSpeed,
            .tangentPart = (point - other).normal() * settings.tangentSpeed,
            .u = std::clamp(place.uv.x, 0.0f, 1.0f),
            .v = std::clamp(place.uv.y, 0.0f, 1.0f),
            .surfaceArea = m_sources[pieceId].area};
}

MVector DebrisEmission::velocityOf(int pieceId) const
{
    // Covers the first call after a restart and ids that had no position in the last call. A
    // negative id becomes a huge unsigned number and ends here too.
    if (static_cast<unsigned>(pieceId) >= m_previousPiecePositions.length())
        return MVector::zero;
    // Each position goes through the matrix of its own call, so movement of the whole debris
    // counts as well. The two calls are taken to be one frame apart: 0.5 units at 24 frames per
    // second make 12 units per second.
    return (MPoint(toDouble(m_state->poses.positions[pieceId])) * m_debrisMatrix -
            MPoint(toDouble(m_previousPiecePositions[pieceId])) * m_previousDebrisMatrix) *
           m_framesPerSecond;
}

FaceEmitter::Flight DebrisEmission::launch(const Birth& birth, const EmitterSettings& settings)
{
    const auto drawSpeed = [&] {
        return m_random.next() * settings.speedRandom + (settings.speed - settings.speedRandom * 0.5);
    };
    // The two speeds are drawn separately, and their order is part of the random sequence, like
    // that of the draws after them.
    const double directionSpeed = drawSpeed();
    const double faceSpeed = drawSpeed();
    m_random.next(); // Unused, but every later draw of a stored scene depends on it.
    const double secondsFlown = (1 - static_cast<double>(m_random.next())) * settings.seconds;

    const MVector velocity = settings.direction * directionSpeed + (birth.normalPart + birth.tangentPart) * faceSpeed;
    const MVector inherited = birth.inheritedVelocity * settings.inheritFactor;
    // The particle is placed as if born `secondsFlown` ago: it moves on by its own velocity, while
    // its start goes back along the path of the surface. With 0.02 seconds, a velocity of 10 along
    // y and a surface moving at 5 along x, that is 0.2 in y and -0.1 in x. One frame of the
    // inherited motion is then taken off too.
    return {birth.position + (velocity - birth.inheritedVelocity) * secondsFlown - inherited / m_framesPerSecond,
            velocity + inherited};
}
