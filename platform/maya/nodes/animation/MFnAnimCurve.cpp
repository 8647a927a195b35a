/*
 * Implements the MFnAnimCurve function set on the host's curve nodes. Calls look the curve up from
 * m_object each time; if there is none, or it takes the other kind of input, they report failure
 * through the status. The addKey overloads meet in addTo and the evaluate overloads in evaluateAt,
 * after a time has been converted to film frames.
 */
#include "graph/Status.h"
#include "nodes/animation/AnimCurve.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MPlug.h>

#include <cmath>

using namespace host;

namespace {

enum class Input { Time, Unitless };

AnimCurve* curveOf(const MObject& object)
{
    const Node* node = objectAs<Node>(object);
    return node ? node->as<AnimCurve>() : nullptr;
}

// Also null for a curve of the other input kind, so that a film-frame time is never used as a
// unitless input or the reverse.
AnimCurve* curveTaking(Input input, const MObject& object)
{
    AnimCurve* curve = curveOf(object);
    return curve && curve->takesTime() == (input == Input::Time) ? curve : nullptr;
}

Tangent tangentOf(MFnAnimCurve::TangentType type)
{
    switch (type) {
    case MFnAnimCurve::kTangentLinear:
        return Tangent::Linear;
    case MFnAnimCurve::kTangentFlat:
        return Tangent::Flat;
    case MFnAnimCurve::kTangentSmooth:
        return Tangent::Spline;
    case MFnAnimCurve::kTangentStep:
        return Tangent::Step;
    // The global type is treated as clamped, which is also what setKeyframe uses when no tangent
    // is named.
    case MFnAnimCurve::kTangentGlobal:
    case MFnAnimCurve::kTangentClamped:
        break;
    }
    return Tangent::Clamped;
}

unsigned int addTo(AnimCurve* curve, const Key& key, MStatus* status)
{
    // On failure this returns 0, which is also the index of a first key, so a caller needs the
    // status to tell them apart. Infinite and NaN inputs are refused, as the keys must stay in
    // order.
    return report(status, curve && std::isfinite(key.input)) ? static_cast<unsigned int>(curve->setKey(key)) : 0;
}

MStatus evaluateAt(const AnimCurve* curve, double input, double& value)
{
    // On failure the caller's value is left as it was.
    if (curve)
        value = curve->curve().evaluate(input);
    return statusOf(curve != nullptr);
}

} // namespace

MFnAnimCurve::MFnAnimCurve() = default;

MFnAnimCurve::MFnAnimCurve(MObject& object, MStatus* status)
{
    bind(object, status);
}

MFnAnimCurve::MFnAnimCurve(const MPlug& plug, MStatus* status)
{
    // A plug that no curve drives ends in binding an empty MObject. Only a direct connection from
    // a curve's output counts.
    const Plug driven(plug);
    const AnimCurve* curve = driven ? AnimCurve::driving(driven) : nullptr;
    bind(curve ? curve->node().toMObject() : MObject(), status);
}

MFn::Type MFnAnimCurve::type() const
{
    return MFn::kAnimCurve;
}

MFnAnimCurve::AnimCurveType MFnAnimCurve::animCurveType(MStatus* status) const
{
    const AnimCurve* curve = curveOf(m_object);
    return report(status, curve != nullptr) ? curve->kind().curveType : kAnimCurveUnknown;
}

unsigned int MFnAnimCurve::numKeys(MStatus* status) const
{
    const AnimCurve* curve = curveOf(m_object);
    return report(status, curve != nullptr) ? static_cast<unsigned int>(curve->curve().keys().size()) : 0;
}

unsigned int MFnAnimCurve::addKey(const MTime& time, double value, TangentType tangentIn, TangentType tangentOut,
                                  MAnimCurveChange*, MStatus* status)
{
    // The same conversion is used when evaluating, so a key set at some time is found again at
    // that time whatever unit the MTime carries.
    const Key key{AnimCurve::inputAt(time), value, tangentOf(tangentIn), tangentOf(tangentOut)};
    return addTo(curveTaking(Input::Time, m_object), key, status);
}

unsigned int MFnAnimCurve::addKey(double unitlessInput, double value, TangentType tangentIn, TangentType tangentOut,
                                  MAnimCurveChange*, MStatus* status)
{
    const Key key{unitlessInput, value, tangentOf(tangentIn), tangentOf(tangentOut)};
    return addTo(curveTaking(Input::Unitless, m_object), key, status);
}

MStatus MFnAnimCurve::addKeyframe(const MTime& time, double value, MAnimCurveChange* change)
{
    return addKeyframe(time, value, kTangentGlobal, kTangentGlobal, change);
}

MStatus MFnAnimCurve::addKeyframe(const MTime& time, double value, TangentType tangentIn, TangentType tangentOut,
                                  MAnimCurveChange* change)
{
    MStatus status;
    // The index of the key is dropped; the local status carries the outcome to the caller.
    addKey(time, value, tangentIn, tangentOut, change, &status);
    return status;
}

double MFnAnimCurve::evaluate(const MTime& time, MStatus* status)
{
    // Set to 0 first because the overload called below does not write it on failure.
    double value = 0;
    report(status, evaluate(time, value));
    return value;
}

MStatus MFnAnimCurve::evaluate(const MTime& time, double& value)
{
    // Reads the keys directly at the given time, so neither the node's input plug nor the scene's
    // current time plays a part.
    return evaluateAt(curveTaking(Input::Time, m_object), AnimCurve::inputAt(time), value);
}

MStatus MFnAnimCurve::evaluate(const double& unitlessInput, double& value)
{
    return evaluateAt(curveTaking(Input::Unitless, m_object), unitlessInput, value);
}
