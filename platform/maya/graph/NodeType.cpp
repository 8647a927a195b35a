/*
 * Works out, for a node type, what goes dirty with an attribute and whether reading it can lead to
 * a compute. Declared pairs of cause and effect are stored as they come; the first question traces
 * them for all attributes at once, and a later declaration discards that table. A type copies its
 * base's attributes and relations when it is made, so what the base gains afterwards does not
 * reach it. The registry owns the types by name.
 */
#include "graph/NodeType.h"

#include "graph/Error.h"
#include "graph/Scene.h"

#include <algorithm>

namespace host {

namespace {

// True along one branch of the attribute tree: a compound overlaps its children and they overlap
// it, but two siblings do not overlap.
bool overlap(const Attribute& first, const Attribute& second)
{
    return first.isWithin(second) || second.isWithin(first);
}

/// The numbers of a vector or a colour are computed together.
const Attribute& wholeValue(const Attribute& attribute)
{
    return attribute.parent && attribute.parent->isTuple ? *attribute.parent : attribute;
}

} // namespace

NodeType::NodeType(std::string name, const NodeType* base, MFn::Type apiType)
    : name(std::move(name)), base(base), apiType(apiType)
{
    if (!base)
        return;
    // The function sets are not copied, because hasFn() asks the base for them.
    keepsState = base->keepsState;
    makeBehaviour = base->makeBehaviour;
    m_attributes = base->m_attributes;
    m_relations = base->m_relations;
    m_timeDependents = base->m_timeDependents;
}

bool NodeType::isA(std::string_view typeName) const
{
    return name == typeName || (base && base->isA(typeName));
}

bool NodeType::hasFn(MFn::Type type) const
{
    return type == apiType || std::ranges::count(functionSets, type) > 0 || (base && base->hasFn(type));
}

Attribute& NodeType::add(const Ref<Attribute>& attribute)
{
    m_attributes.add(*attribute);
    // The table has an entry for each attribute, so it must be made anew once there is one more.
    m_dependencies.clear();
    return *attribute;
}

const Attribute& NodeType::attribute(std::string_view attributeName) const
{
    if (const Attribute* found = m_attributes.find(attributeName))
        return *found;
    throw Error("The node type '" + name + "' has no attribute '" + std::string(attributeName) + "'.");
}

void NodeType::affects(const Attribute& cause, const Attribute& effect)
{
    // Both ends are checked before the relation is stored, so a throw adds nothing.
    for (const Attribute* attribute : {&cause, &effect})
        if (!m_attributes.contains(*attribute))
            throw Error("The attribute '" + attribute->name + "' was not added to '" + name + "'.");
    m_relations.push_back({&cause, &effect});
    m_dependencies.clear();
}

// Two causes and three effects make six relations. A throw on the way keeps those already added.
void NodeType::affects(Attributes causes, Attributes effects)
{
    for (const Attribute& cause : causes)
        for (const Attribute& effect : effects)
            affects(cause, effect);
}

void NodeType::followsTime(const Attribute& effect)
{
    m_timeDependents.push_back(&effect);
    m_dependencies.clear();
}

// The result may lie in the table that add(), affects() and followsTime() clear, so don't hold it
// across a call to them.
const std::vector<const Attribute*>& NodeType::affectedBy(const Attribute& cause) const
{
    return dependencies(cause).affected;
}

bool NodeType::isComputed(const Attribute& attribute) const
{
    return attribute.root().computesOnEveryRead || dependencies(attribute).computed;
}

bool NodeType::affectsItself(const Attribute& attribute) const
{
    return dependencies(attribute).affectsItself;
}

const NodeType::Dependencies& NodeType::dependencies(const Attribute& attribute) const
{
    static const Dependencies none;
    // An attribute that a single node has of its own is not in the type's set, and so affects
    // nothing here.
    if (!m_attributes.contains(attribute))
        return none;
    if (m_dependencies.empty())
        for (const Attribute* each : m_attributes.all())
            m_dependencies.push_back(trace(*each));
    // Entries were pushed in the order of all(), so this relies on index being the attribute's
    // place in that order.
    return m_dependencies[*attribute.index];
}

NodeType::Dependencies NodeType::trace(const Attribute& attribute) const
{
    Dependencies result;
    const auto follow = [&](const Attribute& cause) {
        for (const Relation& relation : m_relations) {
            // An effect on one number of a tuple counts as an effect on the whole tuple, so its
            // siblings go dirty too.
            const Attribute* effect = &wholeValue(*relation.effect);
            if (overlap(cause, *relation.cause) && std::ranges::count(result.affected, effect) == 0)
                result.affected.push_back(effect);
        }
    };
    follow(attribute);
    // The list grows while it is walked, which follows chains of any length. Each effect enters
    // once, so a cycle ends: with a to b, b to c and c to a, tracing a gives b, c and a.
    for (std::size_t next = 0; next < result.affected.size(); ++next)
        follow(*result.affected[next]);

    for (const Relation& relation : m_relations) {
        result.computed |= overlap(attribute, wholeValue(*relation.effect));
        // Only a relation declared from the attribute to itself counts, not a cycle through
        // others.
        result.affectsItself |= relation.cause == &attribute && relation.effect == &attribute;
    }
    for (const Attribute* effect : m_timeDependents)
        result.computed |= overlap(attribute, *effect);
    return result;
}

NodeType& NodeTypes::declare(const std::string& name, std::string_view baseName, MFn::Type apiType)
{
    if (find(name))
        throw Error("The node type '" + name + "' exists already.");
    // An unknown base throws from get() before the table is changed.
    auto type = std::make_unique<NodeType>(name, baseName.empty() ? nullptr : &get(baseName), apiType);
    return *(m_types[name] = std::move(type));
}

void NodeTypes::remove(std::string_view name)
{
    if (const auto found = m_types.find(name); found != m_types.end()) {
        // Nodes hold a bare pointer to their type, and moving the unique_ptr keeps the type at its
        // address. The name can then be declared again.
        m_retired.push_back(std::move(found->second));
        m_types.erase(found);
    }
}

const NodeType* NodeTypes::find(std::string_view name) const
{
    const auto found = m_types.find(name);
    return found == m_types.end() ? nullptr : found->second.get();
}

const NodeType* NodeTypes::find(MTypeId id) const
{
    for (const auto& [name, type] : m_types)
        if (type->id == id && id != MTypeId())
            return type.get();
    return nullptr;
}

const NodeType& NodeTypes::get(std::string_view name) const
{
    if (const NodeType* type = find(name))
        return *type;
    throw Error("Unknown node type: " + std::string(name));
}

NodeTypes& nodeTypes()
{
    // Never destroyed, like the scene: a module's static objects may refer to either while the program exits.
    static NodeTypes* const types = new NodeTypes;
    scene();
    return *types;
}

} // namespace host
