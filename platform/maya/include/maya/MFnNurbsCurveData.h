#pragma once

#include <maya/MFnGeometryData.h>

class MFnNurbsCurveData : public MFnGeometryData {
public:
    MFnNurbsCurveData() = default;
    MFnNurbsCurveData(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kNurbsCurveData; }

    /// Empty data, for `MFnNurbsCurve::create` to fill.
    MObject create(MStatus* status = nullptr);
};
