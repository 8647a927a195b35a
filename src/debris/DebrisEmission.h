#pragma once

#include "core/emit/EmissionTriangle.h"
#include "core/emit/FaceEmitter.h"

#include <maya/MFloatVectorArray.h>
#include <maya/MMatrix.h>

class DebrisEmitGroup;
class DebrisEmitState;
struct DebrisEmitPiece;

/// The dust that played debris trails: each piece emits by its area, less and less as it ages and collides.
class DebrisEmission final : public FaceEmitter {
public:
    explicit DebrisEmission(const EmitterAttributes& inherited) : FaceEmitter(inherited, true) {}

    /// `frame` is the node's own time, against which the pieces' release frames count.
    void emitAll(const MObject& node, MDataBlock& block, DebrisEmitState& state, double frame);

private:
    /// Drawn for each piece at the start time. A rate of 0 is no decay.
    struct Source {
        double area = 0;
        double dynamicDecay = 0; ///< seconds until it emits no more
        double staticDecay = 0;  ///< collisions until then
    };

    struct Facet {
        EmissionTriangle triangle;
        MVector normal;
    };

    void restart(MDataBlock& block) override;
    std::vector<Birth> births(MDataBlock& block, EmitterSettings& settings) override;
    Flight launch(const Birth& birth, const EmitterSettings& settings) override;

    void computePieceAreas();
    void drawDecayRates(MDataBlock& block);
    void appendBirths(std::vector<Birth>& born, DebrisEmitGroup& group, double rate, const EmitterSettings& settings);
    int countFor(const DebrisEmitPiece& piece, double rate) const;
    Birth birthOn(const Facet& facet, int pieceId, const EmitterSettings& settings);
    MVector velocityOf(int pieceId) const;

    std::vector<Source> m_sources; ///< by serial number
    MFloatVectorArray m_previousPiecePositions;
    MMatrix m_previousDebrisMatrix;

    // For the length of one `emitAll`.
    DebrisEmitState* m_state = nullptr;
    MMatrix m_debrisMatrix;
    double m_framesPerSecond = 0;
    double m_frame = 0;
};
