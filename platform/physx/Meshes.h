#pragma once

#include "MassProperties.h"

#include <NxMeshDesc.h>
#include <NxStream.h>
#include <btBulletCollisionCommon.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace physx {

/// What the cooking library writes and the SDK reads.
struct CookedMesh {
    enum class Kind : NxU32 { Convex = 0x4c4c5548, Triangles = 0x4853454d };
    static constexpr NxU32 endMark = 0x444e4521; ///< Follows the mesh, so that a stream cut short is refused.

    std::vector<NxVec3> points;
    std::vector<std::array<NxU32, 3>> triangles; ///< A convex mesh's are wound outward.
    NxHeightFieldAxis verticalAxis = NX_NOT_HEIGHTFIELD;
    NxReal verticalExtent = 0;

    bool isValid() const;
    void write(Kind kind, NxStream& stream) const;
    static std::optional<CookedMesh> read(Kind kind, const NxStream& stream);
};

class ConvexMesh final : public NxConvexMesh, public std::enable_shared_from_this<ConvexMesh> {
public:
    explicit ConvexMesh(CookedMesh mesh);

    const CookedMesh cooked;
    btVector3 centre{0, 0, 0}; ///< A point inside.
    MassProperties solid;      ///< About `centre`, so that a hull far from its origin keeps its precision.
    btConvexHullShape collider;
};

class TriangleMesh final : public NxTriangleMesh, public std::enable_shared_from_this<TriangleMesh> {
public:
    explicit TriangleMesh(CookedMesh mesh);
    bool saveToDesc(NxTriangleMeshDesc& desc) const override;

    CookedMesh cooked;
    btTriangleIndexVertexArray view;
    btBvhTriangleMeshShape collider;
};

} // namespace physx
