/*
 * Carries a sweep's spine from frame to frame. The rail curve is sampled in surface parameters in
 * setup, and each step places the samples on the source and deform surfaces, updates the bend and
 * measures the movement. A step therefore needs the surfaces from link and the samples from setup.
 * Movement is measured against stored places: the stations compare with the last call of track,
 * the sections with the last endFrame.
 */
#include "sweep/rail/VoRail.h"

#include "core/geometry/Curve.h"
#include "core/node/Playback.h"
#include "sweep/rail/RailBend.h"

#include <maya/MFnNurbsCurve.h>
#include <maya/MQuaternion.h>

#include <algorithm>

void RailStations::track(const Curve& rail, const VoModel& layer)
{
    // This must be read before the resize, which would make the first call look like a later one
    // and measure from default positions at the origin.
    const bool moving = !m_stations.empty();
    m_stations.resize(rail.cachedNumEditPoints());
    for (size_t index = 0; index < m_stations.size(); ++index) {
        const double parameter = rail.cachedEditPointParam(static_cast<int>(index));
        const MPoint sample = rail.pointAtParam(parameter, 0.0, 0.0, MSpace::kWorld);
        const MPoint position = layer.pointAtParam(sample.x, sample.y, sample.z, MSpace::kObject);
        m_stations[index] = {parameter, position, moving ? m_stations[index].position.distanceTo(position) : 0.0};
    }
}

RailSpeeds RailStations::speedsAt(double parameter) const
{
    // The search gives the first station at or beyond the parameter. At or before the first
    // station, and past the last, there is no pair to interpolate, so one displacement serves for
    // all three speeds.
    const auto after = std::ranges::lower_bound(m_stations, parameter, {}, &Station::parameter);
    if (after == m_stations.begin() || after == m_stations.end()) {
        const double speed = (after == m_stations.begin() ? m_stations.front() : m_stations.back()).displacement;
        return {speed, speed, speed};
    }

    const Station& before = *(after - 1);
    const double fraction = (parameter - before.parameter) / (after->parameter - before.parameter);
    const double centre = before.displacement + (after->displacement - before.displacement) * fraction;
    return {before.displacement, centre, after->displacement};
}

void VoRail::link(const SweepModels& borrowed, const MMatrix& damage)
{
    m_railCurve = borrowed.rail;
    m_profileCurve = borrowed.profile;
    surfaces = borrowed.surfaces;

    currentTransform = MTransformationMatrix(surfaces.deform->geometryMatrix);
    damageMatrix = damage;
    // Maya multiplies row vectors from the left, so a point goes through the damage transform
    // first and the geometry matrix second.
    damageTargetMatrix = damage * surfaces.deform->geometryMatrix;
}

MStatus VoRail::setup()
{
    frameRate = framesPerSecond();
    m_railClosed = m_railCurve->curveFn.form() == MFnNurbsCurve::kPeriodic;
    sampleRail();

    m_bend = {};
    m_stations = {};
    m_releasedCount = 0;
    m_cutRandom.seed(settings.frame.seed);
    return MS::kSuccess;
}

void VoRail::sampleRail()
{
    std::vector<MPoint>& samples = m_railSections.railSamples;
    const auto sampleAt = [&](double parameter) {
        samples.push_back(m_railCurve->pointAtParam(parameter, 0.0, 0.0, MSpace::kWorld));
    };

    samples.clear();
    const int spans = m_railCurve->numEditPoints() - 1;
    const int stepsPerSpan = settings.build.subDividePath + 1;
    // Each span adds its start and inner places but not its end, which the next span adds as its
    // own start. With edit points 0, 1 and 2 and subDividePath 1, the loop samples 0, 0.5, 1 and
    // 1.5, and the closing call adds 2.
    for (int span = 0; span < spans; ++span) {
        const double start = m_railCurve->editPointParam(span);
        const double width = m_railCurve->editPointParam(span + 1) - start;
        for (int index = 0; index < stepsPerSpan; ++index)
            sampleAt(start + index * width / stepsPerSpan);
    }
    sampleAt(m_railCurve->editPointParam(spans));
}

// The restart after a recoil names VoRail::setup in full so that an override in a derived class
// does not run. It empties the stations, so track then reports no movement for that step.
MStatus VoRail::step(MTime now)
{
    const double timeStep = inSceneUnit(now) - inSceneUnit(time);
    // A step of zero or backwards in time counts as one unit, which keeps the division defined.
    m_inverseTimeStep = timeStep > 0.0 ? 1.0 / timeStep : 1.0;
    time = now;

    updateRailPoints();
    m_bend.step(m_railSections, settings.frame, recoilFader,
                {.time = inSceneUnit(now), .railCVCount = m_railCurve->numPoints(), .snapped = m_releasedCount > 0});
    // Only the rail starts again when time runs back out of a recoil; the pieces stay as they were cut and released.
    if (m_bend.recoilBeganAfter(inSceneUnit(now)))
        VoRail::setup();
    computeBaseRotation();

    refit(*m_railCurve, m_railSections.railSamples);
    m_stations.track(*m_railCurve, tensileSurface());
    return MS::kSuccess;
}

void VoRail::updateRailPoints()
{
    RailSections& at = m_railSections;
    const auto place = [&](const VoModel& surface, std::vector<MPoint>& points, std::vector<MVector>& normals) {
        points.clear();
        normals.clear();
        for (const MPoint& sample : at.railSamples) {
            normals.push_back(surface.normalAtParam(sample.x, sample.y, MSpace::kObject));
            points.push_back(surface.pointAtParam(sample.x, sample.y, sample.z, MSpace::kObject) +
                             normals.back() * settings.frame.rail.normalOffset);
        }
    };
    place(sourceSurface(), at.restRailPoints, at.restNormals);
    place(targetSurface(), at.railPoints, at.layerNormals);

    at.displacements.clear();
    for (int section = 0; section < at.count(); ++section)
        at.displacements.push_back(at.railPoints[section].distanceTo(at.restRailPoints[section]));
}

void VoRail::computeBaseRotation()
{
    const SweepRailSettings& rail = settings.frame.rail;
    const MVector firstSegment = m_railSections.restRailPoints[1] - m_railSections.restRailPoints[0];
    // The angle from the first segment to the layer normal is scaled by angleOffset: 0 leaves the
    // sweep unturned and 1 brings the segment onto the normal. This needs two sections and the
    // points of the current step.
    const MQuaternion turn(firstSegment, m_railSections.layerNormals.front(), rail.angleOffset);
    m_baseRotation = rail.bend ? MMatrix::identity : rotationAbout(m_railSections.railPoints.front(), turn.asMatrix());
}

void VoRail::endFrame()
{
    m_previousRailPoints = m_railSections.railPoints;
    previousTransform = currentTransform;
}

void VoRail::shapeOutputCurve(Curve& output) const
{
    output.copyTopology(*m_railCurve);
    refit(output, m_railSections.railPoints);
}

void VoRail::refit(Curve& curve, const std::vector<MPoint>& points) const
{
    curve.points.clear();
    for (const MPoint& point : points)
        curve.points.append(point);
    curve.pointCount = static_cast<int>(points.size());

    double start = 0.0;
    double end = 0.0;
    m_railCurve->curveFn.getKnotDomain(start, end);
    curve.makeUniformKnots(start, end);
}

RailPose VoRail::pose() const
{
    // A sweep that bends is built on the undeformed surface, and only the joints give it its shape.
    const bool bends = settings.frame.rail.bend;
    // The spans view the rail's own arrays, so a pose must not be kept past the next step, which
    // clears and refills them.
    return {.spine = bends ? m_railSections.restRailPoints : m_railSections.railPoints,
            .normals = bends ? m_railSections.restNormals : m_railSections.layerNormals,
            .closed = m_railClosed,
            .lean = m_baseRotation,
            .joints = m_bend.joints(),
            .shift = bends ? m_railSections.baseShift() : MVector::zero};
}

double VoRail::travelOf(int section) const
{
    // Before this is called, endFrame must have stored the previous points, with the same number
    // of sections.
    return m_railSections.railPoints[section].distanceTo(m_previousRailPoints[section]);
}

RailSpeeds VoRail::layerSpeedsNear(const MPoint& sample) const
{
    return m_stations.speedsAt(m_railCurve->closestParam(MPoint(sample.x, sample.y, 0.0), MSpace::kWorld));
}

const VoModel& VoRail::tensileSurface() const
{
    return settings.frame.release.tensileOption == SweepTensileOption::Pressure ? pressureSurface() : targetSurface();
}

MVector VoRail::displacementOf(const VoModel& layer, const MPoint& sample) const
{
    return layer.pointAtParam(sample.x, sample.y, sample.z, MSpace::kObject) -
           sourceSurface().pointAtParam(sample.x, sample.y, sample.z, MSpace::kObject);
}
