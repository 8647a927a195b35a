#pragma once

#include "graph/Data.h"

#include <vector>

namespace host {

/// A set of a mesh's faces, edges or vertices, in the order of adding.
class Component final : public Object {
public:
    explicit Component(MFn::Type kind) : m_kind(kind) {}

    MFn::Type apiType() const override { return m_kind; }
    bool hasFn(MFn::Type type) const override
    {
        return type == MFn::kComponent || type == MFn::kSingleIndexedComponent || Object::hasFn(type);
    }

    const std::vector<int>& elements() const { return m_elements; }

    /// The element is not negative.
    void add(int element)
    {
        const auto index = static_cast<std::size_t>(element);
        if (index >= m_isMember.size())
            m_isMember.resize(2 * index + 1);
        if (!m_isMember[index])
            m_elements.push_back(element);
        m_isMember[index] = true;
    }

private:
    MFn::Type m_kind = MFn::kInvalid;
    std::vector<int> m_elements;
    std::vector<bool> m_isMember;
};

using ComponentListData = PlainData<std::vector<Ref<Component>>, MFn::kComponentListData, MFnData::kComponentList>;

} // namespace host
