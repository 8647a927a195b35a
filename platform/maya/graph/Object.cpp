/*
 * Counts references inside the object itself, which deletes itself when the last one goes.
 */
#include "graph/Object.h"

namespace host {

MObject Object::toMObject() const
{
    MObject reference;
    reference.m_object = const_cast<Object*>(this);
    retain();
    return reference;
}

void Object::release() const
{
    if (--m_references == 0)
        delete this;
}

} // namespace host
