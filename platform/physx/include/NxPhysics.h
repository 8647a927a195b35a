#pragma once

#include "NxScene.h"
#include "NxStream.h"

#define NX_PHYSICS_SDK_VERSION 0x02080300

class NxUserAllocator;
class NxUserOutputStream;
enum NxSDKCreateError : int;

/// The numbers from 9 to 49 switch visualisations.
enum NxParameter : int {
    NX_SKIN_WIDTH = 1,
    NX_DEFAULT_SLEEP_LIN_VEL_SQUARED = 2,
    NX_DEFAULT_SLEEP_ANG_VEL_SQUARED = 3,
    NX_BOUNCE_THRESHOLD = 4,
    NX_DYN_FRICT_SCALING = 5,
    NX_STA_FRICT_SCALING = 6,
    NX_MAX_ANGULAR_VELOCITY = 7,
    NX_CONTINUOUS_CD = 8,
    NX_VISUALIZATION_SCALE = 9,
    NX_VISUALIZE_JOINT_LOCAL_AXES = 27,
    NX_VISUALIZE_JOINT_WORLD_AXES = 28,
    NX_VISUALIZE_JOINT_LIMITS = 29,
    NX_VISUALIZE_COLLISION_SHAPES = 39,
    NX_VISUALIZE_COLLISION_FREE = 49,
    NX_ADAPTIVE_FORCE = 68
};

struct NxPhysicsSDKDesc {
    NxU32 hwPageSize = 65536;
    NxU32 hwPageMax = 256;
    NxU32 hwConvexMax = 2048;
    NxU32 cookerThreadMask = 0;
    NxU32 flags = 0;
    NxU32 gpuHeapSize = 32;
    NxU32 meshCacheSize = 0xffffffff;
};

/// One a process. Its parameters hold for all its scenes.
class NxPhysicsSDK {
public:
    virtual void release() = 0;

    /// False, and the value stays, for an unknown parameter or one out of its range: skin width, sleep speeds, friction
    /// scalings, the largest spin and the visualisation scale are never negative.
    virtual bool setParameter(NxParameter parameter, NxReal value) = 0;
    virtual NxReal getParameter(NxParameter parameter) const = 0;

    /// Null for a gravity that is not finite, a maximum time step that is not above 0 or no sub-steps.
    virtual NxScene* createScene(const NxSceneDesc& desc) = 0;
    virtual void releaseScene(NxScene& scene) = 0;
    virtual NxU32 getNbScenes() const = 0;
    virtual NxScene* getScene(NxU32 index) = 0;

    // Null when the stream holds no cooked mesh of that kind.
    virtual NxConvexMesh* createConvexMesh(const NxStream& stream) = 0;
    virtual NxTriangleMesh* createTriangleMesh(const NxStream& stream) = 0;
    virtual void releaseConvexMesh(NxConvexMesh& mesh) = 0;
    virtual void releaseTriangleMesh(NxTriangleMesh& mesh) = 0;
    virtual NxU32 getNbConvexMeshes() const = 0;
    virtual NxU32 getNbTriangleMeshes() const = 0;

protected:
    ~NxPhysicsSDK() = default;
};

/// Gives the existing SDK object if there is one; it then lives until it was released as often as created.
NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 version, NxUserAllocator* allocator = nullptr,
                                 NxUserOutputStream* outputStream = nullptr, const NxPhysicsSDKDesc& desc = {},
                                 NxSDKCreateError* errorCode = nullptr);
NxPhysicsSDK* NxGetPhysicsSDK();
