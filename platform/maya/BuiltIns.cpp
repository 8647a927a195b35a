#include "graph/Dag.h"
#include "graph/Scene.h"
#include "mel/Session.h"

namespace host {

// A type's base is installed before the type.
void installBuiltIns()
{
    // The language and its general commands
    mel::install();

    // Geometry

    // Animation and shading

    // Dynamics and drawing
}

} // namespace host
