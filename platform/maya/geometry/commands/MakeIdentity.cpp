#include "geometry/Access.h"
#include "geometry/TransformGeometry.h"
#include "graph/Dag.h"
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Objects.h"

namespace host::mel {
namespace {

/// Which of a transform's channels go back to rest.
struct Channels {
    bool translate = false;
    bool rotate = false;
    bool scale = false;
};

bool isTransform(const Node& node)
{
    return node.type().isA("transform");
}

/// Leaves alone what has the value already, which may then be locked or keyed.
void setChannels(Node& transform, const Attribute* attribute, const MVector& value)
{
    const Plug plug = transform.plug(*attribute);
    if (!plug.vector().isEquivalent(value, 1e-12))
        edit::setVector(plug, value);
}

void reset(Node& transform, const Channels& channels)
{
    const BaseAttributes& base = baseAttributes();
    if (channels.translate)
        setChannels(transform, base.translate, MVector::zero);
    if (channels.rotate)
        setChannels(transform, base.rotate, MVector::zero);
    if (channels.scale) {
        setChannels(transform, base.scale, MVector::one);
        setChannels(transform, base.shear, MVector::zero);
    }
}

void appendToHistory(const Plug& input, const MMatrix& matrix)
{
    const TransformGeometryAttributes& attributes = transformGeometryAttributes();
    Node& step = edit::createNode("transformGeometry");
    edit::setValue(step.plug(*attributes.transform), matrix);
    edit::connect(input.source(), step.plug(*attributes.input));
    edit::connect(step.plug(*attributes.output), input, true);
}

template <class Geometry>
void bake(Node& shape, const MMatrix& matrix)
{
    const DataOf<Geometry>* data = dataOf<Geometry>(shape.toMObject());
    if (!data)
        return;
    const Plug input = shape.plug(*shapeAttributes<Geometry>.input);
    if (input.isDriven())
        appendToHistory(input, matrix);
    else
        edit::setValue(input, data->placedAt(matrix)->baked());
}

/// Takes what the parent's matrix no longer does into a shape's points; other nodes stay as they are.
void bakeShape(Node& shape, const MMatrix& lost)
{
    if (lost.isEquivalent(MMatrix(), 1e-12))
        return;
    bake<Mesh>(shape, lost);
    bake<NurbsSurface>(shape, lost);
    bake<NurbsCurve>(shape, lost);
}

/// Resets the channels of the node and of all below it, and moves their points and pivots so that nothing changes its
/// place in the world. `lost` is what the parent's matrix no longer does.
void freeze(Node& node, const Channels& channels, const MMatrix& lost)
{
    if (!isTransform(node))
        return bakeShape(node, lost);

    const BaseAttributes& base = baseAttributes();
    const bool inherits = node.plug(*base.inheritsTransform).value().flag();
    const MMatrix before = inherits ? localMatrix(node) * lost : localMatrix(node);
    const MPoint pivot = node.plug(*base.rotatePivot).vector();
    reset(node, channels);
    if (channels.translate) {
        setChannels(node, base.rotatePivot, pivot * before);
    } else {
        const MVector drift = pivot * localMatrix(node) - pivot * before;
        setChannels(node, base.translate, node.plug(*base.translate).vector() - drift);
    }

    const MMatrix handedDown = before * localMatrix(node).inverse();
    for (const Ref<Node>& child : node.children())
        freeze(*child, channels, handedDown);
}

void runOn(const std::string& name, const Channels& channels, bool applies)
{
    Node* node = nodeOf(pathNamed(name));
    if (node->isShape())
        node = node->parent();
    if (!isTransform(*node))
        fail("\"" + name + "\" is no transform.");
    if (applies)
        freeze(*node, channels, MMatrix());
    else
        reset(*node, channels);
}

Value runMakeIdentity(const Arguments& arguments)
{
    const bool all = !arguments.has("translate") && !arguments.has("rotate") && !arguments.has("scale");
    const Channels channels{arguments.boolean("translate", all), arguments.boolean("rotate", all),
                            arguments.boolean("scale", all)};

    // A locked channel deep in a hierarchy must not leave it half frozen.
    Journal changes;
    try {
        const Recording recording(&changes);
        for (const std::string& name : targetNames(arguments))
            runOn(name, channels, arguments.boolean("apply", false));
    } catch (...) {
        changes.undo();
        throw;
    }
    record([changes] { changes.undo(); }, [changes] { changes.redo(); });
    return {};
}

const Command makeIdentity("makeIdentity",
                           {{"a", "apply", "b"}, {"t", "translate", "b"}, {"r", "rotate", "b"}, {"s", "scale", "b"}},
                           runMakeIdentity);

} // namespace
} // namespace host::mel
