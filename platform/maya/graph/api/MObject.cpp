/*
 * Makes MObject a counted reference that may be null.
 */
#include "graph/Object.h"

constinit MObject MObject::kNullObj;

MObject::MObject(const MObject& other) : m_object(other.m_object)
{
    if (m_object)
        m_object->retain();
}

MObject& MObject::operator=(const MObject& other)
{
    // The new object is retained before the old one is released at the end of the scope, so
    // assigning an object to itself is harmless.
    MObject previous(other);
    std::swap(m_object, previous.m_object);
    return *this;
}

MObject::~MObject()
{
    if (m_object)
        m_object->release();
}

MFn::Type MObject::apiType() const
{
    return m_object ? m_object->apiType() : MFn::kInvalid;
}

bool MObject::hasFn(MFn::Type type) const
{
    return m_object && m_object->hasFn(type);
}
