#pragma once

#include "graph/Node.h"
#include "nodes/animation/KeyCurve.h"

#include <maya/MFnAnimCurve.h>

namespace host {

struct AnimCurveKind {
    const char* typeName = nullptr;
    MFn::Type apiType = MFn::kInvalid;
    MFnAnimCurve::AnimCurveType curveType = MFnAnimCurve::kAnimCurveUnknown;
    AttributeKind input = AttributeKind::Time;
    AttributeKind output = AttributeKind::Double;
};

/// An animation curve node. The keys of a time curve stand at film frames; values are in internal units.
class AnimCurve final : public Behaviour {
public:
    explicit AnimCurve(const AnimCurveKind& kind) : m_kind(&kind) {}

    /// The curve whose output feeds the plug, or null.
    static AnimCurve* driving(const Plug& plug);
    /// The type of time curve that animates such an attribute.
    static const char* typeNameFor(const Attribute& attribute);
    static double inputAt(const MTime& time) { return time.as(MTime::kFilm); }

    void created(Node& node) override;
    void compute(const Plug& plug) override;

    Node& node() const { return *m_node; }
    Plug output() const { return m_node->plug(*m_output); }
    const AnimCurveKind& kind() const { return *m_kind; }
    bool takesTime() const { return m_kind->input == AttributeKind::Time; }
    const KeyCurve& curve() const { return m_curve; }

    std::size_t setKey(const Key& key);
    void eraseKey(double input);

private:
    const AnimCurveKind* m_kind = nullptr;
    Node* m_node = nullptr;
    const Attribute* m_input = nullptr;
    const Attribute* m_output = nullptr;
    KeyCurve m_curve;
};

} // namespace host
