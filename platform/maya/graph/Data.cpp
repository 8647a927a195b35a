/*
 * Returns the library's shared identity, so the reference stays valid without a member.
 */
#include "graph/Data.h"

namespace host {

const MMatrix& Data::geometryMatrix() const
{
    return MMatrix::identity;
}

} // namespace host
