#pragma once

#include "core/geometry/DebrisMeshBuilder.h"
#include "exchange/DebrisData.h"
#include "sweep/debris/SweepMotion.h"
#include "sweep/mesh/SweepMeshBuilder.h"
#include "sweep/mesh/SweepPiece.h"
#include "sweep/mesh/SweepProfile.h"
#include "sweep/mesh/SweepRings.h"
#include "sweep/mesh/SweepTexture.h"
#include "sweep/rail/VoRail.h"

#include <maya/MTime.h>

#include <vector>

/// A profile swept along a rail and cut into pieces, which break off where the control surface gives way.
class VoSweep : public VoRail {
public:
    /// Builds the sweep anew and cuts it. It starts at rest, however far the layers are already displaced.
    void start(const MTime& now);

    /// Moves the skin with the rail, appends this frame's pieces and secondary debris to `debris`, and gathers what is
    /// left in `meshBuilder`.
    void releaseDebris(DebrisData& debris);

    const SweepProfile& cutProfile() const { return m_profile; }

    SweepMeshBuilder meshBuilder;

private:
    std::vector<SweepSectionRun> chooseCuts();
    SweepRings placeRings() const;

    void breakPieces(DebrisData& debris);
    bool isOverstrained(const SweepPiece& piece) const;
    int secondaryDebrisShed(const SweepPiece& piece) const;
    void releasePiece(SweepPiece& piece, const SweepMotion& motion, DebrisData& debris);
    void spawnSecondaryDebris(const SweepPiece& piece, int count, const SweepMotion& motion, DebrisData& debris);

    SweepProfile m_profile;
    SweepTexture m_texture;
    std::vector<SweepSectionRun> m_cuts;
    /// Holds one piece or secondary fragment at a time, on its way into the debris.
    DebrisMeshBuilder m_pieceBuilder;
};
