#pragma once

#include "graph/Attribute.h"

#include <string_view>
#include <unordered_map>

namespace host {

/// Attributes, numbered and found by either name: those of a node type, or the dynamic ones of a node.
class AttributeSet {
public:
    AttributeSet() = default;
    /// A set whose numbering goes on from another's.
    AttributeSet(unsigned firstPosition, unsigned firstIndex);

    /// Adds the attribute's whole tree; a member of that tree that is here already is not doubled.
    /// Throws when a name is taken, or when the attribute belongs to another set.
    void add(Attribute& attribute);
    /// The later attributes move up.
    void remove(const Attribute& root);

    const Attribute* find(std::string_view name) const;
    bool contains(const Attribute& attribute) const;
    const std::vector<Ref<Attribute>>& roots() const { return m_roots; }
    /// Parents come before their children.
    const std::vector<Attribute*>& all() const { return m_all; }

private:
    using NameTable = std::unordered_map<std::string_view, const Attribute*>;

    void check(const Attribute& attribute, NameTable& newNames) const;
    void renumber();
    void enter(Attribute& attribute);

    unsigned m_firstPosition = 0;
    unsigned m_firstIndex = 0;
    std::vector<Ref<Attribute>> m_roots;
    std::vector<Attribute*> m_all;
    NameTable m_byName;
};

} // namespace host
