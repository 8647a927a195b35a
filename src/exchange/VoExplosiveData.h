#pragma once

#include "core/math/RampCurve.h"
#include "exchange/ExchangeData.h"

#include <maya/MPointArray.h>
#include <maya/MString.h>
#include <maya/MTime.h>
#include <maya/MVector.h>

/// Which way along its parameters an explosive bends a surface.
enum class ExplosiveBend : short { None, PositiveU, NegativeU, PositiveV, NegativeV };

/// How the displacements from several devud points of one explosive combine.
enum class ExplosiveShot : short { Additive, Maximum };

/// One explosive, on its way from `Clip` to a DevudSurface. A capitalised field is the Explosive attribute of its
/// name, as the user entered it: the reader converts distances from the UI unit, and sorts and bends the ramps' keys.
class VoExplosiveData : public ExchangeData<VoExplosiveData> {
public:
    static inline const MTypeId id = TypeIds::explosiveData;
    static constexpr const char* className = "VoExplosiveData";

    bool BlockFlag = false; ///< the explosive is switched off

    // Where and when it goes off, in world space.
    MVector center;             ///< `Center`, or the translation of `DevudMatrix` when that is connected
    MPointArray devudPoints;    ///< the points of `DevudGeometry`, then the `DevudVectors`
    bool UseVertFlag = false;   ///< it goes off at `devudPoints` instead of `center`
    MVector origin;             ///< `Origin`, or the translation of `OriginMatrix` when that is connected
    bool UseOriginFlag = false; ///< it pushes away from `origin` instead of each devud point
    int RoundsPerMinute = 0;    ///< the rate at which `devudPoints` follow one another; 0 or less: all at once
    /// The first detonation.
    MTime Start = MTime(0.0, MTime::uiUnit());
    ExplosiveShot ShotOption = ExplosiveShot::Additive;

    // What it does.
    double Magnitude = 0.0;
    double Size = 0.0;     ///< the radius beyond which it has no effect
    bool PushFlag = false; ///< it pushes the surface out to that radius instead of blasting it
    ExplosiveBend BendOption = ExplosiveBend::None;

    // The layers it feeds.
    bool DeformFlag = false;
    bool PressureFlag = false;
    bool SecondaryFlag = false;
    bool CracksFlag = false;

    // The wave.
    bool ShockWaveFlag = false;   ///< it travels outward instead of acting everywhere at once
    bool ShockOriginFlag = false; ///< its travel is measured from the origin instead of the devud point
    double Velocity = 0.0;        ///< distance a second
    RampKeys DevudWave;           ///< its shape along the distance that the front has travelled
    float DevudWaveInputBias = 0.0f;
    double DevudWaveLength = 0.0;       ///< the distance over which `DevudWave` runs
    bool UseDevudWaveGraphFlag = false; ///< an animation curve gives the shape instead
    MString DevudWaveGraphName;         ///< that curve: the node connected into `DevudWaveGraph`, if any
    RampKeys DevudEnvelope;             ///< the fall-off, from 0 at the devud point to 1 at `Size`
    float DevudEnvelopeInputBias = 0.0f;

    // Two tremors on top of the wave, each fading over its time span in seconds.
    float NoiseMagnitude = 0.0f;
    float NoiseFrequency = 0.0f; ///< noise input a second
    RampKeys NoiseFader;
    float NoiseFaderInputBias = 0.0f;
    double NoiseFaderTimeSpan = 0.0;

    float SineMagnitude = 0.0f;
    float SineFrequency = 0.0f; ///< cycles a second
    RampKeys SineFader;
    float SineFaderInputBias = 0.0f;
    double SineFaderTimeSpan = 0.0;
};
