#pragma once

#include "graph/Node.h"

#include <maya/MPxData.h>
#include <maya/MPxNode.h>

namespace host {

/// A plug-in's data. Owns its MPxData.
class PluginData final : public Data {
public:
    /// The data that owns the pointer already, or else new data that does from now on.
    static Ref<PluginData> adopt(MPxData* content);
    ~PluginData() override;

    MFn::Type apiType() const override { return MFn::kPluginData; }
    MFnData::Type dataType() const override { return MFnData::kPlugin; }
    MTypeId typeId() const override { return m_content->typeId(); }
    MPxData& content() const { return *m_content; }

private:
    explicit PluginData(MPxData* content);

    std::unique_ptr<MPxData> m_content;
};

/// The behaviour of a plug-in's node. Owns its MPxNode.
class PluginBehaviour final : public Behaviour {
public:
    explicit PluginBehaviour(std::unique_ptr<MPxNode> userNode);
    ~PluginBehaviour() override;

    void created(Node& node) override;
    void compute(const Plug& plug) override;
    MPxNode& userNode() const { return *m_userNode; }

private:
    std::unique_ptr<MPxNode> m_userNode;
};

/// Runs `initialize`, which adds the attributes. Locators derive from the type "pluginLocator" and emitters from
/// "pluginEmitter". Throws when the name or the id is taken, or when `initialize` fails.
void registerPluginNode(const std::string& name, MTypeId id, void* (*creator)(), MStatus (*initialize)(),
                        MPxNode::Type kind);
/// Throws while the scene has such a node. Flushes the undo stack.
void deregisterPluginNode(MTypeId id);
/// The type whose `initialize` is running, or null.
NodeType* typeBeingInitialized();

/// Throws when the name or the id is taken.
void registerPluginData(const std::string& name, MTypeId id, void* (*creator)());
void deregisterPluginData(MTypeId id);
/// Null when there is no such type.
Ref<PluginData> createPluginData(MTypeId id);

} // namespace host
