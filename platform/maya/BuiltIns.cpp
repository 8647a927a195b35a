#include "dynamics/Install.h"
#include "geometry/Install.h"
#include "graph/Dag.h"
#include "graph/Scene.h"
#include "mel/Session.h"
#include "nodes/Install.h"

namespace host {

// A type's base is installed before the type.
void installBuiltIns()
{
    // The language and its general commands
    mel::install();

    // Geometry
    installGeometry();
    installTransformGeometry();

    // Animation and shading
    installAnimCurves();
    installShaders();
    installSets();
    installTrim();

    // Dynamics and drawing
    installParticles();
    installEmitters();
    installFields();
    installFluids();
    installLocators();
}

} // namespace host
