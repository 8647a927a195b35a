#include "graph/Node.h"
#include "nodes/Install.h"

namespace host {

// Plug-ins step over this node when they walk a surface's history. It has no trim curves, so it cuts nothing away.
void installTrim()
{
    NodeType& type = nodeTypes().declare("trim", "node", MFn::kTrim);
    const Attribute& input = type.add(attribute::typed("inputSurface", "is", MFnData::kNurbsSurface));
    Attribute& output = type.add(attribute::typed("outputSurface", "os", MFnData::kNurbsSurface)).asOutput();
    type.affects(input, output);
    output.computedBy([&input](const Plug& plug) { plug.write(plug.node().plug(input).value()); });
}

} // namespace host
