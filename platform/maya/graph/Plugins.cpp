/*
 * Turns the creator and initializer functions of plug-ins into node and data types, and ties the
 * objects that the creators return to their owners in the graph. A registered node type carries a
 * factory, which gives a new node a PluginBehaviour that passes creation and compute on to the
 * plug-in's MPxNode. Deregistering clears the undo history and purges the scene of what still
 * relies on the type.
 */
#include "graph/Plugins.h"

#include "graph/Error.h"
#include "graph/Scene.h"
#include "graph/Undo.h"

#include <maya/MDataBlock.h>

#include <algorithm>

namespace host {

namespace {

struct DataType {
    std::string name;
    void* (*creator)() = nullptr;
};

/// By type id.
std::map<unsigned, DataType> dataTypes;
// Set by registerPluginNode around the call of `initialize`, so that code called from there can
// find its type.
NodeType* initializing = nullptr;

NodeType& declareFor(MPxNode::Type kind, const std::string& name)
{
    switch (kind) {
    case MPxNode::kDependNode:
        return nodeTypes().declare(name, "node", MFn::kPluginDependNode);
    case MPxNode::kLocatorNode:
        return nodeTypes().declare(name, "pluginLocator", MFn::kPluginLocatorNode);
    case MPxNode::kEmitterNode:
        return nodeTypes().declare(name, "pluginEmitter", MFn::kPluginEmitterNode);
    default:
        throw Error("The node type '" + name + "' is of a kind that is not supported.");
    }
}

} // namespace

PluginData::PluginData(MPxData* content) : m_content(content)
{
    m_content->m_owner = this;
}

PluginData::~PluginData() = default;

Ref<PluginData> PluginData::adopt(MPxData* content)
{
    if (!content)
        return nullptr;
    // Content that has an owner must not get a second one, as both would delete it. The
    // constructor sets m_owner, so adopting one pointer twice gives the same data.
    return content->m_owner ? content->m_owner : new PluginData(content);
}

PluginBehaviour::PluginBehaviour(std::unique_ptr<MPxNode> userNode) : m_userNode(std::move(userNode)) {}

PluginBehaviour::~PluginBehaviour()
{
    // The node may be past saving, so the destructor must not get a new reference to it.
    m_userNode->m_node = nullptr;
}

void PluginBehaviour::created(Node& node)
{
    // The MPxNode was constructed without a node; it must have one before postConstructor runs.
    m_userNode->m_node = &node;
    m_userNode->postConstructor();
}

void PluginBehaviour::compute(const Plug& plug)
{
    MDataBlock data(plug.node().toMObject());
    m_userNode->compute(plug.toMPlug(), data);
}

void registerPluginNode(const std::string& name, MTypeId id, void* (*creator)(), MStatus (*initialize)(),
                        MPxNode::Type kind)
{
    // Checked before anything is declared, so a refusal changes nothing. A default MTypeId counts
    // as no id.
    if (!creator || !initialize || id == MTypeId() || nodeTypes().find(id))
        throw Error("The node type '" + name + "' needs a creator, an initializer and an id of its own.");

    NodeType& type = declareFor(kind, name);
    type.id = id;
    type.keepsState = true;
    type.makeBehaviour = [creator, name] {
        std::unique_ptr<MPxNode> userNode(static_cast<MPxNode*>(creator()));
        if (!userNode)
            throw Error("The plug-in made no node of the type '" + name + "'.");
        return std::make_unique<PluginBehaviour>(std::move(userNode));
    };

    initializing = &type;
    const MStatus status = initialize();
    initializing = nullptr;
    // A failed initializer takes the half-made type out again, which frees its name.
    if (!status) {
        nodeTypes().remove(name);
        throw Error("The node type '" + name + "' could not be initialized.");
    }
}

void deregisterPluginNode(MTypeId id)
{
    const NodeType* type = nodeTypes().find(id);
    if (!type)
        throw Error("No node type has the id " + std::to_string(id.id()) + '.');
    // This looks at living nodes alone. Deleted and pending ones can remain, and purge destroys
    // them below; it recognizes them by the address of their type, so the type must be removed
    // last.
    if (scene().uses(*type))
        throw Error("The node type '" + type->name + "' is still in use.");
    undoStack().clear();
    scene().purge(*type);
    nodeTypes().remove(type->name);
}

NodeType* typeBeingInitialized()
{
    return initializing;
}

void registerPluginData(const std::string& name, MTypeId id, void* (*creator)())
{
    const auto hasName = [&](const auto& entry) { return entry.second.name == name; };
    if (!creator || dataTypes.contains(id.id()) || std::ranges::any_of(dataTypes, hasName))
        throw Error("The data type '" + name + "' needs a creator, and a name and an id of its own.");
    dataTypes[id.id()] = {name, creator};
}

void deregisterPluginData(MTypeId id)
{
    // From here on createPluginData gives null for this id, while data made earlier lives on until
    // the purge below.
    if (!dataTypes.erase(id.id()))
        throw Error("No data type has the id " + std::to_string(id.id()) + '.');
    undoStack().clear();
    scene().purge([&](const Data& data) { return data.typeId() == id; });
}

Ref<PluginData> createPluginData(MTypeId id)
{
    const auto type = dataTypes.find(id.id());
    return type == dataTypes.end() ? nullptr : PluginData::adopt(static_cast<MPxData*>(type->second.creator()));
}

} // namespace host
