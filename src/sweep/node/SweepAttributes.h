#pragma once

#include "core/DebrisLaunchSettings.h"
#include "core/node/RampAttribute.h"
#include "core/secondary/SecondaryDebrisSettings.h"
#include "exchange/DebrisSettings.h"

#include <maya/MObject.h>
#include <maya/MStatus.h>

class AttributeTable;

/// The attributes of the Sweep node. `SweepSettings` tells what each of the settings does.
class SweepAttributes {
public:
    static MStatus initialize();

    // Control
    static inline MObject Time, BlockFlag, SweepFlag, Seed;

    // Geometry that comes in
    static inline MObject InCurve, InProfile, SourceCG, TargetCG, DamageMatrix;

    // Outputs
    static inline MObject OutCurve, OutMesh, OutTranslation, NewDebris, BakeInfo, RBID;

    // The rail
    static inline MObject BendFlag, BendMagnitude, NormalOffset, AngleOffset, SubDividePath;

    // Recoil
    static inline MObject RecoilOption, RecoilDelta, RecoilMagnitude, RecoilFrequency, RecoilFaderTimeSpan,
        RecoilFaderInputBias, UseRecoilGraphFlag, RecoilGraph;
    static inline RampAttribute RecoilFader;

    // Ends and caps
    static inline MObject RotEndFlag, RotBtmHorizontal, RotBtmVertical, RotTopHorizontal, RotTopVertical, CapOption,
        CapTopFlag, CapBottomFlag, CapInteriorFlag;

    // Texture coordinates
    static inline MObject EvenTexUFlag, EvenTexVFlag, TexUOffset, TexVOffset, TexULength, TexVLength, TexUStep,
        TexVStep, OvTexUStepFlag, OvTexVStepFlag;

    // Cuts
    static inline MObject CutsOption, FirstCut, SecondCut, ThirdCut, MinRandomCut, MaxRandomCut, ArrayCut, QuadFlag,
        CrackDepth, CracksPerLength;

    // Pieces
    static inline MObject DebrisFlag, StickyBaseFlag, Tensile, DebrisTensileOption, DebrisTrajectoryOption,
        DebrisDelayFlag, DebrisDelay, RigidDebrisFlag;
    static inline DebrisLaunchAttributes DebrisLaunch;

    // Secondary debris, and the flag that lets the secondary layer shed it.
    static inline SecondaryDebrisAttributes SecDebris;

    // Rigid debris
    static inline DebrisRigidAttributes RigidBody;

    // Only saved with the scene
    static inline MObject FractureFile;

private:
    // In the order in which the node lists them.
    static void declareSwitches(AttributeTable& table);
    static void declareTexture(AttributeTable& table);
    static void declareRail(AttributeTable& table);
    static void declareMesh(AttributeTable& table);
    static void declareCuts(AttributeTable& table);
    static void declareDebris(AttributeTable& table);
    static void declareSecondaryDebris(AttributeTable& table);
    static void declareFracture(AttributeTable& table);
    static void declareRecoil(AttributeTable& table);
    static void declareRigidBodies(AttributeTable& table);
    static void declareDependencies(AttributeTable& table);
};
