#pragma once

#include "core/node/Inputs.h"
#include "sweep/SweepSettings.h"
#include "sweep/node/SweepAttributes.h"

#include <maya/MDataBlock.h>

/// Turns the Sweep node's attributes into settings. A connection can deliver values that the attributes' limits
/// forbid; those that the sweep could not work with are raised to the limit.
class SweepSettingsReader : private SweepAttributes {
public:
    explicit SweepSettingsReader(MDataBlock& block) : m_in(block) {}

    SweepBuildSettings buildSettings(int rigidBodyId) const;
    SweepFrameSettings frameSettings() const;

private:
    SweepCutSettings cuts() const;
    std::vector<int> arrayCut() const;
    DebrisRigidSettings rigidBody(int id) const;
    SweepRailSettings rail() const;
    SweepRecoilSettings recoil() const;
    SweepEndSettings ends() const;
    SweepTextureSettings texture() const;
    SweepReleaseSettings release() const;
    bool isHeld() const;

    Inputs m_in;
};
