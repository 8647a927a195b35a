#include "sweep/rail/RailJoints.h"

#include <maya/MVector.h>

MMatrix rotationAbout(const MPoint& pivot, const MMatrix& rotation)
{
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
    for (size_t joint = 1; joint + 1 < joints.size(); ++joint) {
        chain = rotationAbout(pivots[joint], joints[joint]) * chain;
        for (MPoint& point : points.subspan((joint + 1) * perSection, perSection))
            point *= chain;
    }
}
