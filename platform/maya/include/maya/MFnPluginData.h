#pragma once

#include <maya/MFnData.h>
#include <maya/MTypeId.h>

class MPxData;

class MFnPluginData : public MFnData {
public:
    MFnPluginData() = default;
    MFnPluginData(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kPluginData; }

    MObject create(const MTypeId& id, MStatus* status = nullptr);
    MTypeId typeId(MStatus* status = nullptr) const;
    /// Belongs to the data object.
    MPxData* data(MStatus* status = nullptr);
    const MPxData* constData(MStatus* status = nullptr) const;
};
