/*
 * Cuts a slab into pieces and, frame by frame, moves them, turns those that come loose into debris
 * and joins the rest into the output mesh. The pieces live in the borrowed RockMesh, so link has
 * to come before any other step. In update, a SlabLaunch carries the settings, layers, frame data,
 * random numbers and debris output through cracking, motion and release. beginFrame then turns
 * this step's transform and distances into the previous ones for the next.
 */
#include "slab/Rock.h"

#include "core/geometry/Mesh.h"
#include "core/geometry/Surface.h"
#include "core/node/Playback.h"
#include "slab/RockMesh.h"
#include "slab/SlabRegions.h"
#include "slab/debris/SlabLaunch.h"
#include "slab/debris/SlabSecondaryDebris.h"
#include "slab/motion/CrackOpening.h"
#include "slab/motion/PieceRelease.h"
#include "slab/motion/RigidMotion.h"
#include "slab/motion/SoftMotion.h"
#include "slab/pattern/FracturePattern.h"
#include "slab/solid/SlabSolidBuilder.h"
#include "slab/topology/SlabTopology.h"

#include <maya/MTransformationMatrix.h>

namespace {

/// The piece stays, and sheds secondary debris in every step for as long as the secondary layer is far enough from it.
void followSecondaryLayer(SlabPiece& piece, SlabLaunch& launch)
{
    const MVector moved(pointAt(*launch.layers.secondary, piece.uvCenter));
    // Measured from where the piece rests, not from where this step has moved it. beginFrame keeps
    // the value as the previous distance.
    piece.secondaryDistance.current = (piece.restCenter - moved).length();
    if (piece.secondaryDistance.current > launch.settings.secondaryDebris.tensile)
        makeSecondaryDebris(launch, piece, SecondaryTrigger::SecondaryLayer);
}

// The piece stays in the live range for the rest of the step: RockMesh outputs it once more with
// its faces flagged hidden, and only then marks it removed and drops its geometry.
void release(SlabPiece& piece, SlabLaunch& launch)
{
    makePieceDebris(launch, piece);
    makeSecondaryDebris(launch, piece, SecondaryTrigger::Snap);
    piece.detached = piece.releasedNow = true;
    // Before the next piece's debris is made, which can then take the room.
    piece.dropMotionState();
}

} // namespace

void Rock::link(const SlabModels& borrowed, const MMatrix& damage, const MTime& now)
{
    m_mesh = borrowed.mesh;
    surfaces = borrowed.surfaces;
    time = now;

    // Only the current transform is set. The previous one still holds the value from the last
    // beginFrame, and the difference is the slab's travel. The deform layer is dereferenced
    // unchecked, so it must be there.
    currentTransform = MTransformationMatrix(surfaces.deform->geometryMatrix);
    m_damageMatrix = damage;
}

MStatus Rock::setup()
{
    const SlabLayers surfaces = layers();
    const SlabCells cells = buildGrid(settings.pattern, surfaces);
    m_grid = cells.grid;
    // Everything below works on the mesh's own pieces, so they have to be handed over first.
    m_mesh->resetPieces(buildPieces(cells, settings, surfaces));
    SlabTopology(m_mesh->pieces, settings.topology, surfaces, m_grid).loadTopology();
    if (settings.meshType == SlabMeshType::SoftQuads) {
        for (SlabPiece& piece : livePieces(m_mesh->pieces))
            piece.springs = buildSprings(piece);
    }

    // The release map is left out here; beginFrame samples it after the first step.
    regions().sampleRigidMap(settings.rigidRegion);
    regions().sampleStickyMap(settings.stickyRegion);
    regions().sampleCracksMap(settings.cracksRegion);

    // Seeding on every rebuild makes the same settings draw the same random sequence again.
    m_random.seed(settings.seed);
    // Read once per rebuild, so a changed frame rate counts only after the next setup.
    m_framesPerSecond = ::framesPerSecond();
    // With no previous time, the next advanceTime measures a step of 0.
    m_previousTime.reset();
    return MStatus::kSuccess;
}

MStatus Rock::update(DebrisData& released, BakeData& bake)
{
    // Comes first, because the frame description and the sampling of animated maps both depend on
    // the time step.
    advanceTime();
    released.clear();
    const SlabLayers surfaces = layers();
    const SlabFrame frame = describeFrame();
    SlabLaunch launch{settings, surfaces, m_grid.range, frame, m_random, m_pieceMesh, released};

    sampleAnimatedRegions();
    SlabTopology(m_mesh->pieces, settings.topology, surfaces, m_grid).updateTopology();
    if (settings.cracks.enabled)
        openCracks(launch);
    // Lends each piece its room for points and normals, so it must precede stepPiece; joining the
    // mesh in buildOutput takes the room back.
    m_mesh->beginStep();
    for (SlabPiece& piece : livePieces(m_mesh->pieces))
        stepPiece(piece, launch);
    buildOutput(surfaces, bake);
    return MStatus::kSuccess;
}

MStatus Rock::beginFrame()
{
    previousTransform = currentTransform;
    for (SlabPiece& piece : livePieces(m_mesh->pieces)) {
        piece.distance.previous = piece.distance.current;
        piece.secondaryDistance.previous = piece.secondaryDistance.current;
    }
    // Sampled after the step, so that the start frame still shows the slab whole.
    if (m_timeStep == 0)
        regions().sampleReleaseMap(settings.releaseRegion);
    return MStatus::kSuccess;
}

MStatus Rock::assignOutputUVs(const MObject& created) const
{
    // An empty mesh has no UVs to assign. The face sizes double as UV counts, since every face
    // corner has a UV. This must run before the mesh's releaseOutputArrays, which gives these
    // arrays up.
    if (m_mesh->polygonCount > 0)
        applyUVs(created, m_mesh->uValues, m_mesh->vValues, m_mesh->polygonCounts, m_mesh->uvIds);
    return MStatus::kSuccess;
}

SlabLayers Rock::layers() const
{
    return {surfaces};
}

SlabRegions Rock::regions() const
{
    return SlabRegions(m_mesh->pieces, *layers().source, m_grid.range);
}

void Rock::advanceTime()
{
    // On the first step after a rebuild there is no earlier position, so the slab counts as not
    // having moved.
    if (!m_previousTime)
        previousTransform = currentTransform;
    // With times 10 and then 12, the steps are 0 and 2. Going back from 12 to 11 gives -1.
    m_timeStep = inSceneUnit(time) - m_previousTime.value_or(inSceneUnit(time));
    m_previousTime = inSceneUnit(time);
}

SlabFrame Rock::describeFrame() const
{
    // The inverse time step is 0.5 for a step of 2, and falls back to 1 for a step of zero or
    // less, which avoids dividing by zero. In the damage product the damage transform applies
    // first, then the deform layer's, as Maya multiplies row vectors.
    return {.world = currentTransform.asMatrix(),
            .damage = m_damageMatrix,
            .damageWorld = m_damageMatrix * layers().deform->geometryMatrix,
            .sourceScale = MTransformationMatrix(layers().source->geometryMatrix).asScaleMatrix(),
            .travel = travel(),
            .framesPerSecond = m_framesPerSecond,
            .inverseTimeStep = m_timeStep > 0 ? 1 / m_timeStep : 1};
}

void Rock::sampleAnimatedRegions()
{
    if (settings.stickyRegion.option == SlabRegionOption::AnimatedMap)
        regions().sampleStickyMap(settings.stickyRegion);
    // Skipped at a step of 0, where beginFrame does the sampling once the whole slab has been
    // output.
    if (settings.releaseRegion.option == SlabRegionOption::AnimatedMap && m_timeStep > 0)
        regions().sampleReleaseMap(settings.releaseRegion);
}

void Rock::openCracks(SlabLaunch& launch) const
{
    const CrackOpening cracks(settings, launch.layers, m_grid.range);
    for (SlabPiece& piece : livePieces(m_mesh->pieces)) {
        // Debris comes only from the cracks that open in this step, and a piece without new ones
        // makes none.
        if (const std::vector<int> newCracks = cracks.open(piece); !newCracks.empty())
            makeSecondaryDebris(launch, piece, SecondaryTrigger::Crack, newCracks);
    }
}

void Rock::stepPiece(SlabPiece& piece, SlabLaunch& launch) const
{
    const MPoint centre = pointAt(*launch.layers.deform, piece.uvCenter);
    if (settings.meshType == SlabMeshType::SoftQuads)
        updateSoftPiece(piece, settings, launch.layers);
    else
        updatePiece(piece, centre, settings, launch.layers);

    if (settings.secondaryDebris.fromSecondaryLayer)
        followSecondaryLayer(piece, launch);
    // Measured after the piece has moved and before the decision, so that the release is judged on
    // this step's distance.
    measureReleaseDistance(piece, centre, settings, launch.layers);
    if (shouldRelease(piece, settings, launch.layers))
        release(piece, launch);
}

void Rock::buildOutput(const SlabLayers& surfaces, BakeData& bake) const
{
    // Unsharing comes before the join, because welding goes by the pieces' shared ids: a vertex
    // marked unshared gets a point of its own.
    if (settings.meshType == SlabMeshType::SoftQuads)
        unshareSoftEdges(m_mesh->pieces, surfaces, settings.motion.sharedTensile);
    else
        unshareEdges(m_mesh->pieces);

    if (settings.useSharedVertices)
        m_mesh->buildSharedMesh(m_grid.range, settings.texture, bake);
    else
        m_mesh->buildMesh(m_grid.range, bake);
}
