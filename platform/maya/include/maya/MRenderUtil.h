#pragma once

#include <maya/MStatus.h>

class MFloatArray;
class MFloatMatrix;
class MFloatPointArray;
class MFloatVectorArray;
class MString;

class MRenderUtil {
public:
    /// Samples "node.outColor" of a texture or material at the current time: one colour and one transparency for each
    /// sample, in order. Lists that the caller does not have are null; those given hold at least `numSamples` entries.
    static MStatus sampleShadingNetwork(MString shadingNodeName, int numSamples, bool useShadowMaps, bool reuseMaps,
                                        MFloatMatrix& cameraMatrix, MFloatPointArray* points, MFloatArray* uCoords,
                                        MFloatArray* vCoords, MFloatVectorArray* normals, MFloatPointArray* refPoints,
                                        MFloatVectorArray* tangentUs, MFloatVectorArray* tangentVs,
                                        MFloatArray* filterSizes, MFloatVectorArray& resultColors,
                                        MFloatVectorArray& resultTransparencies);
};
