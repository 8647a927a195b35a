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
#include <maya/MTime.h>

#include <optional>

class BakeData;
class DebrisData;
class RockMesh;
class SlabRegions;
struct SlabFrame;
struct SlabLaunch;
struct SlabPiece;

/// What a slab borrows from its node for one evaluation. Of the surfaces, the source and the deform layer must be
/// there, and the settings must not ask for one of the others that is not.
struct SlabModels {
    RockMesh* mesh = nullptr;
    SurfaceLayers surfaces;
};

/// The fracture engine of one Slab node. `setup` cuts the slab into pieces. A frame step is `update`, which moves the
/// pieces, lets some of them go and joins the rest into the mesh, and then `beginFrame`, which prepares the next.
///
/// In each evaluation its node fills in the settings, calls `link`, then `setup` if it rebuilds, and then takes the
/// frame step.
class Rock : public Effect {
public:
    /// `damage` is the local transform of the damage mesh, which the debris takes along; `now` the node's time.
    void link(const SlabModels& borrowed, const MMatrix& damage, const MTime& now);
    /// Forgets what `link` lent, once the node has let it go, so that nothing points at a mesh that is gone.
    void unlink()
    {
        m_mesh = nullptr;
        surfaces = {};
    }

    MStatus setup() override;

    /// Brings the slab to the time that `link` handed in. Afterwards `released` holds the debris of this step and no
    /// other, and the mesh section of `bake` describes the mesh's faces and vertices.
    MStatus update(DebrisData& released, BakeData& bake);

    MStatus beginFrame();

    /// Gives the mesh that the slab's `RockMesh` has just created its UVs.
    MStatus assignOutputUVs(const MObject& created) const;

    RockSettings settings;

private:
    // Handed in through `link` only.
    using Effect::currentTransform;
    using Effect::previousTransform;
    using Effect::surfaces;
    using Effect::time;

    SlabLayers layers() const;
    SlabRegions regions() const;
    void advanceTime();
    SlabFrame describeFrame() const;
    void sampleAnimatedRegions();
    void openCracks(SlabLaunch& launch) const;
    void stepPiece(SlabPiece& piece, SlabLaunch& launch) const;
    void buildOutput(const SlabLayers& surfaces, BakeData& bake) const;

    RockMesh* m_mesh = nullptr; ///< the node's; it owns the pieces
    MMatrix m_damageMatrix;     ///< applied to debris in the deform layer's object space
    SlabGrid m_grid;
    ShuffledRandom m_random;
    DebrisMeshBuilder m_pieceMesh;
    double m_framesPerSecond = 1;
    /// None from a rebuild until its first frame step, which so owes nothing to the run before.
    std::optional<double> m_previousTime;
    double m_timeStep = 0;
};
