/*
 * Nodes are valid until deleted, other objects whenever not null.
 */
#include <maya/MObjectHandle.h>

#include "graph/Node.h"

bool MObjectHandle::isValid() const
{
    const host::Node* node = host::objectAs<host::Node>(m_object);
    return node ? !node->isDeleted() : !m_object.isNull();
}
