/*
 * Turns the faces of a damaged mesh into particles, in two stages. `births` finds the faces of
 * each kind, works out how many particles they owe for the step and samples a place for each;
 * `launch` then gives a birth its velocity and moves it to where it has got to.
 * `computeParticleOutputs` sets up the members that both rely on and clears the borrowed ones
 * afterwards. The damage matrix of one call is kept for the next, which measures the movement in
 * between.
 */
#include "damage/DamageEmission.h"

#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "damage/DamageEmit.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MItMeshPolygon.h>

void DamageEmission::computeParticleOutputs(const MObject& node, MDataBlock& block, const MeshBuilder* mesh,
                                            double ownTime)
{
    const Inputs in(block);
    m_node = node;
    m_mesh = mesh;
    m_damageMatrix = in.matrix(DamageEmit::attributes.DamageMatrix);
    m_framesPerSecond = framesPerSecond();
    m_ownTime = ownTime;
    // No mesh, or a null one, counts as switched off, so `facesOfKind` can use `m_mesh` without a
    // test of its own.
    fillOutputs(node, block, in.flag(DamageEmit::DamageEmitFlag) && mesh && !mesh->meshData.isNull());

    // Stored only after the outputs are filled, since `sampleFace` needs the old matrix. It is
    // stored with emission off too; otherwise the first particles after switching on would inherit
    // the whole movement since the last emission.
    m_previousDamageMatrix = m_damageMatrix;
    // The mesh belongs to the caller and is borrowed for this call only, so no pointer to it is
    // left behind.
    m_node = MObject::kNullObj;
    m_mesh = nullptr;
}

std::vector<FaceEmitter::Birth> DamageEmission::births(MDataBlock& block, EmitterSettings& settings)
{
    const Inputs in(block);
    // A vector takes on the matrix's rotation and scale but not its translation. `settings` is the
    // caller's object, so the turned direction outlasts this method.
    if (in.flag(DamageEmit::UseRotationFlag))
        settings.direction *= m_damageMatrix;
    const bool reverseNormal = in.flag(DamageEmit::ReverseNormalFlag);

    const std::pair<FaceKind, MObject> classes[] = {{FaceKind::Upper, DamageEmit::FrontEmitRate},
                                                    {FaceKind::Lower, DamageEmit::BackEmitRate},
                                                    {FaceKind::InnerSide, DamageEmit::CrackEmitRate}};
    std::vector<Birth> born;
    for (const auto& [kind, rateAttribute] : classes) {
        const double rate = rateOf(block, rateAttribute);
        // A rate of exactly 0 saves the walk over the whole mesh.
        const Faces faces = rate == 0 ? Faces() : facesOfKind(static_cast<int>(kind));
        // The rate is per second and per unit of face weight. At 24 frames a second, a rate of 2
        // on faces weighing 12 in all asks for 2 / 24 * 12 = 1 particle.
        for (int count = particleCount(rate / m_framesPerSecond * faces.total()); count > 0; --count) {
            const Face& face = faces.pick(m_random.next());
            Birth& birth = born.emplace_back(sampleFace(face, settings, reverseNormal));
            // A crack wall has no place of its own in the surface's texture, so its dust takes that of its edge.
            if (kind == FaceKind::InnerSide) {
                birth.u = face.firstUV.x;
                birth.v = face.firstUV.y;
            }
        }
    }
    return born;
}

/// With `OverrideKeyFlag`, a keyed rate is retimed along with the take.
double DamageEmission::rateOf(MDataBlock& block, const MObject& attribute) const
{
    const Inputs in(block);
    const double rate = in.number(attribute);
    MStatus isKeyed;
    // Succeeds only when an animation curve drives the attribute; a typed value or another kind of
    // connection returns the plain rate below.
    MFnAnimCurve curve(MPlug(m_node, attribute), &isKeyed);
    if (!isKeyed || !in.flag(DamageEmit::OverrideKeyFlag))
        return rate;

    // Stands for curves of neither type below. A UU curve takes a plain number as its input, a TU
    // curve a time, hence the two calls.
    double retimed = rate;
    if (curve.animCurveType() == MFnAnimCurve::kAnimCurveUU)
        curve.evaluate(m_ownTime, retimed);
    else if (curve.animCurveType() == MFnAnimCurve::kAnimCurveTU)
        curve.evaluate(MTime(m_ownTime, MTime::kFilm), retimed);
    return retimed;
}

DamageEmission::Faces DamageEmission::facesOfKind(int kind) const
{
    Faces faces;
    // The iterator wants a non-const reference. The copy is only a handle to the same mesh.
    MObject mesh = m_mesh->meshData;
    for (MItMeshPolygon polygon(mesh); !polygon.isDone(); polygon.next()) {
        // `faceIds` runs parallel to the polygons, so it needs an entry for each of them.
        if (m_mesh->faceIds[polygon.index()] != kind)
            continue;
        Face face;
        for (const EmissionTriangle& triangle : emissionTriangles(polygon))
            face.triangles.add(triangle, triangle.weight());
        polygon.getNormal(face.normal, MSpace::kObject);
        // Fails on a face without UVs, and `firstUV` then stays at zero.
        if (float2 uv = {}; polygon.getUV(0, uv))
            face.firstUV = {uv[0], uv[1], 0};
        // The weight is taken before the face is moved from; read within the call to `add`, it
        // might come from an emptied face. A face that gave no triangles is left out.
        if (const float weight = face.triangles.total(); !face.triangles.isEmpty())
            faces.add(std::move(face), weight);
    }
    return faces;
}

FaceEmitter::Birth DamageEmission::sampleFace(const Face& face, const EmitterSettings& settings, bool reverseNormal)
{
    // A second weighted draw: the face was picked among its kind, now a triangle within the face.
    const EmissionTriangle& triangle = face.triangles.pick(m_random.next());
    const EmissionTriangle::Place place = triangle.randomPlace(m_random);
    const MPoint point = MPoint(place.point) * m_damageMatrix;
    // A second place on the same triangle, used only for its direction from the first, which lies
    // in the triangle's plane.
    const MPoint other = MPoint(triangle.randomPlace(m_random).point) * m_damageMatrix;
    const MVector normal = face.normal * m_damageMatrix;
    // Evenly spread between the limits: with 0.1 and 0.5, a draw of 0.25 gives 0.2.
    const double distance = settings.minDistance + m_random.next() * (settings.maxDistance - settings.minDistance);
    // The inherited velocity is how far the matrix moved the origin since the last call, times the
    // frame rate: 0.5 units at 24 frames a second is 12 units a second. It is the same for every
    // face, so the spin of a piece about the origin adds nothing.
    return {.position = point + normal * (reverseNormal ? -distance : distance),
            .inheritedVelocity =
                (MPoint::origin * m_damageMatrix - MPoint::origin * m_previousDamageMatrix) * m_framesPerSecond,
            .normalPart = normal * settings.normalSpeed,
            .tangentPart = (point - other).normal() * settings.tangentSpeed,
            .u = place.uv.x,
            .v = place.uv.y};
}

/// The particle is born at a random moment of the step, where its face was then, and has flown since.
FaceEmitter::Flight DamageEmission::launch(const Birth& birth, const EmitterSettings& settings)
{
    // Draws afresh at each call, so the three parts below get different speeds. A speed of 2 with
    // a random part of 1 gives 1.5 for a draw of 0 and 2.5 for a draw of 1.
    const auto drawSpeed = [&] { return settings.speed + settings.speedRandom * (m_random.next() - 0.5); };
    MVector velocity = settings.direction * drawSpeed();
    velocity += birth.tangentPart * drawSpeed();
    velocity += birth.normalPart * drawSpeed();
    const double secondsFlown = (1 - static_cast<double>(m_random.next())) * settings.seconds;
    // The sampled position is the face's place at the end of the step. Subtracting the inherited
    // velocity takes it back to the moment of birth: at 12 units a second and 1/48 second flown,
    // by 0.25 units.
    return {birth.position + (velocity - birth.inheritedVelocity) * secondsFlown,
            velocity + birth.inheritedVelocity * settings.inheritFactor};
}
