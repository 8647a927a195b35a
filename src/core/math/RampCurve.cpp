/*
 * Evaluates a curve held either as a private copy of ramp keys or as a live Maya animation curve
 * node. The last binding call chooses which one `evaluate` reads, through `m_rampMode`. Ramp keys
 * are sorted, then bent by the bias, then given slopes; evaluation relies on that order, because
 * it searches ascending positions and the slopes divide by bent distances.
 */
#include "core/math/RampCurve.h"

#include "core/containers/Sort.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MSelectionList.h>
#include <maya/MTime.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float bezier(float q0, float q1, float q2, float q3, float u)
{
    const float v = 1 - u;
    return 3 * u * v * v * q1 + v * v * v * q0 + 3 * u * u * v * q2 + u * u * u * q3;
}

} // namespace

void RampCurve::setAnimCurve(const MString& name)
{
    // Both are dropped before the lookup, so after a failure `evaluate` gives 0 instead of reading
    // an earlier ramp or curve.
    m_rampMode = false;
    m_curve.reset();

    MSelectionList list;
    MObject node;
    status = list.add(name);
    if (!status)
        return;
    list.getDependNode(0, node);

    auto found = std::make_shared<MFnAnimCurve>();
    status = found->setObject(node);
    if (!status)
        return;
    m_curve = std::move(found);
    if (m_curve->numKeys() == 0)
        addDefaultKey();
}

void RampCurve::addDefaultKey()
{
    constexpr auto smooth = MFnAnimCurve::kTangentSmooth;
    if (m_curve->animCurveType() == MFnAnimCurve::kAnimCurveUU)
        m_curve->addKey(0.0, 0.0, smooth, smooth);
    else if (m_curve->animCurveType() == MFnAnimCurve::kAnimCurveTU)
        m_curve->addKey(MTime(0.0, MTime::kFilm), 0.0, smooth, smooth);
}

void RampCurve::setRamp(const RampKeys& ramp, float bias, double maximum)
{
    setRamp(ramp.positions, ramp.values, ramp.interps, bias, maximum);
}

void RampCurve::setRamp(const MFloatArray& keyPositions, const MFloatArray& values, const MIntArray& interps,
                        float bias, double maximum)
{
    // The shortest list sets the number of keys; surplus entries in the others are ignored.
    m_keys.resize(std::min({keyPositions.length(), values.length(), interps.length()}));
    for (unsigned k = 0; k < m_keys.size(); ++k)
        m_keys[k] = {keyPositions[k], values[k], RampInterpolation(interps[k])};
    sortKeys();
    bendKeys(bias);
    computeSlopes();

    m_positions.clear();
    for (const Key& key : m_keys)
        m_positions.append(key.position);
    m_inputMaximum = maximum;
    m_rampMode = true;
}

void RampCurve::sortKeys()
{
    quicksort(
        0, int(m_keys.size()) - 1, [&](int k) { return m_keys[k].position; },
        [&](int a, int b) { std::swap(m_keys[a], m_keys[b]); });
}

void RampCurve::bendKeys(float bias)
{
    // Solves 0.5^exponent = 0.5 + bias / 2. A bias of 0.5 gives an exponent of about 0.415, which
    // moves a key at 0.5 to 0.75. Keys below 0 are left alone, as a fractional power of a negative
    // number is NaN.
    const float halfBias = std::clamp(bias, -1.0f, 1.0f) * 0.5f;
    const float exponent = float(-(std::log(0.5 + halfBias) / std::log(2.0)));
    // At a bias of -1 the exponent is infinite, and a key beyond 1 would be too.
    for (Key& key : m_keys)
        if (key.position >= 0)
            key.position = std::min(std::pow(key.position, exponent), std::numeric_limits<float>::max());
}

void RampCurve::computeSlopes()
{
    // The end keys keep the slope 0 that `setRamp` gave them. Writing the bound as `k + 1` keeps
    // an empty list from wrapping the unsigned size.
    for (std::size_t k = 1; k + 1 < m_keys.size(); ++k)
        m_keys[k].slope =
            (m_keys[k + 1].value - m_keys[k - 1].value) / (m_keys[k + 1].position - m_keys[k - 1].position);
}

double RampCurve::evaluate(double x) const
{
    // With a maximum of 10, an input of 2.5 reads the ramp at 0.25.
    return m_rampMode ? evaluateRamp(float(x / m_inputMaximum)) : evaluateAnimCurve(x);
}

double RampCurve::evaluateRamp(float t) const
{
    if (m_keys.empty())
        return 0;
    if (t < 0)
        return m_keys.front().value;
    if (t > 1)
        return m_keys.back().value;

    // The first key strictly beyond t ends the segment, so t exactly on a key belongs to the
    // segment that starts there. Of several keys at one position the last one starts it, which
    // keeps the width passed to `interpolate` above zero.
    const auto next = std::ranges::find_if(m_keys, [t](const Key& key) { return t < key.position; });
    if (next == m_keys.begin())
        return m_keys.front().value;
    if (next == m_keys.end())
        return m_keys.back().value;
    return interpolate(next[-1], *next, t);
}

float RampCurve::interpolate(const Key& from, const Key& to, float t)
{
    const float width = to.position - from.position;
    const float u = (t - from.position) / width;
    switch (from.interpolation) {
    case RampInterpolation::None:
        return from.value;
    case RampInterpolation::Linear:
        return u * (to.value - from.value) + from.value;
    case RampInterpolation::Spline:
        return bezier(from.value, from.value, to.value, to.value, u);
    default:
        // The inner control values lie half a width along each key's slope: a width of 0.5 and a
        // slope of 2 put the first one 0.5 above the starting value.
        const float reach = width * 0.5f;
        return bezier(from.value, from.value + reach * from.slope, to.value - reach * to.slope, to.value, u);
    }
}

double RampCurve::evaluateAnimCurve(double x) const
{
    double value = 0;
    if (!m_curve)
        return value;
    const auto type = m_curve->animCurveType();
    if (type == MFnAnimCurve::kAnimCurveUU)
        m_curve->evaluate(x, value);
    else if (type == MFnAnimCurve::kAnimCurveTU)
        m_curve->evaluate(MTime(x, MTime::kFilm), value);
    return value;
}
