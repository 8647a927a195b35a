#pragma once

#include <maya/MFnData.h>

/// What mesh and NURBS data have in common: numbered groups of components.
class MFnGeometryData : public MFnData {
public:
    MFnGeometryData() = default;
    MFnGeometryData(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kGeometryData; }

    MStatus addObjectGroup(unsigned int id);
    bool hasObjectGroup(unsigned int id, MStatus* status = nullptr) const;
    MObject objectGroupComponent(unsigned int id, MStatus* status = nullptr) const;
    MStatus setObjectGroupComponent(unsigned int id, MObject& component);
    /// Joins the component's elements to those that the group has.
    MStatus addObjectGroupComponent(unsigned int id, MObject& component);
};
