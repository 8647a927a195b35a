#pragma once

#include <maya/MObject.h>

/// An MObject that can be kept while the scene changes, and asked whether its node is still there.
class MObjectHandle {
public:
    MObjectHandle() = default;
    MObjectHandle(const MObject& object) : m_object(object) {}

    /// False without an object, and for a node that is deleted, even if an undo could bring it back.
    bool isValid() const;

    /// Null unless the handle is valid.
    MObject object() const { return isValid() ? m_object : MObject(); }

private:
    MObject m_object;
};
