#pragma once

#include <maya/MFn.h>

namespace host {
class Object;
}

/// A counted reference to a node, an attribute, a piece of data or a component.
class MObject {
public:
    constexpr MObject() = default;
    MObject(const MObject& other);
    MObject& operator=(const MObject& other);
    ~MObject();

    bool operator==(const MObject& other) const { return m_object == other.m_object; }

    bool isNull() const { return m_object == nullptr; }
    MFn::Type apiType() const;
    bool hasFn(MFn::Type type) const;

    static MObject kNullObj;

private:
    friend class host::Object;
    host::Object* m_object = nullptr;
};
