/*
 * Numbers the kinds of object in one flat list, which function sets return from type() and by
 * default check through hasFn before they bind. The values run upwards from 0 and are not bit
 * flags, and nothing in a number tells which broader kinds an object also belongs to. Inserting an
 * entry shifts all later values, so code compiled with the old ones would no longer agree.
 */
#pragma once

/// The kinds of object that an MObject can refer to.
class MFn {
public:
    enum Type {
        kInvalid = 0,
        kBase,

        // Dependency nodes
        kDependencyNode,
        kPluginDependNode,
        kTime,
        kGroupId,
        kSet,
        kShadingEngine,
        kTrim,
        kTransformGeometry,
        kAnimCurve,
        // The eight curve kinds stand in the order of MFnAnimCurve::AnimCurveType, which a change
        // to either list should keep in mind: kAnimCurveUL and kAnimCurveUnitlessToDistance are
        // both five places after the first.
        kAnimCurveTimeToAngular,
        kAnimCurveTimeToDistance,
        kAnimCurveTimeToTime,
        kAnimCurveTimeToUnitless,
        kAnimCurveUnitlessToAngular,
        kAnimCurveUnitlessToDistance,
        kAnimCurveUnitlessToTime,
        kAnimCurveUnitlessToUnitless,

        // Materials and textures
        kLambert,
        kReflect,
        kBlinn,
        kPhong,
        kPhongExplorer,
        kAnisotropy,
        kLayeredShader,
        kRampShader,
        kSurfaceShader,
        kTexture2d,
        kFileTexture,
        kChecker,
        kRamp,
        kNoise,
        kFractal,

        // DAG nodes
        kDagNode,
        kWorld,
        kUnderWorld,
        kTransform,
        kJoint,
        kShape,
        kGeometric,
        kMesh,
        kNurbsSurface,
        kNurbsCurve,
        kLocator,
        kPluginLocatorNode,
        kParticle,
        kFluid,
        kDynBase,
        kEmitter,
        kPluginEmitterNode,
        kField,
        kGravity,
        kUniform,

        // Attributes
        kAttribute,
        kNumericAttribute,
        kUnitAttribute,
        kTimeAttribute,
        kDoubleAngleAttribute,
        kDoubleLinearAttribute,
        kEnumAttribute,
        kTypedAttribute,
        kGenericAttribute,
        kMatrixAttribute,
        kMessageAttribute,
        kCompoundAttribute,
        kAttribute3Double,
        kAttribute3Float,

        // Data
        kData,
        kNumericData,
        kStringData,
        kMatrixData,
        kIntArrayData,
        kDoubleArrayData,
        kVectorArrayData,
        kPointArrayData,
        kDynArrayAttrsData,
        kComponentListData,
        kGeometryData,
        kMeshData,
        kNurbsSurfaceData,
        kNurbsCurveData,
        kPluginData,

        // Components
        kComponent,
        kSingleIndexedComponent,
        kMeshPolygonComponent,
        kMeshEdgeComponent,
        kMeshVertComponent,

        // One more than the last kind, so new kinds belong above it.
        kLast
    };
};
