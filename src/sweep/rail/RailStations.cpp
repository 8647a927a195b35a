/*
 * Measures how far a surface layer carries points spaced along a rail in one step, and
 * interpolates those distances at a given rail parameter. One method fills the stations and the
 * other searches them, so track has to run before speedsAt.
 */
#include "sweep/rail/RailStations.h"

#include "core/geometry/Curve.h"

#include <algorithm>

void RailStations::track(const Curve& rail, const VoModel& layer)
{
    const bool moving = !stations.empty();
    stations.resize(rail.cachedNumEditPoints());
    for (size_t index = 0; index < stations.size(); ++index) {
        const double parameter = rail.cachedEditPointParam(static_cast<int>(index));
        const MPoint sample = rail.pointAtParam(parameter, 0.0, 0.0, MSpace::kWorld);
        const MPoint position = layer.pointAtParam(sample.x, sample.y, sample.z, MSpace::kObject);
        stations[index] = {parameter, position, moving ? stations[index].position.distanceTo(position) : 0.0};
    }
}

RailSpeeds RailStations::speedsAt(double parameter) const
{
    // With neighbouring stations at 1 and 2 that moved 4 and 8, parameter 1.25 lies a quarter of
    // the way and gives 4, 5 and 8.
    const auto after = std::ranges::lower_bound(stations, parameter, {}, &Station::parameter);
    if (after == stations.begin() || after == stations.end()) {
        const double speed = (after == stations.begin() ? stations.front() : stations.back()).displacement;
        return {speed, speed, speed};
    }

    const Station& before = *(after - 1);
    const double fraction = (parameter - before.parameter) / (after->parameter - before.parameter);
    const double centre = before.displacement + (after->displacement - before.displacement) * fraction;
    return {before.displacement, centre, after->displacement};
}
