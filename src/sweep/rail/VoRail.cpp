#include "sweep/rail/VoRail.h"

#include "core/geometry/Curve.h"
#include "core/node/Playback.h"
#include "sweep/rail/RailJoints.h"

#include <maya/MFnNurbsCurve.h>
#include <maya/MQuaternion.h>

void VoRail::link(const SweepModels& borrowed, const MMatrix& damage)
{
    railCurve = borrowed.rail;
    profileCurve = borrowed.profile;
    surfaces = borrowed.surfaces;

    currentTransform = MTransformationMatrix(surfaces.deform->geometryMatrix);
    damageMatrix = damage;
    damageTargetMatrix = damage * surfaces.deform->geometryMatrix;
}

MStatus VoRail::setup()
{
    frameRate = framesPerSecond();
    railClosed = railCurve->curveFn.form() == MFnNurbsCurve::kPeriodic;
    sampleRail();

    bend = {};
    stations = {};
    releasedCount = 0;
    cutRandom.seed(settings.frame.seed);
    return MS::kSuccess;
}

void VoRail::sampleRail()
{
    std::vector<MPoint>& samples = railSections.railSamples;
    const auto sampleAt = [&](double parameter) {
        samples.push_back(railCurve->pointAtParam(parameter, 0.0, 0.0, MSpace::kWorld));
    };

    samples.clear();
    const int spans = railCurve->numEditPoints() - 1;
    const int stepsPerSpan = settings.build.subDividePath + 1;
    for (int span = 0; span < spans; ++span) {
        const double start = railCurve->editPointParam(span);
        const double width = railCurve->editPointParam(span + 1) - start;
        for (int index = 0; index < stepsPerSpan; ++index)
            sampleAt(start + index * width / stepsPerSpan);
    }
    sampleAt(railCurve->editPointParam(spans));
}

MStatus VoRail::step(MTime now)
{
    const double timeStep = now.value() - time.value();
    inverseTimeStep = timeStep > 0.0 ? 1.0 / timeStep : 1.0;
    time = now;

    updateRailPoints();
    bend.step(railSections, settings.frame, recoilFader,
              {.time = now.value(), .railCVCount = railCurve->numPoints(), .snapped = releasedCount > 0});
    // Only the rail starts again when time runs back out of a recoil; the pieces stay as they were cut and released.
    if (bend.recoilBeganAfter(now.value()))
        VoRail::setup();
    computeBaseRotation();

    refit(*railCurve, railSections.railSamples);
    stations.track(*railCurve, tensileSurface());
    return MS::kSuccess;
}

void VoRail::updateRailPoints()
{
    RailSections& at = railSections;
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
    const MVector firstSegment = railSections.restRailPoints[1] - railSections.restRailPoints[0];
    const MQuaternion turn(firstSegment, railSections.layerNormals.front(), rail.angleOffset);
    baseRotation = rail.bend ? MMatrix::identity : rotationAbout(railSections.railPoints.front(), turn.asMatrix());
}

void VoRail::endFrame()
{
    previousRailPoints = railSections.railPoints;
    previousTransform = currentTransform;
}

void VoRail::shapeOutputCurve(Curve& output) const
{
    output.copyTopology(*railCurve);
    refit(output, railSections.railPoints);
}

void VoRail::refit(Curve& curve, const std::vector<MPoint>& points) const
{
    curve.points.clear();
    for (const MPoint& point : points)
        curve.points.append(point);
    curve.pointCount = static_cast<int>(points.size());

    double start = 0.0;
    double end = 0.0;
    railCurve->curveFn.getKnotDomain(start, end);
    curve.makeUniformKnots(start, end);
}

RailPose VoRail::pose() const
{
    // A sweep that bends is built on the undeformed surface, and only the joints give it its shape.
    const bool bends = settings.frame.rail.bend;
    return {.spine = bends ? railSections.restRailPoints : railSections.railPoints,
            .normals = bends ? railSections.restNormals : railSections.layerNormals,
            .closed = railClosed,
            .lean = baseRotation,
            .joints = bend.joints(),
            .shift = bends ? railSections.baseShift() : MVector::zero};
}

double VoRail::travelOf(int section) const
{
    return railSections.railPoints[section].distanceTo(previousRailPoints[section]);
}

RailSpeeds VoRail::layerSpeedsNear(const MPoint& sample) const
{
    return stations.speedsAt(railCurve->closestParam(MPoint(sample.x, sample.y, 0.0), MSpace::kWorld));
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
