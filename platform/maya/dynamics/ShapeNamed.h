#pragma once

#include "graph/Dag.h"
#include "graph/Scene.h"
#include "mel/Error.h"

namespace host {

/// The shape of that name, or the shape of the transform of that name. A MEL error unless it is of the kind.
inline Node& shapeNamed(const std::string& name, MFn::Type kind, const char* kindName)
{
    Node* shape = shapeOf(scene().node(name));
    if (!shape || !shape->hasFn(kind))
        mel::fail(name + " is not a " + kindName + ".");
    return *shape;
}

inline Node& particlesNamed(const std::string& name)
{
    return shapeNamed(name, MFn::kParticle, "particle object");
}

} // namespace host
