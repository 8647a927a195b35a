#pragma once

#include "exchange/BakeArrays.h"
#include "exchange/ExchangeData.h"
#include "exchange/PieceMesh.h"
#include "exchange/SharedValue.h"

#include <vector>

/// The value on `BakeInfo`: what the debris and damage nodes need to build, and to record, fractured geometry. It has
/// two sections: debris piece by piece, which a DebrisSolver fills, and one whole mesh, which a Slab or a Sweep fills.
class BakeData : public ExchangeData<BakeData>, public BakePieceArrays, public BakeMeshArrays {
public:
    static inline const MTypeId id = TypeIds::bakeData;
    static constexpr const char* className = "BakeData";

    MStatus readASCII(const MArgList& arguments, unsigned& lastElement) override;

    /// Empties both sections; `recordCode` and the sweep counts stay.
    void clear();

    /// Brings the per-piece section up to date with `source`, at the cost of the poses and the new pieces alone.
    /// Since this value last equalled it, `source` may have moved pieces and appended some; after anything else,
    /// such as a rebuild, assign it instead.
    void catchUpWith(const BakeData& source);

    /// One a piece: its mesh as released, before any pose is applied. Copies share them.
    std::vector<SharedValue<PieceMesh>> pieceMeshes;

    bool meshValid = false; ///< the mesh section describes a mesh
    short recordCode = 0;   ///< always 0, but a field of the damage nodes' recorded block
    int sweepCountA = 0;    ///< a sweep's points in one profile ring
    int sweepCountB = 0;    ///< a sweep's sections
};
