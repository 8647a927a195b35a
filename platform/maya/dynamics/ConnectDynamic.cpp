/*
 * Attaches fields and emitters to particle shapes through dependency graph connections, or
 * detaches them, for one script command. The command resolves the influences and the shapes first,
 * then applies one action, connecting or disconnecting, to each pair. Connecting picks a free
 * array element on both sides and wires every plug of the pair through those indices. An existing
 * connection between the two nodes is what marks a pair as already attached.
 */
#include "dynamics/ParticleShape.h"
#include "dynamics/ShapeNamed.h"
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Objects.h"

namespace host {
namespace {

using mel::Arguments;

/// Both ways.
std::vector<Connection> connectionsBetween(const Node& shape, const Node& other)
{
    // The result is a copy, so a caller may disconnect while walking it.
    std::vector<Connection> between;
    for (const Connection& connection : shape.incoming())
        if (&connection.source.node() == &other)
            between.push_back(connection);
    for (const Connection& connection : shape.outgoing())
        if (&connection.destination.node() == &other)
            between.push_back(connection);
    return between;
}

// Gaps are filled first: with elements 0 and 2 connected it returns element 1, and with 0 and 1
// connected it returns 2. Nothing is reserved, so the caller must connect the element before
// asking again.
Plug firstUnconnected(const Plug& array)
{
    unsigned index = 0;
    while (array.element(index).isConnected())
        ++index;
    return array.element(index);
}

void connectField(Node& field, Node& shape)
{
    const ParticleAttributes& particle = particleAttributes();
    const Plug input = firstUnconnected(field.plug("inputData"));
    edit::connect(shape.plug(*particle.fieldData), input);
    // The force leaves by the index at which the points came in, since the field pairs the two by
    // logical index. The shape's own index is independent.
    edit::connect(field.plug("outputForce").element(input.logicalIndex()),
                  firstUnconnected(shape.plug(*particle.inputForce)));
}

// The emitter learns of the step through connections, so that it emits the same whoever pulls it first.
void connectEmitter(Node& emitter, Node& shape)
{
    const ParticleAttributes& particle = particleAttributes();
    // One index serves all the emitter's arrays, found by looking at `isFull` alone, so each
    // attached shape must have that element connected.
    const int index = firstUnconnected(emitter.plug("isFull")).logicalIndex();
    const Plug emission = firstUnconnected(shape.plug(*particle.newParticles));
    const auto tell = [&](const Plug& source, const char* name) {
        edit::connect(source, emitter.plug(name).element(index));
    };

    tell(shape.plug(*particle.isFull), "isFull");
    tell(shape.plug(*particle.startFrame), "startTime");
    tell(shape.plug(*particle.deltaTime), "deltaTime");
    tell(shape.plug(*particle.inheritFactor), "inheritFactor");
    // The seed follows the shape's index, not the emitter's. For an emitter's second shape that
    // has no other emitter, `seed[0]` of the shape feeds `seed[1]` of the emitter, and `output[1]`
    // feeds `newParticles[0]`.
    tell(shape.plug(*particle.seed).element(emission.logicalIndex()), "seed");
    edit::connect(emitter.plug("output").element(index), emission);
}

std::vector<Node*> influencesGiven(const Arguments& arguments)
{
    std::vector<Node*> influences;
    for (const mel::FlagUse& use : arguments.uses()) {
        if (use.is("delete"))
            continue;
        influences.push_back(&scene().node(use.text()));
        if (!influences.back()->hasFn(use.is("fields") ? MFn::kField : MFn::kEmitter))
            mel::fail(use.text() + (use.is("fields") ? " is not a field." : " is not an emitter."));
    }
    if (influences.empty())
        mel::fail("-fields or -emitters is needed.");
    return influences;
}

/// Leaves a pair that is already connected as it is.
void connectOnce(Node& influence, Node& shape)
{
    // A second run, or an influence named twice, therefore adds no second set of connections.
    if (connectionsBetween(shape, influence).empty())
        (influence.hasFn(MFn::kField) ? connectField : connectEmitter)(influence, shape);
}

void disconnectAll(Node& influence, Node& shape)
{
    for (const Connection& connection : connectionsBetween(shape, influence))
        edit::disconnect(connection.source, connection.destination);
}

mel::Value runConnectDynamic(const Arguments& arguments)
{
    // Every name is resolved before the first connection changes, so a wrong one fails with the
    // graph untouched.
    const std::vector<Node*> influences = influencesGiven(arguments);
    std::vector<Node*> shapes;
    for (const std::string& name : mel::targetNames(arguments))
        shapes.push_back(&particlesNamed(name));

    const auto change = arguments.has("delete") ? disconnectAll : connectOnce;
    mel::Strings names;
    for (Node* shape : shapes) {
        names.push_back(shape->name());
        for (Node* influence : influences)
            change(*influence, *shape);
    }
    return names;
}

const mel::Command connectDynamic("connectDynamic", {{"f", "fields", "s"}, {"em", "emitters", "s"}, {"d", "delete"}},
                                  runConnectDynamic);

} // namespace
} // namespace host
