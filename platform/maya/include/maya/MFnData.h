#pragma once

#include <maya/MFnBase.h>

/// Base of the function sets for what typed attributes hold.
class MFnData : public MFnBase {
public:
    enum Type {
        kInvalid,
        kNumeric,
        kPlugin,
        kString,
        kMatrix,
        kDoubleArray,
        kIntArray,
        kVectorArray,
        kComponentList,
        kMesh,
        kNurbsCurve,
        kNurbsSurface,
        kDynArrayAttrs,
        kLast
    };

    MFn::Type type() const override { return MFn::kData; }
};
