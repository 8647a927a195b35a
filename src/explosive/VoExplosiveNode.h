/*
 * Declares a Maya dependency node with many inputs and one output, `Clip`. `initialize` fills the
 * static attribute handles by passing one AttributeTable through the four declare functions. The
 * read functions take the inputs and write their share into one VoExplosiveData, so a new setting
 * needs a handle, a declaration, a dependency on `Clip` and a reader.
 */
#pragma once

#include "core/node/RampAttribute.h"
#include "core/node/TypeIds.h"

#include <maya/MPxNode.h>

class AttributeTable;
class Inputs;
class VoExplosiveData;

/// The node "Explosive": gathers the settings of one explosive into a value on `Clip`. It acts on none of them; the
/// DevudSurface nodes that read the value do.
class VoExplosiveNode : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::explosive;
    // Maya takes ownership of the node returned here and deletes it itself.
    static void* creator() { return new VoExplosiveNode; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    // Shared by all nodes of this type, and null until `initialize` has run at registration. They
    // identify attributes and hold no values; a node's values come from its data block.
    static inline MObject BlockFlag, PushFlag, BendOption, Magnitude, Size;
    static inline MObject DeformFlag, PressureFlag, SecondaryFlag, CracksFlag;
    static inline MObject Start, RoundsPerMinute, ShotOption;
    static inline MObject Center, DevudMatrix, UseVertFlag, DevudGeometry, DevudVectors;
    static inline MObject Origin, OriginMatrix, UseOriginFlag;
    static inline MObject ShockWaveFlag, ShockOriginFlag, Velocity;
    static inline RampAttribute DevudWave, DevudEnvelope, NoiseFader, SineFader;
    static inline MObject DevudWaveInputBias, DevudWaveLength, UseDevudWaveGraphFlag, DevudWaveGraph;
    static inline MObject DevudEnvelopeInputBias;
    static inline MObject NoiseMagnitude, NoiseFrequency, NoiseFaderTimeSpan, NoiseFaderInputBias;
    static inline MObject SineMagnitude, SineFrequency, SineFaderTimeSpan, SineFaderInputBias;
    static inline MObject Clip;

private:
    static void declareSwitches(AttributeTable& table);
    static void declareWave(AttributeTable& table);
    static void declareTremors(AttributeTable& table);
    static void declareShots(AttributeTable& table);

    void setDefaultRamps();
    static void readEffect(const Inputs& in, VoExplosiveData& explosive);
    void readShots(const Inputs& in, VoExplosiveData& explosive) const;
    void readWave(const Inputs& in, VoExplosiveData& explosive) const;
    static void readTremors(const Inputs& in, VoExplosiveData& explosive);
};
