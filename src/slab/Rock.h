#pragma once

#include "core/Effect.h"
#include "core/geometry/DebrisMeshBuilder.h"
#include "core/math/ShuffledRandom.h"
#include "slab/RockSettings.h"
#include "slab/SlabGrid.h"
#include "slab/SlabLayers.h"

#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <optional>

class BakeData;
class DebrisData;
class RockMesh;
class SlabRegions;
struct SlabFrame;
struct SlabLaunch;
struct SlabPiece;

/// The fracture engine of one Slab node. `setup` cuts the slab into pieces. A frame step is `update`, which moves the
/// pieces, lets some of them go and joins the rest into the mesh, and then `beginFrame`, which prepares the next.
///
/// Of its `surfaces`, the source and the deform layer must be there, and the settings must not ask for one of the
/// others that is not.
class Rock : public Effect {
public:
    MStatus setup() override;

    /// Brings the slab to `time`. Afterwards `released` holds the debris of this step and no other, and the mesh
    /// section of `bake` describes the mesh's faces and vertices.
    MStatus update(DebrisData& released, BakeData& bake);

    MStatus beginFrame();

    /// Gives the mesh that `mesh` has just created its UVs.
    MStatus assignOutputUVs(const MObject& created) const;

    SlabLayers layers() const;

    RockSettings settings;
    MMatrix damageMatrix;     ///< applied to debris in the deform layer's object space
    RockMesh* mesh = nullptr; ///< borrowed from the node

private:
    SlabRegions regions() const;
    void advanceTime();
    SlabFrame describeFrame() const;
    void sampleAnimatedRegions();
    void openCracks(SlabLaunch& launch) const;
    void stepPiece(SlabPiece& piece, SlabLaunch& launch) const;
    void buildOutput(const SlabLayers& surfaces, BakeData& bake) const;

    SlabGrid m_grid;
    ShuffledRandom m_random;
    DebrisMeshBuilder m_pieceMesh;
    double m_framesPerSecond = 1;
    /// None from a rebuild until its first frame step, which so owes nothing to the run before.
    std::optional<double> m_previousTime;
    double m_timeStep = 0;
};
