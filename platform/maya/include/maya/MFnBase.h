#pragma once

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

/// What all function sets share: the object they work on, which they keep alive.
class MFnBase {
public:
    virtual ~MFnBase();

    virtual MFn::Type type() const;
    MObject object(MStatus* status = nullptr) const;

    /// Fails for an object of the wrong kind, and leaves the function set unbound.
    virtual MStatus setObject(const MObject& object);

protected:
    MFnBase() = default;

    /// Whether this function set can work on the object; by default `object.hasFn(type())`.
    virtual bool accepts(const MObject& object) const;

    /// For the constructors of derived classes: binds, and reports through the optional status.
    void bind(const MObject& object, MStatus* status);

    MObject m_object;
};
