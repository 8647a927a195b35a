/*
 * Bends the rail joint by joint and lets it swing once a recoil begins. `step` first moves the
 * mode on, then takes new targets and angles from the deform layer while bending, and finally
 * poses the chain from the rest points. In a recoil the last targets and angles stay, and only a
 * swing is added to them. `bendAtJoints` works on any points grouped by section.
 */
#include "sweep/rail/RailBend.h"

#include "core/math/RampCurve.h"

#include <maya/MQuaternion.h>
#include <maya/MVector.h>

#include <algorithm>
#include <cmath>

namespace {

/// The displacement up to which a rail that may bend still lies on the deform layer.
constexpr double bendThreshold = 0.05;
/// 24 / 2π: frequency 1 swings once in 24 frames.
constexpr double framesPerRadian = 3.82;

bool anyAbove(std::span<const double> displacements, double limit)
{
    return std::ranges::any_of(displacements, [limit](double displacement) { return displacement > limit; });
}

bool startsRecoil(const RailSections& sections, const SweepRecoilSettings& recoil, const RailBend::Frame& frame)
{
    if (recoil.option == SweepRecoilOption::OnDelta) {
        // Only as many sections are looked at as the curve has CVs, however finely it is subdivided.
        const int tested = std::min(frame.railCVCount, sections.count());
        // Skips the first section, the rail's base. With a single section the span is empty and
        // nothing starts.
        return anyAbove(std::span(sections.displacements).subspan(1, tested - 1), recoil.delta);
    }
    return recoil.option == SweepRecoilOption::OnSnap && frame.snapped;
}

} // namespace

MMatrix rotationAbout(const MPoint& pivot, const MMatrix& rotation)
{
    // Makes the pivot map to itself. For the pivot (1, 0, 0) and a quarter turn that takes x to y,
    // the translation is (1, -1, 0). It overwrites the matrix's own, so `rotation` must be a pure
    // rotation.
    const MVector translation = pivot - pivot * rotation;
    MMatrix transform = rotation;
    transform[3][0] = translation.x;
    transform[3][1] = translation.y;
    transform[3][2] = translation.z;
    return transform;
}

void bendAtJoints(std::span<MPoint> points, std::span<const MPoint> pivots, std::span<const MMatrix> joints)
{
    const size_t perSection = points.size() / pivots.size();

    // The pivots are those of the unbent rail, so each new joint acts before the ones nearer the base.
    MMatrix chain;
    // Written as a sum because `joints` may be empty, where `size() - 1` would wrap round.
    for (size_t joint = 1; joint + 1 < joints.size(); ++joint) {
        chain = rotationAbout(pivots[joint], joints[joint]) * chain;
        for (MPoint& point : points.subspan((joint + 1) * perSection, perSection))
            point *= chain;
    }
}

void RailBend::step(RailSections& sections, const SweepFrameSettings& settings, const RampCurve& recoilFader,
                    const Frame& frame)
{
    if (m_railMode == Mode::Resting && settings.rail.bend && anyAbove(sections.displacements, bendThreshold))
        m_railMode = Mode::Bending;
    if (m_railMode == Mode::Bending)
        bendRail(sections, settings, frame);
    if (m_railMode != Mode::Resting)
        poseChain(sections,
                  m_railMode == Mode::Recoiling ? recoilAngle(settings.recoil, recoilFader, frame.time) : 0.0);
}

void RailBend::bendRail(const RailSections& sections, const SweepFrameSettings& settings, const Frame& frame)
{
    // The rest of the function still runs in the frame that starts the recoil, so the frozen
    // targets are that frame's.
    if (startsRecoil(sections, settings.recoil, frame)) {
        m_railMode = Mode::Recoiling;
        m_recoilStartFrame = std::trunc(frame.time);
    }

    // More joints add up to more bend, so each gets less.
    const int count = sections.count();
    // For example, 0.2 with 5 CVs and 20 sections becomes 0.2 * 5 / 40 = 0.025.
    double magnitude = settings.rail.bendMagnitude;
    if (frame.railCVCount != count)
        magnitude = magnitude * frame.railCVCount / (2.0 * count);

    m_bentSegments.resize(count);
    m_bendAngles.resize(count);
    for (int joint = 1; joint < count; ++joint) {
        m_bentSegments[joint] = sections.railPoints[joint] - sections.restRailPoints[joint - 1];
        m_bendAngles[joint] = sections.displacements[joint] * magnitude;
    }
}

double RailBend::recoilAngle(const SweepRecoilSettings& recoil, const RampCurve& fader, double time) const
{
    const double elapsed = time - m_recoilStartFrame;
    const double amplitude = recoil.magnitude * fader.evaluate(elapsed);
    // At frequency 1 the swing peaks after 6 frames and is back at zero after 12.
    return recoil.useGraph ? amplitude : amplitude * std::sin(elapsed * recoil.frequency / framesPerRadian);
}

void RailBend::poseChain(RailSections& sections, double extraAngle)
{
    const std::vector<MPoint>& rest = sections.restRailPoints;
    m_jointRotations.resize(rest.size());
    for (size_t joint = 1; joint < rest.size(); ++joint) {
        const MVector restSegment = rest[joint] - rest[joint - 1];
        // The last argument is the share of the turn from the rest segment to the bent one: 0
        // leaves it, 1 completes it.
        m_jointRotations[joint] =
            MQuaternion(restSegment, m_bentSegments[joint], m_bendAngles[joint] + extraAngle).asMatrix();
    }

    // A copy, as the pivots must stay unbent while the points move.
    std::vector<MPoint> chain = rest;
    bendAtJoints(chain, rest, m_jointRotations);
    // Taken from the first section, which the loop leaves on the deform layer.
    const MVector shift = sections.baseShift();
    for (size_t section = 1; section < chain.size(); ++section)
        sections.railPoints[section] = chain[section] + shift;
}
