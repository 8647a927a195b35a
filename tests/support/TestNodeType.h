#pragma once

#include "graph/Plugins.h"
#include "graph/Scene.h"

namespace support {

/// Registers an MPxNode class of a test, which has a static `initialize`, for as long as this lives.
template <class UserNode>
class TestNodeType {
public:
    TestNodeType(const std::string& name, unsigned int id, MPxNode::Type kind = MPxNode::kDependNode) : m_id(id)
    {
        host::registerPluginNode(
            name, m_id, []() -> void* { return new UserNode; }, UserNode::initialize, kind);
    }

    ~TestNodeType()
    {
        host::scene().reset();
        host::deregisterPluginNode(m_id);
    }

private:
    MTypeId m_id;
};

} // namespace support
