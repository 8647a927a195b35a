#include "geometry/ShapeNodes.h"

#include "geometry/Install.h"
#include "graph/Dag.h"

namespace host {
namespace {

struct AttributeName {
    const char* name = nullptr;
    const char* shortName = nullptr;
};

template <class Geometry>
DataOf<Geometry>* pull(Node& shape, const Attribute* attribute)
{
    return DataOf<Geometry>::from(shape.plug(*attribute).value().data());
}

/// An output lets go of its old geometry before it pulls the new, so that the two are not held at once.
void dropOld(const Plug& output)
{
    output.slot().value = {};
}

/// Geometry that arrives with a matrix, from another shape's world output, takes it into its points.
template <class Geometry>
void computeLocal(const Plug& plug)
{
    dropOld(plug);
    const Ref<DataOf<Geometry>> input = pull<Geometry>(plug.node(), shapeAttributes<Geometry>.input);
    plug.write(input && input->isPlaced() ? input->baked() : input);
}

/// A curve in an underworld lives in its surface's parameters, which no matrix applies to.
template <class Geometry>
void computeWorld(const Plug& plug)
{
    Node& shape = plug.node();
    dropOld(plug.instance());
    const Ref<DataOf<Geometry>> local = pull<Geometry>(shape, shapeAttributes<Geometry>.local);
    const MMatrix matrix = inUnderworld(shape) ? MMatrix() : worldMatrix(shape);
    plug.instance().write(local ? local->placedAt(matrix) : local);
}

template <class Geometry>
NodeType& declareShape(AttributeName inputName, AttributeName localName, AttributeName worldName)
{
    constexpr GeometryKind kind = kindOf<Geometry>;
    NodeType& type = nodeTypes().declare(kind.nodeType, "shape", kind.shapeType);
    type.functionSets.push_back(MFn::kGeometric);
    const auto add = [&](AttributeName names) -> Attribute& {
        return type.add(attribute::typed(names.name, names.shortName, kind.dataType));
    };

    const Attribute& input = add(inputName);
    const Attribute& local = add(localName).asOutput().computedBy(computeLocal<Geometry>);
    const Attribute& world = add(worldName).asWorldSpaceOutput().computedBy(computeWorld<Geometry>);
    type.affects({input}, {local, world});
    type.affects(*baseAttributes().worldMatrix, world);
    shapeAttributes<Geometry> = {&input, &local, &world};
    return type;
}

} // namespace

void installGeometry()
{
    NodeType& mesh = declareShape<Mesh>({"inMesh", "i"}, {"outMesh", "o"}, {"worldMesh", "w"});
    mesh.add(attribute::message("referenceObject", "rob"));
    declareShape<NurbsSurface>({"create", "cr"}, {"local", "l"}, {"worldSpace", "ws"});
    declareShape<NurbsCurve>({"create", "cr"}, {"local", "l"}, {"worldSpace", "ws"});
}

} // namespace host
