#include "slab/node/RockSettingsReader.h"

#include "core/node/Connections.h"

#include <algorithm>

void RockSettingsReader::readRebuildSettings(RockSettings& settings) const
{
    settings.meshType = in.choice<SlabMeshType>(MeshType);
    settings.pattern = pattern();
    settings.optimizeOuterEdges = in.flag(OptimizeOuterEdgesFlag);
    settings.useSharedVertices = in.flag(UseSharedVertices);
    settings.texture = {in.single(TexUOffset), in.single(TexVOffset), in.single(TexULength), in.single(TexVLength)};
    settings.rigidRegion = region(RigidOption, RigidFile, RigidMap);
    settings.stickyRegion = region(StickyOption, StickyFile, StickyMap);
    settings.cracksRegion = region(CracksOption, CracksFile, CracksMap);
    settings.releaseRegion = region(ReleaseOption, ReleaseFile, ReleaseMap);
    settings.rigidBody = rigidBody();
    settings.standIn = in.choice<PieceStandIn>(RBStandinOption);
    for (const FaceKind kind : topoLayerKinds)
        readTopologySources(settings.topology[kind], kind);
}

void RockSettingsReader::readFrameSettings(RockSettings& settings, const SlabLayers& layers) const
{
    settings.seed = in.shortInteger(Seed);
    settings.solid = solid(settings.meshType);
    settings.motion = motion();
    settings.cracks = cracks(layers);
    settings.release = release();
    settings.debris = debris(layers);
    settings.wedges = wedges(layers);
    for (const FaceKind kind : topoLayerKinds)
        readTopologySettings(settings.topology[kind], kind);
}

SlabPatternSettings RockSettingsReader::pattern() const
{
    const auto size = [this](const MObject& attribute) { return std::max(in.integer(attribute), 1); };
    const auto margin = [this](const MObject& attribute) { return std::max(in.integer(attribute), 0); };
    return {.option = in.choice<SlabFractureOption>(FractureOption),
            .file = in.text(FractureFile),
            .mapName = connectedNodeName(node, FractureMap),
            .sizeU = size(FractureSizeU),
            .sizeV = size(FractureSizeV),
            .threshold = in.single(FractureThreshold),
            .automaticThreshold = in.flag(AutoFractureThresholdFlag),
            .normalize = in.flag(NormFractureThresholdFlag),
            .piecesAreDark = in.flag(FractureHiLoThresholdFlag),
            .useMinDebrisSize = in.flag(UseMinDebrisSize),
            .minDebrisPercentage = in.shortInteger(MinDebrisPercentage),
            .boxes = {size(FractureBoxSizeU), size(FractureBoxSizeV), in.choice<SlabBoxWrap>(FractureBoxWrapOption)},
            .trim = {margin(TrimStartU), margin(TrimEndU), margin(TrimStartV), margin(TrimEndV)}};
}

SlabRegionSource RockSettingsReader::region(const MObject& option, const MObject& file, const MObject& map) const
{
    return {in.choice<SlabRegionOption>(option), in.text(file), connectedNodeName(node, map)};
}

DebrisRigidSettings RockSettingsReader::rigidBody() const
{
    return {.solverDelay = in.integer(RBSolverDelay),
            .density = in.single(RBDensity),
            .bounciness = in.single(RBBounciness),
            .dynamicFriction = in.single(RBDynamicFriction),
            .staticFriction = in.single(RBStaticFriction),
            .linearDamping = in.single(RBLinearDamping),
            .angularDamping = in.single(RBAngularDamping)};
}

void RockSettingsReader::readTopologySources(TopoLayer& layer, FaceKind kind) const
{
    const auto read = [&](TopoSource& source, const TopoAttributes::Source& attributes) {
        source.option = in.choice<TopoOption>(attributes.Option);
        source.mapName = connectedNodeName(node, attributes.Map);
        if (!isWallKind(kind))
            source.file = in.text(attributes.File);
    };
    layer.blendMode = in.choice<TopoBlendMode>(Topo[kind].BlendMode);
    layer.blendControl = in.choice<TopoBlendControl>(Topo[kind].BlendControl);
    read(layer.before, Topo[kind].Before);
    read(layer.after, Topo[kind].After);
}

SlabSolidSettings RockSettingsReader::solid(SlabMeshType meshType) const
{
    SlabSolidSettings settings{.normalOffset = in.distance(NormalOffset),
                               .thickness = in.distance(Thickness),
                               .texThickness = in.number(TexThickness)};
    // The springs of a soft piece hold its two layers and nothing in between.
    if (meshType != SlabMeshType::SoftQuads) {
        settings.profileOption = in.choice<SlabProfileOption>(TopoRampPointsOption);
        settings.bevelOffset = in.number(BevelOffset);
        settings.bevelSegments = in.shortInteger(BevelSegments);
        settings.edgeSegments = std::max<int>(in.shortInteger(EdgeSegments), 0);
    }
    return settings;
}

SlabMotionSettings RockSettingsReader::motion() const
{
    return {.unshareOption = in.choice<SlabUnshareOption>(UnSharedOption),
            .sharedTensile = in.number(SharedTensile),
            .relaxUpper = in.shortInteger(RelaxUpper),
            .relaxLower = in.shortInteger(RelaxLower)};
}

SlabCrackSettings RockSettingsReader::cracks(const SlabLayers& layers) const
{
    return {.enabled = in.flag(CracksFlag) && layers.cracks,
            .threshold = in.number(CrackThreshold),
            .upperAmount = in.number(CrackUpperAmount) / 1000,
            .lowerAmount = in.number(CrackLowerAmount) / 1000,
            .normalize = in.flag(CrackNormalizeFlag)};
}

SlabReleaseSettings RockSettingsReader::release() const
{
    return {.enabled = in.flag(DebrisFlag),
            .snapOption = in.choice<SlabSnapOption>(DebrisSnapOption),
            .tensileOption = in.choice<SlabTensileOption>(DebrisTensileOption),
            .tensile = in.distance(Tensile),
            .edgeDelta = in.flag(EdgeDeltaFlag)};
}

SlabDebrisSettings RockSettingsReader::debris(const SlabLayers& layers) const
{
    using enum SlabTrajectoryOption;
    SlabTrajectoryOption trajectory = in.choice<SlabTrajectoryOption>(DebrisTrajectoryOption);
    if (!layers.pressure && trajectory == PressureDelta)
        trajectory = DeformDelta;
    if (!layers.pressure && trajectory == PressureNormal)
        trajectory = DeformNormal;

    return {.trajectoryOption = trajectory,
            .inheritedRotation = in.number(DebrisInheritedRot),
            .launch = {.damping = in.number(DebrisDamping),
                       .inheritedMotion = in.number(DebrisInheritedMot),
                       .randomTrajectory = in.number(DebrisRandTraj),
                       .randomVelocity = in.number(DebrisRandVel),
                       .randomRotation = in.number(DebrisRandRot)}};
}

SlabWedgeSettings RockSettingsReader::wedges(const SlabLayers& layers) const
{
    return {.followSecondaryLayer = in.flag(SecondaryFlag) && layers.secondary,
            .tensile = in.distance(SecDebrisTensile),
            .amount = in.number(SecDebrisAmount),
            .snapAmount = in.integer(SecDebrisSnapAmt),
            .crackAmount = in.integer(SecDebrisCrackAmt),
            .length = in.distance(SecDebrisLength),
            .width = in.distance(SecDebrisWidth),
            .scaleMin = in.number(SecDebrisScaleMin),
            .scaleMax = in.number(SecDebrisScaleMax),
            .randomPosition = in.number(SecDebrisRandPos),
            .placeAlongNormal = in.flag(SecDebrisNormPosFlag),
            .direction = in.double3(SecDebrisDirection),
            .rigid = in.flag(SecDebrisRigidBodyFlag),
            .launch = {.damping = in.number(SecDebrisDamping),
                       .inheritedMotion = in.number(SecDebrisInheritedMot),
                       .randomTrajectory = in.number(SecDebrisRandTraj),
                       .randomVelocity = in.number(SecDebrisRandVel),
                       .randomRotation = in.number(SecDebrisRandRot)}};
}

void RockSettingsReader::readTopologySettings(TopoLayer& layer, FaceKind kind) const
{
    const auto read = [this](TopoSource& source, const TopoAttributes::Source& attributes) {
        source.scale = in.number(attributes.Scale);
        source.offset = in.number(attributes.Offset);
        source.gamma = in.number(attributes.Gamma);
        source.threshold = in.number(attributes.Threshold);
    };
    read(layer.before, Topo[kind].Before);
    read(layer.after, Topo[kind].After);
    if (isWallKind(kind))
        readRamp(layer, Topo[kind]);
}

void RockSettingsReader::readRamp(TopoLayer& layer, const TopoAttributes& attributes) const
{
    constexpr RampInterpolation smooth = RampInterpolation::Smooth;
    attributes.Ramp.ensureKeys(node,
                               {{0, 0, 0, smooth}, {1, 0.25f, 1, smooth}, {3, 0.75f, 1, smooth}, {4, 1, 0, smooth}});
    layer.sampleRamp = in.flag(attributes.RampSampleFlag);
    layer.rampScale = in.single(attributes.RampScale);
    layer.ramp.setRamp(attributes.Ramp.read(in.block), in.single(attributes.RampInputBias), 1.0);
}
