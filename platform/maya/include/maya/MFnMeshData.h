#pragma once

#include <maya/MFnGeometryData.h>

class MFnMeshData : public MFnGeometryData {
public:
    MFnMeshData() = default;
    MFnMeshData(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kMeshData; }

    /// Empty data, for `MFnMesh::create` to fill.
    MObject create(MStatus* status = nullptr);
};
