/*
 * Keeps trees of attributes as one flat, numbered list that can be searched by long or short name.
 * An addition is checked in full before the set changes, so a refused one leaves it as it was.
 * Additions and removals then rebuild the list, names and indices from the roots, so an edit can
 * change an attribute's index.
 */
#include "graph/AttributeSet.h"

#include "graph/Error.h"

namespace host {

namespace {

void forgetIndices(Attribute& attribute)
{
    attribute.index.reset();
    for (const Ref<Attribute>& child : attribute.children)
        forgetIndices(*child);
}

} // namespace

AttributeSet::AttributeSet(unsigned firstPosition, unsigned firstIndex)
    : m_firstPosition(firstPosition), m_firstIndex(firstIndex)
{
}

void AttributeSet::add(Attribute& attribute)
{
    if (attribute.parent)
        return add(*attribute.parent);
    if (contains(attribute))
        return;

    NameTable newNames;
    check(attribute, newNames);
    // A former root may since have become a child in this tree; kept as a root, it would be
    // entered twice.
    std::erase_if(m_roots, [&](const Ref<Attribute>& root) { return root->isWithin(attribute); });
    m_roots.emplace_back(&attribute);
    renumber();
}

void AttributeSet::remove(const Attribute& root)
{
    const auto position = m_roots.begin() + (root.position - m_firstPosition);
    // A leftover index would make check refuse the tree when it is added to another set.
    forgetIndices(**position);
    m_roots.erase(position);
    renumber();
}

const Attribute* AttributeSet::find(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

bool AttributeSet::contains(const Attribute& attribute) const
{
    if (!attribute.index || *attribute.index < m_firstIndex)
        return false;
    // With m_firstIndex 10, index 12 is offset 2. Another set may use the same number, so the
    // pointer has to match too.
    const unsigned offset = *attribute.index - m_firstIndex;
    return offset < m_all.size() && m_all[offset] == &attribute;
}

void AttributeSet::check(const Attribute& attribute, NameTable& newNames) const
{
    if (attribute.index && !contains(attribute))
        throw Error("The attribute '" + attribute.name + "' belongs to another node.");
    if (attribute.arraysAbove() >= Attribute::maxArrayDepth)
        throw Error("The attribute '" + attribute.name + "' lies within too many arrays.");

    // emplace keeps an entry that is already there, which reveals a clash within the new tree. One
    // attribute may still use the same long and short name.
    for (const std::string* name : {&attribute.name, &attribute.shortName}) {
        const Attribute* present = find(*name);
        if ((present && present != &attribute) || newNames.emplace(*name, &attribute).first->second != &attribute)
            throw Error("The attribute name '" + *name + "' is taken.");
    }
    for (const Ref<Attribute>& child : attribute.children)
        check(*child, newNames);
}

void AttributeSet::renumber()
{
    m_all.clear();
    m_byName.clear();
    unsigned position = m_firstPosition;
    for (const Ref<Attribute>& root : m_roots) {
        if (!root->parent)
            root->position = position++;
        enter(*root);
    }
}

void AttributeSet::enter(Attribute& attribute)
{
    attribute.index = m_firstIndex + static_cast<unsigned>(m_all.size());
    m_all.push_back(&attribute);
    m_byName.emplace(attribute.name, &attribute);
    m_byName.emplace(attribute.shortName, &attribute);
    for (const Ref<Attribute>& child : attribute.children)
        enter(*child);
}

} // namespace host
