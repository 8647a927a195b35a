#pragma once

#include "graph/AttributeSet.h"
#include "graph/Behaviour.h"

#include <initializer_list>
#include <map>
#include <memory>

namespace host {

/// A kind of node: its attributes, which of them affect which, and how its nodes behave.
/// It starts as a copy of its base, which must be complete by then.
class NodeType {
public:
    using Attributes = std::initializer_list<std::reference_wrapper<const Attribute>>;

    NodeType(std::string name, const NodeType* base, MFn::Type apiType);

    /// True for the type's own name and for its bases'.
    bool isA(std::string_view typeName) const;
    bool hasFn(MFn::Type type) const;

    /// Throws when one of the attribute's names is taken.
    Attribute& add(const Ref<Attribute>& attribute);
    const AttributeSet& attributes() const { return m_attributes; }
    /// By long or short name, children and inherited ones too; throws when there is none.
    const Attribute& attribute(std::string_view attributeName) const;

    void affects(const Attribute& cause, const Attribute& effect);
    void affects(Attributes causes, Attributes effects);
    /// Makes the attribute one that is computed, and dirties it at every change of the scene's time.
    void followsTime(const Attribute& effect);

    /// All that goes dirty with the attribute, directly or through other attributes.
    const std::vector<const Attribute*>& affectedBy(const Attribute& cause) const;
    /// Whether pulling the attribute can reach compute: it, a parent or a child is affected.
    bool isComputed(const Attribute& attribute) const;
    bool affectsItself(const Attribute& attribute) const;
    const std::vector<const Attribute*>& timeDependents() const { return m_timeDependents; }

    template <class B>
    void behavesAs()
    {
        makeBehaviour = [] { return std::make_unique<B>(); };
    }

    const std::string name;
    const NodeType* const base;
    const MFn::Type apiType;
    MTypeId id;
    /// What `hasFn` answers to besides the api types of this type and its bases.
    std::vector<MFn::Type> functionSets;
    /// Only a base for other types; not inherited.
    bool isAbstract = false;
    /// A compute changes the node's state, so it runs only when an input was really dirtied. Other nodes are also
    /// computed again when a value that they read in the middle of a cycle arrives late.
    bool keepsState = false;
    std::function<std::unique_ptr<Behaviour>()> makeBehaviour;

private:
    struct Relation {
        const Attribute* cause = nullptr;
        const Attribute* effect = nullptr;
    };
    struct Dependencies {
        std::vector<const Attribute*> affected;
        bool computed = false;
        bool affectsItself = false;
    };

    const Dependencies& dependencies(const Attribute& attribute) const;
    Dependencies trace(const Attribute& attribute) const;

    AttributeSet m_attributes;
    std::vector<Relation> m_relations;
    std::vector<const Attribute*> m_timeDependents;
    /// By attribute index; worked out on first use.
    mutable std::vector<Dependencies> m_dependencies;
};

/// Every node type, built in or from a plug-in. Outlasts the scene's content.
class NodeTypes {
public:
    /// The bases to begin with are "node", "dagNode", "shape" and "transform". Throws when the name is taken.
    NodeType& declare(const std::string& name, std::string_view baseName, MFn::Type apiType);
    /// No node of the type may exist any more.
    void remove(std::string_view name);

    const NodeType* find(std::string_view name) const;
    const NodeType* find(MTypeId id) const;
    /// Throws when there is none.
    const NodeType& get(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<NodeType>, std::less<>> m_types;
    /// An MObject may still refer to the shell of a node whose type was removed.
    std::vector<std::unique_ptr<NodeType>> m_retired;
};

NodeTypes& nodeTypes();

} // namespace host
