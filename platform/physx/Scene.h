#pragma once

#include "Actor.h"
#include "World.h"

#include <deque>
#include <map>
#include <set>

namespace physx {

/// Collects Bullet's drawing as debug lines.
class WireFrames final : public NxDebugRenderable, public btIDebugDraw {
public:
    void clear() { lines.clear(); }
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& colour) override;

private:
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    int getDebugMode() const override { return DBG_DrawWireframe; }
};

class Scene final : public NxScene {
public:
    Scene(const NxPhysicsSDK& sdk, const NxSceneDesc& desc);
    ~Scene() { world.removeAllBodies(); }

    bool saveToDesc(NxSceneDesc& copy) const override;

    /// Also refuses an actor whose shapes differ in material, which this SDK does not support.
    NxActor* createActor(const NxActorDesc& actorDesc) override;
    void releaseActor(NxActor& actor) override;
    NxMaterial* createMaterial(const NxMaterialDesc& materialDesc) override;
    Material* getMaterialFromIndex(NxMaterialIndex index) override;
    void setActorGroupPairFlags(NxActorGroup first, NxActorGroup second, NxU32 flags) override;

    void setGravity(const NxVec3& gravity) override;
    void setTiming(NxReal maxTimestep, NxU32 maxIter, NxTimeStepMethod method) override;
    void simulate(NxReal elapsedTime) override;
    /// Nothing is ever buffered.
    void flushStream() override {}
    bool fetchResults(NxSimulationStatus status, bool block, NxU32* errorState) override;

    const NxDebugRenderable* getDebugRenderable() override;

    /// While the contact report is told of contacts, the scene and its actors must not change: the SDK asks that
    /// changes wait until the results are fetched. No actor is made, released, moved or pushed then.
    bool isReporting() const { return reporting; }

    NxU32 getNbActors() const override { return static_cast<NxU32>(actors.size()); }
    NxU32 getNbStaticShapes() const override { return countShapes(false); }
    NxU32 getNbDynamicShapes() const override { return countShapes(true); }
    NxU32 getTotalNbShapes() const override { return countShapes(false) + countShapes(true); }
    NxU32 getNbJoints() const override { return 0; }

private:
    using ActorPair = std::pair<NxActor*, NxActor*>;

    int takeSubSteps(NxReal elapsedTime);
    void noteNewTouches();
    NxU32 countShapes(bool dynamic) const;

    const NxPhysicsSDK& sdk;
    NxSceneDesc desc;
    World world;
    std::deque<Material> materials;
    std::vector<std::unique_ptr<Actor>> actors;
    double unsimulatedTime = 0; ///< Less than a sub-step, carried to the next call.
    bool simulating = false;    ///< Between simulate and fetchResults.
    bool reporting = false;     ///< While the contact report runs.

    std::map<std::pair<NxActorGroup, NxActorGroup>, NxU32> groupPairFlags;
    std::set<ActorPair> touching;
    std::deque<ActorPair> unreported;
    WireFrames wireFrames;
};

} // namespace physx
