#pragma once

#include <maya/MArrayDataHandle.h>
#include <maya/MDataHandle.h>

namespace host {
class PluginBehaviour;
}

/// The values of the node that is computing. Input accessors evaluate what is dirty; output accessors never do.
class MDataBlock {
public:
    MDataHandle inputValue(const MPlug& plug, MStatus* status = nullptr);
    MDataHandle inputValue(const MObject& attribute, MStatus* status = nullptr);
    MDataHandle outputValue(const MPlug& plug, MStatus* status = nullptr);
    MDataHandle outputValue(const MObject& attribute, MStatus* status = nullptr);

    MArrayDataHandle inputArrayValue(const MPlug& plug, MStatus* status = nullptr);
    MArrayDataHandle inputArrayValue(const MObject& attribute, MStatus* status = nullptr);
    MArrayDataHandle outputArrayValue(const MPlug& plug, MStatus* status = nullptr);
    MArrayDataHandle outputArrayValue(const MObject& attribute, MStatus* status = nullptr);

    /// Cleans the elements and children too.
    MStatus setClean(const MPlug& plug);
    MStatus setClean(const MObject& attribute);

private:
    friend class host::PluginBehaviour;
    explicit MDataBlock(const MObject& node) : m_node(node) {}

    MObject m_node;
};
