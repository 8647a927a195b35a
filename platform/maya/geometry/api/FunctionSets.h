#pragma once

#include "geometry/Access.h"
#include "graph/Status.h"

#include <maya/MDagPath.h>
#include <maya/MFnBase.h>

/// What the geometry function sets and iterators do alike.
namespace host {

inline MDagPath extendedToShape(MDagPath path)
{
    path.extendToShape();
    return path;
}

/// The end of every `create`: delivers the geometry and binds the function set to where it went.
template <class Geometry>
MObject finishCreation(MFnBase& functionSet, const DataOf<Geometry>& made, const MObject& parentOrOwner,
                       MStatus* status)
{
    const Delivery delivery = deliver(made, parentOrOwner);
    functionSet.setObject(delivery.holder);
    report(status, delivery.result.isNull() ? MS::kInvalidParameter : MS::kSuccess);
    return delivery.result;
}

/// Asks the geometry a question. Without geometry the status fails and the answer is 0, false or kInvalid.
template <class Geometry, class Question>
auto ask(const MObject& object, MStatus* status, Question question)
{
    const View<Geometry> geometry(object);
    return report(status, static_cast<bool>(geometry)) ? question(*geometry) : decltype(question(*geometry))();
}

} // namespace host
