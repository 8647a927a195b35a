/*
 * Ties a function set to an object: setObject keeps the object only if it supports the set's own
 * type(), and otherwise holds a null one, so a refused call also drops the object held before.
 */
#include "graph/Status.h"

#include <maya/MFnBase.h>

MFnBase::~MFnBase() = default;

MFn::Type MFnBase::type() const
{
    return MFn::kBase;
}

MObject MFnBase::object(MStatus* status) const
{
    host::report(status, !m_object.isNull());
    return m_object;
}

MStatus MFnBase::setObject(const MObject& object)
{
    const bool accepted = accepts(object);
    m_object = accepted ? object : MObject();
    return accepted ? MS::kSuccess : MS::kInvalidParameter;
}

bool MFnBase::accepts(const MObject& object) const
{
    return object.hasFn(type());
}

void MFnBase::bind(const MObject& object, MStatus* status)
{
    host::report(status, setObject(object));
}
