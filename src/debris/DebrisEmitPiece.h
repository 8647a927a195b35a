#pragma once

#include "core/math/Conversions.h"
#include "exchange/PieceMesh.h"
#include "exchange/SharedValue.h"

#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>

#include <variant>

/// One piece of debris as it was released. Its mesh lies around its own origin, with indices counted within the
/// piece.
struct DebrisEmitPiece {
    /// Calls `visit` with the mesh, of whichever precision it is.
    template <class Visit>
    decltype(auto) withMesh(Visit&& visit) const
    {
        return std::visit([&](const auto& shared) -> decltype(auto) { return visit(*shared); }, mesh);
    }

    PieceMeshSizes sizes() const
    {
        return withMesh([](const auto& shape) { return shape.sizes(); });
    }

    int id = 0;              ///< its serial number, which indexes the poses
    int debrisType = 0;      ///< the group that holds it
    double releaseFrame = 0; ///< playback steps since the animation start
    float pieceU = 0;        ///< where it lay on its source surface
    float pieceV = 0;
    MFloatVector pivot; ///< its place one frame before the release, from which motion blur draws it

    /// A live piece shares the bake data's mesh; one from a take has its own, in the take's precision.
    std::variant<SharedValue<PieceMesh>, SharedValue<StoredPieceMesh>> mesh;
};

// The debris meshes are built in single precision, whatever the precision of the pieces.

inline MFloatPoint singlePoint(const MPoint& point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

inline MFloatPoint singlePoint(const MFloatPoint& point)
{
    return point;
}

inline MFloatVector singleVector(const MVector& vector)
{
    return toFloat(vector);
}

inline MFloatVector singleVector(const MFloatVector& vector)
{
    return vector;
}
