/*
 * Reads and changes the settings of the one attribute it is bound to, and serves as the base for
 * function sets of particular attribute kinds.
 */
#pragma once

#include <maya/MFnBase.h>
#include <maya/MString.h>

/// The settings that all attributes have.
class MFnAttribute : public MFnBase {
public:
    /// What becomes of an array element when its connection is broken.
    enum DisconnectBehavior { kDelete, kReset, kNothing };

    MFnAttribute() = default;
    // During construction the virtual type() resolves to the class whose constructor is running. A
    // derived class therefore has to call bind in its own constructor; passing the object to this
    // one would check only for kAttribute.
    MFnAttribute(const MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kAttribute; }

    MString name() const;
    MString shortName() const;
    MObject parent(MStatus* status = nullptr) const;

    bool isReadable(MStatus* status = nullptr) const;
    bool isWritable(MStatus* status = nullptr) const;
    bool isStorable(MStatus* status = nullptr) const;
    bool isKeyable(MStatus* status = nullptr) const;
    bool isHidden(MStatus* status = nullptr) const;
    bool isArray(MStatus* status = nullptr) const;
    bool usesArrayDataBuilder(MStatus* status = nullptr) const;
    DisconnectBehavior disconnectBehavior(MStatus* status = nullptr) const;

    MStatus setReadable(bool state);
    MStatus setWritable(bool state);
    MStatus setStorable(bool state);
    // This and setUsedAsColor have no matching getter in the class.
    MStatus setCached(bool state);
    MStatus setKeyable(bool state);
    MStatus setHidden(bool state);
    MStatus setArray(bool state);
    MStatus setUsedAsColor(bool state);
    MStatus setUsesArrayDataBuilder(bool state);
    MStatus setDisconnectBehavior(DisconnectBehavior behavior);
};
