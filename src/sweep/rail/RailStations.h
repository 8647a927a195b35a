#pragma once

#include <maya/MPoint.h>

#include <vector>

class Curve;
class VoModel;

/// How far the bottom end, the centre and the top end of a piece moved in one step.
struct RailSpeeds {
    double bottom = 0.0;
    double centre = 0.0;
    double top = 0.0;
};

/// Evenly spaced places on the rail at which a layer's speed is measured: the edit points of the resampled rail.
class RailStations {
public:
    /// Measures how far `layer` has moved each station since the last call; the first call finds them at rest.
    void track(const Curve& rail, const VoModel& layer);

    /// The speed at a parameter of the rail curve, and at the stations on either side of it.
    RailSpeeds speedsAt(double parameter) const;

private:
    struct Station {
        double parameter = 0.0;
        MPoint position;
        double displacement = 0.0;
    };

    std::vector<Station> stations;
};
