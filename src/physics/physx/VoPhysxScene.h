#pragma once

#include "physics/VoScene.h"
#include "physics/physx/VoContactReport.h"

#include <NxPhysics.h>

#include <optional>
#include <vector>

class VoPhysxSolver;

/// The SDK's actors, shapes and materials end with the world, and so do the meshes cooked for it.
class VoPhysxScene final : public VoScene {
public:
    explicit VoPhysxScene(VoPhysxSolver* engine);
    ~VoPhysxScene() override { release(); }

    void create() override;
    void release() override;
    bool hasWorld() const override { return nxScene != nullptr; }

    std::unique_ptr<VoBoxActor> newBoxActor() const override;
    std::unique_ptr<VoSphereActor> newSphereActor() const override;
    std::unique_ptr<VoCapsuleActor> newCapsuleActor() const override;
    std::unique_ptr<VoHullActor> newHullActor() const override;
    std::unique_ptr<VoHeightFieldActor> newHeightFieldActor() const override;

    /// The timing stays in force for later calls of `step`.
    void stepWithSubSteps(float dt, int maxSubSteps, float fixedStep) override;
    void step(float dt) override;
    void setGravity(Vo::VoVector<float> gravity) override;
    void debugDraw(float scale) override;

    int getActorCount() const override { return static_cast<int>(nxScene->getNbActors()); }
    int getStaticShapeCount() const override { return static_cast<int>(nxScene->getNbStaticShapes()); }
    int getDynamicShapeCount() const override { return static_cast<int>(nxScene->getNbDynamicShapes()); }
    int getTotalShapeCount() const override { return static_cast<int>(nxScene->getTotalNbShapes()); }
    int getJointCount() const override { return static_cast<int>(nxScene->getNbJoints()); }

    /// Brings the values into the range that the SDK accepts. Empty when the scene can hold no more materials.
    std::optional<NxMaterialIndex> createMaterial(float restitution, float staticFriction, float dynamicFriction);

    // Null when the cooking library or the SDK makes no mesh of the description.
    NxConvexMesh* cook(const NxConvexMeshDesc& description);
    NxTriangleMesh* cook(const NxTriangleMeshDesc& description);

    NxScene* nxScene = nullptr;
    VoPhysxSolver* const engine;

private:
    VoContactReport m_contactReport;
    std::vector<NxConvexMesh*> m_convexMeshes;
    std::vector<NxTriangleMesh*> m_triangleMeshes;
};
