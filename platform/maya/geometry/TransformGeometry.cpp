/*
 * Declares a node type that hands geometry on with a further matrix applied. Installation fills
 * the shared attribute pointers that compute dereferences, so it has to run before such a node is
 * evaluated.
 */
#include "geometry/TransformGeometry.h"

#include "geometry/GeometryData.h"
#include "geometry/Install.h"

namespace host {
namespace {

TransformGeometryAttributes attributes;

// Returns whether the input held this kind of geometry, and writes nothing when it did not, so a
// caller can try the kinds in turn.
template <class Geometry>
bool writeTransformed(const Plug& output, const Value& input, const MMatrix& matrix)
{
    const auto* data = DataOf<Geometry>::from(input.data());
    if (data)
        output.write(data->placedAt(data->geometryMatrix() * matrix)->baked());
    return data != nullptr;
}

void compute(const Plug& output)
{
    const Value input = output.node().plug(*attributes.input).value();
    const MMatrix matrix = output.node().plug(*attributes.transform).value().matrix();
    // The first matching kind writes the output and ends the chain. An input of no known kind is
    // passed on as it came.
    if (!writeTransformed<Mesh>(output, input, matrix) && !writeTransformed<NurbsSurface>(output, input, matrix) &&
        !writeTransformed<NurbsCurve>(output, input, matrix))
        output.write(input);
}

} // namespace

const TransformGeometryAttributes& transformGeometryAttributes()
{
    return attributes;
}

void installTransformGeometry()
{
    const std::vector kinds = {MFnData::kMesh, MFnData::kNurbsSurface, MFnData::kNurbsCurve};
    NodeType& type = nodeTypes().declare("transformGeometry", "node", MFn::kTransformGeometry);
    const Attribute& input = type.add(attribute::generic("inputGeometry", "ig", kinds));
    const Attribute& transform = type.add(attribute::matrix("transform", "txf"));
    Attribute& output = type.add(attribute::generic("outputGeometry", "og", kinds)).asOutput();
    type.affects({input, transform}, {output});
    output.computedBy(compute);
    attributes = {&input, &transform, &output};
}

} // namespace host
