/*
 * Turns debris pieces that have been handed over into rigid bodies and reads their poses back. A
 * piece passes through createActor, which tries a convex hull before a box, then launch, which
 * gives it its starting motion, then adopt, which stores it. The list in SimulatedPieces owns the
 * actor while the piece holds only a weak reference, so destroying the container is what makes a
 * piece's actor expire. Lengths are multiplied by the solver scale on the way in and divided by it
 * in writePiecePoses.
 */
#include "solver/SimulatedPieces.h"

#include "core/containers/MayaArrays.h"
#include "core/geometry/BestFitBox.h"
#include "core/geometry/Mesh.h"
#include "core/math/Conversions.h"
#include "core/math/MayaAdapters.h"
#include "exchange/DebrisPiece.h"
#include "exchange/DebrisSolverData.h"
#include "physics/VoBoxActor.h"
#include "physics/VoHullActor.h"
#include "physics/VoScene.h"
#include "solver/EngineUnits.h"

#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>

using Vo::Maya::toMaya;
using Vo::Maya::toVo;

namespace {

constexpr int fewestHullPoints = 5;
constexpr int mostHullPoints = 255;

// Zero when the request has no pieces or no list, so the loops below need no null check of their
// own.
int usablePieceCount(const DebrisSolverData& request)
{
    return request.hasPieces && request.pieceList ? request.count : 0;
}

Vo::VoArray<int> copyOf(const MIntArray& values)
{
    Vo::VoArray<int> copy;
    appendAll(copy, values);
    return copy;
}

void buildMesh(DebrisPiece& piece, double scale)
{
    const PieceMesh& source = *piece.mesh;
    VoHullActorModel& model = piece.hullModel;
    model.valid = true;
    model.faceCounts = copyOf(source.polygonVertexCounts);
    model.faceConnects = copyOf(source.polygonConnects);
    model.points.clear();
    for (unsigned i = 0; i < source.points.length(); ++i)
        model.points.append(toVo(MPoint(MVector(source.points[i]) * scale)));

    // The parent is a data object, so no mesh node appears in the Maya scene. This mesh serves
    // only to get the triangulation, which is why it can take the unscaled points.
    MObject mesh = MFnMeshData().create();
    MFnMesh().create(static_cast<int>(source.pointCount()), static_cast<int>(source.polygonCount()),
                     toFloat(source.points), source.polygonVertexCounts, source.polygonConnects, mesh);
    model.triangles = triangleVertices(mesh);
    // Three entries make one triangle: 36 entries give 12.
    model.triangleCount = static_cast<int>(model.triangles.length() / 3);
}

std::shared_ptr<VoActor> createHullActor(DebrisPiece& piece, VoScene& scene, double scale)
{
    buildMesh(piece, scale);
    const DebrisRigidSettings& rigid = piece.rigid;
    auto actor = scene.newHullActor();
    const bool created = actor->create(&scene, piece.hullModel, rigid.density, rigid.bounciness, rigid.staticFriction,
                                       rigid.dynamicFriction);
    // The engine has made a shape of its own from the model, which then only held the mesh a second time.
    piece.hullModel = VoHullActorModel();
    return created ? std::move(actor) : nullptr;
}

std::shared_ptr<VoActor> createBoxActor(const DebrisPiece& piece, VoScene& scene, double scale)
{
    const DebrisRigidSettings& rigid = piece.rigid;
    auto actor = scene.newBoxActor();
    const bool created =
        actor->createAt(&scene, toVo(piece.boxCentre * scale), toVo(MEulerRotation(piece.boxRotation).asMatrix()),
                        toVo(toDouble(piece.boxHalfExtents) * scale), rigid.density, rigid.bounciness,
                        rigid.staticFriction, rigid.dynamicFriction);
    return created ? std::move(actor) : nullptr;
}

/// Null when the engine takes neither the hull nor the box; the piece then stays on its particles.
std::shared_ptr<VoActor> createActor(DebrisPiece& piece, VoScene& scene, double scale)
{
    // A hull needs a mesh to be set, as it is dereferenced at once. A mesh of 4 or of 256 points
    // skips the hull and gets a box.
    if (piece.standInOption == PieceStandIn::Hull) {
        const auto pointCount = static_cast<int>(piece.mesh->pointCount());
        if (pointCount >= fewestHullPoints && pointCount <= mostHullPoints)
            if (auto hull = createHullActor(piece, scene, scale))
                return hull;
        // The choice is written to the piece itself, so a later scene goes straight to the box.
        // Half extents of zero mean that no box has been fitted yet; the fit uses unscaled points
        // because createBoxActor applies the scale.
        piece.standInOption = PieceStandIn::Box;
        if (piece.boxHalfExtents == MFloatVector())
            fitStandInBox(piece, piece.mesh->points);
    }
    return createBoxActor(piece, scene, scale);
}

/// The velocity is not scaled; scenes are tuned to that.
void launch(VoActor& actor, const DebrisPiece& piece, double scale)
{
    // Only the translation is scaled: with a scale of 0.1, a piece at 50 starts at 5 with its
    // orientation unchanged.
    VoActor::Matrix pose = toVo(piece.orientation);
    pose.setTranslation(toVo(piece.position * scale));
    actor.setTransform(pose);
    actor.setLinearVelocity(toVo(piece.linearVelocity));
    actor.setAngularVelocity(toVo(piece.angularVelocity));
    actor.setAngularDamping(piece.rigid.angularDamping);
    actor.setLinearDamping(piece.rigid.linearDamping);
}

} // namespace

void SimulatedPieces::createPieceActors(const DebrisSolverData& request, VoScene& scene, const EngineUnits& units,
                                        bool isNewScene)
{
    for (int i = 0; i < usablePieceCount(request); ++i) {
        DebrisPiece& piece = request.pieceList->getPiece(i);
        // A piece that already had an actor gets another only if the scene is new and the old
        // actor is gone. One whose actor is still alive, held elsewhere, is left alone.
        if (!piece.handedOver || (piece.actorCreated && !(isNewScene && piece.actor.expired())))
            continue;
        // Set before the attempt, so a piece that the engine refuses is not tried again in each
        // frame, only in the next new scene.
        piece.actorCreated = true;
        if (auto actor = createActor(piece, scene, units.solverScale)) {
            launch(*actor, piece, units.solverScale);
            adopt(piece, std::move(actor));
        }
    }
}

void SimulatedPieces::adopt(DebrisPiece& piece, std::shared_ptr<VoActor> actor)
{
    piece.actor = actor;
    // The raw pointer has to be taken before the move below empties `actor`. It stays valid
    // because m_actors never drops an element while this object lives.
    m_actorsOfProducer[piece.rigid.producerId].push_back(actor.get());
    m_actors.push_back(std::move(actor));
}

// The span looks into a vector that adopt can reallocate, so copy the pointers out before more
// pieces are added.
std::span<VoActor* const> SimulatedPieces::ofProducer(int producerId) const
{
    const auto found = m_actorsOfProducer.find(producerId);
    return found == m_actorsOfProducer.end() ? std::span<VoActor* const>() : found->second;
}

void writePiecePoses(DebrisSolverData& result, const DebrisSolverData& request, const EngineUnits& units)
{
    for (int i = 0; i < usablePieceCount(request); ++i) {
        const DebrisPiece& piece = request.pieceList->getPiece(i);
        const std::shared_ptr<VoActor> actor = piece.actor.lock();
        MVector position;
        MVector rotation;
        if (actor) {
            const VoActor::Matrix pose = actor->getTransform();
            position = toMaya(units.unscaleVector(pose.translation()));
            // The transpose of a rotation is its inverse, so this takes the source rotation out of
            // the pose. A body whose pose still equals the source rotation reports zero.
            rotation =
                rotationOf(toMaya(pose) * MEulerRotation(piece.sourceRotation).asMatrix().transpose()).asVector();
        }
        result.positions.append(toFloat(position));
        result.rotations.append(toFloat(rotation));
        result.pieceIndices.append(piece.pieceIndex);
        // A piece without an actor still gets its entry, with a zero pose and a false flag, so
        // that the arrays stay parallel and `count` matches their length.
        result.solverFlags.append(actor && piece.handedOver);
        ++result.count;
    }
}
