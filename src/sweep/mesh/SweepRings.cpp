#include "sweep/mesh/SweepRings.h"

#include "sweep/rail/RailBend.h"

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>
#include <maya/MVector.h>

namespace {

constexpr double radiansPerDegree = 0.01745329252;
constexpr double parallelTolerance = 0.001;

MVector tangentAt(const RailPose& rail, size_t section)
{
    const size_t last = rail.spine.size() - 1;
    // The last section of a closed rail repeats the first, so the neighbours across the seam lie one further in.
    const size_t before = section > 0 ? section - 1 : (rail.closed ? last - 1 : 0);
    const size_t after = section < last ? section + 1 : (rail.closed ? 1 : last);
    return rail.spine[after] - rail.spine[before];
}

/// The rotation that takes +Y to `normal`, and +Z as close to `tangent` as that allows.
MMatrix ringOrientation(const MVector& normal, const MVector& tangent)
{
    const MMatrix normalToY = MQuaternion(normal, MVector::yAxis).asMatrix();
    MVector heading = tangent * normalToY;
    heading.y = 0.0;

    MQuaternion headingToZ(heading, MVector::zAxis);
    if (heading.isParallel(MVector::zAxis, parallelTolerance)) {
        // A half turn may be about any axis, but only one about Y keeps the profile upright.
        MVector axis;
        double angle = 0.0;
        headingToZ.getAxisAngle(axis, angle);
        headingToZ.setAxisAngle(MVector(0.0, -1.0, 0.0), angle);
    }
    return (normalToY * headingToZ.asMatrix()).transpose();
}

/// Mitres an end: the points slide along the rail only, so the sweep keeps its cross-section.
std::vector<MPoint> tiltProfile(std::span<const MPoint> profile, const SweepEndTilt& tilt)
{
    const MMatrix aboutY = MEulerRotation(0.0, tilt.horizontal * radiansPerDegree, 0.0).asMatrix();
    const MMatrix aboutX = MEulerRotation(tilt.vertical * radiansPerDegree, 0.0, 0.0).asMatrix();

    std::vector<MPoint> tilted;
    for (const MPoint& point : profile) {
        const MPoint swung(point.x, point.y, (point * aboutY).z);
        tilted.emplace_back(point.x, point.y, (swung * aboutX).z);
    }
    return tilted;
}

std::vector<double> endOffsets(std::span<const MPoint> profile, std::span<const MPoint> tilted)
{
    std::vector<double> offsets;
    for (size_t index = 0; index < profile.size(); ++index) {
        const double distance = tilted[index].distanceTo(profile[index]);
        offsets.push_back(tilted[index].z < 0.0 ? -distance : distance);
    }
    return offsets;
}

} // namespace

SweepRings buildRings(const RailPose& rail, std::span<const MPoint> profile, const SweepEndSettings& ends)
{
    const std::vector<MPoint> bottom = tiltProfile(profile, ends.tilted ? ends.bottom : SweepEndTilt{});
    const std::vector<MPoint> top = tiltProfile(profile, ends.tilted ? ends.top : SweepEndTilt{});

    SweepRings rings;
    rings.ringSize = static_cast<int>(profile.size());
    rings.bottomEndOffsets = endOffsets(profile, bottom);
    rings.topEndOffsets = endOffsets(profile, top);
    rings.points.reserve(rail.spine.size() * profile.size());

    const size_t last = rail.spine.size() - 1;
    for (size_t section = 0; section <= last; ++section) {
        const MMatrix orientation = ringOrientation(rail.normals[section], tangentAt(rail, section));
        const std::span<const MPoint> shape = section == 0 ? bottom : (section == last ? top : profile);
        for (const MPoint& point : shape)
            rings.points.push_back((rail.spine[section] + MVector(point) * orientation) * rail.lean);
    }

    bendAtJoints(rings.points, rail.spine, rail.joints);
    for (MPoint& point : rings.points)
        point += rail.shift;
    return rings;
}
