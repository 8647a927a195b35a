/*
 * Declares the object that owns the scenes, the cooked meshes and the parameters. Meshes are
 * shared with the shapes built from them, while scenes belong to this object alone and keep a
 * reference to it.
 */
#pragma once

#include "Scene.h"

#include <unordered_map>

namespace physx {

class Sdk final : public NxPhysicsSDK {
public:
    explicit Sdk(const NxPhysicsSDKDesc& desc);

    void release() override;
    bool setParameter(NxParameter parameter, NxReal value) override;
    NxReal getParameter(NxParameter parameter) const override;

    NxScene* createScene(const NxSceneDesc& sceneDesc) override;
    void releaseScene(NxScene& scene) override;
    NxU32 getNbScenes() const override { return static_cast<NxU32>(scenes.size()); }
    NxScene* getScene(NxU32 index) override { return index < scenes.size() ? scenes[index].get() : nullptr; }

    NxConvexMesh* createConvexMesh(const NxStream& stream) override;
    NxTriangleMesh* createTriangleMesh(const NxStream& stream) override;
    // Gives up only this map's share. A shape built from the mesh holds another, so the mesh lives
    // on until the last such shape is gone.
    void releaseConvexMesh(NxConvexMesh& mesh) override { convexMeshes.erase(&mesh); }
    void releaseTriangleMesh(NxTriangleMesh& mesh) override { triangleMeshes.erase(&mesh); }
    NxU32 getNbConvexMeshes() const override { return static_cast<NxU32>(convexMeshes.size()); }
    NxU32 getNbTriangleMeshes() const override { return static_cast<NxU32>(triangleMeshes.size()); }

    const NxPhysicsSDKDesc desc;
    int users = 0;

private:
    std::array<NxReal, NX_ADAPTIVE_FORCE + 1> parameters{};
    std::unordered_map<NxConvexMesh*, std::shared_ptr<ConvexMesh>> convexMeshes;
    std::unordered_map<NxTriangleMesh*, std::shared_ptr<TriangleMesh>> triangleMeshes;
    // Declared last, so that scenes are destroyed first, while the meshes and parameters still
    // exist.
    std::vector<std::unique_ptr<Scene>> scenes;
};

} // namespace physx
