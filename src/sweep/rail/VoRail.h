#pragma once

#include "core/Effect.h"
#include "core/geometry/Surface.h"
#include "core/math/RampCurve.h"
#include "core/math/ShuffledRandom.h"
#include "sweep/SweepSettings.h"
#include "sweep/rail/RailBend.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MStatus.h>
#include <maya/MTime.h>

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

    std::vector<Station> m_stations;
};

/// The models that a sweep borrows from its node for one evaluation. Of the surfaces, the pressure and the secondary
/// layer may be null.
struct SweepModels {
    Curve* rail = nullptr;
    const Curve* profile = nullptr;
    SurfaceLayers surfaces;
};

/// The spine of a sweep: a curve on the control surface that follows the deform layer, or bends and recoils under it.
///
/// In each frame its node fills in the settings, calls `link`, then `setup` or `step`, takes the results and calls
/// `endFrame`.
class VoRail : public Effect {
public:
    void link(const SweepModels& borrowed, const MMatrix& damage);

    /// Samples the rail curve and forgets all that has happened.
    MStatus setup() override;
    MStatus step(MTime now) override;
    /// Makes this frame the one from which the next frame's speeds are measured.
    void endFrame();

    /// Gives `output` the rail's present shape, with the degree, form and parameter range of the rail curve.
    void shapeOutputCurve(Curve& output) const;

    const RailSections& sections() const { return m_railSections; }
    RailPose pose() const;
    /// With bending off, the turn about the first section that `angleOffset` asks for.
    const MMatrix& lean() const { return m_baseRotation; }

    /// How far a section moved in the last step.
    double travelOf(int section) const;
    /// How far the tensile layer moved in the last step, near a place given in the surface's parameters.
    RailSpeeds layerSpeedsNear(const MPoint& sample) const;
    /// Turns a distance per step into one per second.
    double stepsPerSecond() const { return frameRate * m_inverseTimeStep; }

    const Surface& sourceSurface() const { return *surfaces.source; }
    const Surface& targetSurface() const { return *surfaces.deform; }
    /// Without a pressure layer, the deform layer stands in.
    const Surface& pressureSurface() const { return surfaces.pressureOrDeform(); }
    const Surface* secondarySurface() const { return surfaces.secondary; }
    /// The layer whose displacement breaks the sweep.
    const VoModel& tensileSurface() const;
    /// From the source surface to `layer`, at a place given as u, v and height.
    MVector displacementOf(const VoModel& layer, const MPoint& sample) const;

    SweepSettings settings;
    RampCurve recoilFader;
    /// The local transform of the damage mesh, which the debris takes along.
    MMatrix damageMatrix;
    /// From the sweep's space to the world: the damage mesh's transform, then the deform layer's.
    MMatrix damageTargetMatrix;
    /// Frames per second.
    double frameRate = 24.0;

protected:
    const Curve* m_profileCurve = nullptr;
    /// Decides the cuts, and then the flight of every piece and its secondary debris.
    ShuffledRandom m_cutRandom;
    int m_releasedCount = 0;

private:
    void sampleRail();
    void updateRailPoints();
    void computeBaseRotation();
    /// Makes a curve model a uniform curve through `points`, over the rail curve's parameter range.
    void refit(Curve& curve, const std::vector<MPoint>& points) const;

    Curve* m_railCurve = nullptr;
    bool m_railClosed = false;
    RailSections m_railSections;
    std::vector<MPoint> m_previousRailPoints;
    RailBend m_bend;
    RailStations m_stations;
    MMatrix m_baseRotation;
    double m_inverseTimeStep = 1.0;
};
