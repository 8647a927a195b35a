#pragma once

#include "graph/Attribute.h"
#include "graph/api/Bound.h"

#include <maya/MFnBase.h>

namespace host {

/// Binds the function set to what `make(name, shortName)` returns, or to nothing when that fails.
template <class Make>
MObject createAttribute(MFnBase& functionSet, const MString& name, const MString& shortName, MStatus* status,
                        Make&& make)
{
    MObject created;
    report(status, attempt([&] {
               require(name.length() > 0 && shortName.length() > 0);
               created = toMObject(make(name.asChar(), shortName.asChar()));
           }));
    functionSet.setObject(created);
    return created;
}

} // namespace host
