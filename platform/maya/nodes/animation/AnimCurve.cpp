/*
 * Registers an abstract animCurve node type and one concrete type per row of a table, and
 * implements the behaviour that evaluates a node's keys. Each behaviour points at its table row,
 * which fixes whether its input is a film-frame time or a plain number. Setting or erasing a key
 * marks the output dirty, so that compute runs again with the new keys.
 */
#include "nodes/animation/AnimCurve.h"

#include "graph/Scene.h"
#include "nodes/Install.h"

namespace host {
namespace {

using enum AttributeKind;

constexpr AnimCurveKind Kinds[] = {
    {"animCurveTU", MFn::kAnimCurveTimeToUnitless, MFnAnimCurve::kAnimCurveTU, Time, Double},
    {"animCurveTL", MFn::kAnimCurveTimeToDistance, MFnAnimCurve::kAnimCurveTL, Time, Distance},
    {"animCurveTA", MFn::kAnimCurveTimeToAngular, MFnAnimCurve::kAnimCurveTA, Time, Angle},
    {"animCurveUU", MFn::kAnimCurveUnitlessToUnitless, MFnAnimCurve::kAnimCurveUU, Double, Double},
};

} // namespace

void installAnimCurves()
{
    nodeTypes().declare("animCurve", "node", MFn::kAnimCurve).isAbstract = true;
    for (const AnimCurveKind& kind : Kinds) {
        NodeType& type = nodeTypes().declare(kind.typeName, "animCurve", kind.apiType);
        Attribute& input = type.add(attribute::number(kind.input, "input", "i"));
        Attribute& output = type.add(attribute::number(kind.output, "output", "o")).asOutput();
        output.givesUiDistance = kind.output == Double;
        type.affects(input, output);
        if (kind.input == Time)
            type.followsTime(output);
        // The lambda may hold a reference to the row because Kinds has static storage and outlives
        // it.
        type.makeBehaviour = [&kind] { return std::make_unique<AnimCurve>(kind); };
    }
}

AnimCurve* AnimCurve::driving(const Plug& plug)
{
    const Plug source = plug.source();
    AnimCurve* curve = source ? source.node().as<AnimCurve>() : nullptr;
    // A connection from some other plug of a curve node does not count as being driven by the
    // curve.
    return curve && source == curve->output() ? curve : nullptr;
}

const char* AnimCurve::typeNameFor(const Attribute& attribute)
{
    for (const AnimCurveKind& kind : Kinds)
        if (kind.output == attribute.kind)
            return kind.typeName;
    // Kinds without a row, such as Boolean or Enum, fall back to animCurveTU. Double finds that
    // row too, as it stands before animCurveUU.
    return Kinds[0].typeName;
}

void AnimCurve::created(Node& node)
{
    m_node = &node;
    m_input = node.findAttribute("input");
    m_output = node.findAttribute("output");
}

void AnimCurve::compute(const Plug& plug)
{
    const Plug input = m_node->plug(*m_input);
    // A time input that nothing drives follows the scene's current time; a unitless input is read
    // from its plug.
    if (takesTime())
        plug.write(m_curve.evaluate(inputAt(input.isDriven() ? input.value().time() : scene().time())));
    else
        plug.write(m_curve.evaluate(input.value().number()));
}

std::size_t AnimCurve::setKey(const Key& key)
{
    output().dirty();
    return m_curve.set(key);
}

void AnimCurve::eraseKey(double input)
{
    output().dirty();
    m_curve.erase(input);
}

} // namespace host
