#pragma once

#include "NxActor.h"

enum NxTimeStepMethod { NX_TIMESTEP_FIXED };
enum NxSimulationStatus { NX_RIGID_BODY_FINISHED = 1 };
enum NxContactPairFlag { NX_NOTIFY_ON_START_TOUCH = 2 };

struct NxContactPair {
    NxActor* actors[2] = {};
};

class NxUserContactReport {
public:
    /// Called inside NxScene::fetchResults.
    virtual void onContactNotify(NxContactPair& pair, NxU32 events) = 0;

protected:
    virtual ~NxUserContactReport() = default;
};

// Debug colours are 0x00RRGGBB.
struct NxDebugPoint {
    NxVec3 p;
    NxU32 color = 0;
};

struct NxDebugLine {
    NxVec3 p0, p1;
    NxU32 color = 0;
};

struct NxDebugTriangle {
    NxVec3 p0, p1, p2;
    NxU32 color = 0;
};

class NxDebugRenderable {
public:
    NxU32 getNbPoints() const { return static_cast<NxU32>(points.size()); }
    NxU32 getNbLines() const { return static_cast<NxU32>(lines.size()); }
    NxU32 getNbTriangles() const { return static_cast<NxU32>(triangles.size()); }
    const NxDebugPoint* getPoints() const { return points.data(); }
    const NxDebugLine* getLines() const { return lines.data(); }
    const NxDebugTriangle* getTriangles() const { return triangles.data(); }

protected:
    std::vector<NxDebugPoint> points;
    std::vector<NxDebugLine> lines;
    std::vector<NxDebugTriangle> triangles;
};

struct NxSceneDesc {
    NxVec3 gravity;
    NxUserContactReport* userContactReport = nullptr;
    NxReal maxTimestep = 1.0f / 60;
    NxU32 maxIter = 8;
    NxTimeStepMethod timeStepMethod = NX_TIMESTEP_FIXED;
    bool groundPlane = false;
};

/// Owns its actors and materials. A creation that is refused gives null.
class NxScene {
public:
    virtual bool saveToDesc(NxSceneDesc& desc) const = 0;

    virtual NxActor* createActor(const NxActorDesc& desc) = 0;
    virtual void releaseActor(NxActor& actor) = 0;
    virtual NxMaterial* createMaterial(const NxMaterialDesc& desc) = 0;
    /// An unknown index gives material 0, which always exists.
    virtual NxMaterial* getMaterialFromIndex(NxMaterialIndex index) = 0;
    virtual void setActorGroupPairFlags(NxActorGroup first, NxActorGroup second, NxU32 flags) = 0;

    virtual void setGravity(const NxVec3& gravity) = 0;
    virtual void setTiming(NxReal maxTimestep, NxU32 maxIter, NxTimeStepMethod method) = 0;
    /// Ignored until the results of the previous call were fetched.
    virtual void simulate(NxReal elapsedTime) = 0;
    virtual void flushStream() = 0;
    virtual bool fetchResults(NxSimulationStatus status, bool block, NxU32* errorState = nullptr) = 0;

    /// Valid until the next call.
    virtual const NxDebugRenderable* getDebugRenderable() = 0;

    virtual NxU32 getNbActors() const = 0;
    virtual NxU32 getNbStaticShapes() const = 0;
    virtual NxU32 getNbDynamicShapes() const = 0;
    virtual NxU32 getTotalNbShapes() const = 0;
    virtual NxU32 getNbJoints() const = 0;

protected:
    ~NxScene() = default;
};
