#pragma once

#include "core/geometry/PolygonBuilder.h"
#include "core/math/ShuffledRandom.h"

#include <maya/MPointArray.h>

/// The mesh of one debris piece, as a slab or sweep fills it before handing it to the debris list.
class DebrisMeshBuilder : public PolygonBuilder {
public:
    explicit DebrisMeshBuilder(const MDataHandle& handle = MDataHandle(), bool isOutput = true);

    MObject createMesh();

    /// Makes room for the next piece. `vertexVectors` and `pieceInts` stay.
    void clear();

    MPointArray points;
    MPointArray refPoints; ///< Rest positions, to which solid textures stick.
    MIntArray faceValues;  ///< Per polygon: its face kind.
    MIntArray pieceInts;   ///< A list of any length that travels with the piece.
    ShuffledRandom random;
};
