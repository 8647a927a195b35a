#pragma once

#include <maya/MFnGeometryData.h>

class MFnNurbsSurfaceData : public MFnGeometryData {
public:
    MFnNurbsSurfaceData() = default;
    MFnNurbsSurfaceData(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kNurbsSurfaceData; }

    /// Empty data, for `MFnNurbsSurface::create` to fill.
    MObject create(MStatus* status = nullptr);
};
