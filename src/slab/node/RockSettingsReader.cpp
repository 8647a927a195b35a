/*
 * Turns the node's attribute values into `RockSettings` in two passes. `readRebuildSettings` takes
 * what the pattern, the regions and the topology sources are made from; `readFrameSettings` takes
 * the numbers that may change with each evaluation, and drops requests for layers that aren't
 * connected. The rebuild pass has to run first on a settings object, because the frame pass relies
 * on the mesh type it stored. Each topology layer is filled half by one pass and half by the
 * other.
 */
#include "slab/node/RockSettingsReader.h"

#include "core/node/Connections.h"

#include <algorithm>

// Writes into the given settings and leaves the fields of the frame pass untouched, so both passes
// can work on one long-lived object.
void RockSettingsReader::readRebuildSettings(RockSettings& settings) const
{
    settings.meshType = m_in.choice<SlabMeshType>(MeshType);
    settings.pattern = pattern();
    settings.optimizeOuterEdges = m_in.flag(OptimizeOuterEdgesFlag);
    settings.useSharedVertices = m_in.flag(UseSharedVertices);
    // Filled by position: both offsets first, then both lengths.
    settings.texture = {m_in.single(TexUOffset), m_in.single(TexVOffset), m_in.single(TexULength),
                        m_in.single(TexVLength)};
    settings.rigidRegion = region(RigidOption, RigidFile, RigidMap);
    settings.stickyRegion = region(StickyOption, StickyFile, StickyMap);
    settings.cracksRegion = region(CracksOption, CracksFile, CracksMap);
    settings.releaseRegion = region(ReleaseOption, ReleaseFile, ReleaseMap);
    settings.rigidBody = RigidBody.read(m_in);
    settings.standIn = RigidBody.readStandIn(m_in);
    // Only the options, blending, maps and files. The scale, offset, gamma, threshold and ramp
    // follow in the frame pass.
    for (const FaceKind kind : topoLayerKinds)
        readTopologySources(settings.topology[kind], kind);
}

void RockSettingsReader::readFrameSettings(RockSettings& settings, const SlabLayers& layers) const
{
    settings.seed = m_in.shortInteger(Seed);
    // Takes the mesh type stored by the last rebuild, not the attribute's present value. If the
    // user switches from "Hard Quads" to "Soft Quads", the solid keeps its bevels until the pieces
    // are rebuilt as soft ones.
    settings.solid = solid(settings.meshType);
    settings.motion = motion();
    settings.cracks = cracks(layers);
    settings.release = release();
    settings.debris = debris(layers);
    settings.secondaryDebris = secondaryDebris(layers);
    for (const FaceKind kind : topoLayerKinds)
        readTopologySettings(settings.topology[kind], kind);
}

SlabPatternSettings RockSettingsReader::pattern() const
{
    // A connected 0 or -3 becomes 1, so a grid or box count can always be divided by. In the same
    // way `margin` turns a trim of -2 into 0.
    const auto size = [this](const MObject& attribute) { return std::max(m_in.integer(attribute), 1); };
    const auto margin = [this](const MObject& attribute) { return std::max(m_in.integer(attribute), 0); };
    // Designated initializers have to follow the order of the struct's members, so a new field
    // goes where the struct has it.
    return {.option = m_in.choice<SlabFractureOption>(FractureOption),
            .file = m_in.text(FractureFile),
            .mapName = connectedNodeName(m_node, FractureMap),
            .sizeU = size(FractureSizeU),
            .sizeV = size(FractureSizeV),
            .threshold = m_in.single(FractureThreshold),
            .automaticThreshold = m_in.flag(AutoFractureThresholdFlag),
            .normalize = m_in.flag(NormFractureThresholdFlag),
            .piecesAreDark = m_in.flag(FractureHiLoThresholdFlag),
            .useMinDebrisSize = m_in.flag(UseMinDebrisSize),
            .minDebrisPercentage = m_in.shortInteger(MinDebrisPercentage),
            .boxes = {size(FractureBoxSizeU), size(FractureBoxSizeV), m_in.choice<SlabBoxWrap>(FractureBoxWrapOption)},
            .trim = {margin(TrimStartU), margin(TrimEndU), margin(TrimStartV), margin(TrimEndV)}};
}

// Reads all three whatever the option is; an option that needs no source just leaves the other two
// without effect.
SlabRegionSource RockSettingsReader::region(const MObject& option, const MObject& file, const MObject& map) const
{
    return {m_in.choice<SlabRegionOption>(option), m_in.text(file), connectedNodeName(m_node, map)};
}

void RockSettingsReader::readTopologySources(TopoLayer& layer, FaceKind kind) const
{
    // One reader for both sources of the layer, so `before` and `after` can't drift apart.
    const auto read = [&](TopoSource& source, const TopoAttributes::Source& attributes) {
        source.option = m_in.choice<TopoOption>(attributes.Option);
        source.mapName = connectedNodeName(m_node, attributes.Map);
        // `TopoAttributes` declares no file for a wall, so its handle is null there and must not
        // be read.
        if (!isWallKind(kind))
            source.file = m_in.text(attributes.File);
    };
    layer.blendMode = m_in.choice<TopoBlendMode>(Topo[kind].BlendMode);
    layer.blendControl = m_in.choice<TopoBlendControl>(Topo[kind].BlendControl);
    read(layer.before, Topo[kind].Before);
    read(layer.after, Topo[kind].After);
}

// Distances go through `distance()`, while the texture thickness stays a plain number. For soft
// pieces the fields set in the branch below keep the struct's defaults.
SlabSolidSettings RockSettingsReader::solid(SlabMeshType meshType) const
{
    SlabSolidSettings settings{.normalOffset = m_in.distance(NormalOffset),
                               .thickness = m_in.distance(Thickness),
                               .texThickness = m_in.number(TexThickness)};
    // The springs of a soft piece hold its two layers and nothing in between.
    if (meshType != SlabMeshType::SoftQuads) {
        settings.profileOption = m_in.choice<SlabProfileOption>(TopoRampPointsOption);
        settings.bevelOffset = m_in.number(BevelOffset);
        settings.bevelSegments = m_in.shortInteger(BevelSegments);
        // Brings a negative count from a connection back to 0.
        settings.edgeSegments = std::max<int>(m_in.shortInteger(EdgeSegments), 0);
    }
    return settings;
}

SlabMotionSettings RockSettingsReader::motion() const
{
    return {.unshareOption = m_in.choice<SlabUnshareOption>(UnSharedOption),
            .sharedTensile = m_in.number(SharedTensile),
            .relaxUpper = m_in.shortInteger(RelaxUpper),
            .relaxLower = m_in.shortInteger(RelaxLower)};
}

// Scales both amounts down by 1000, so 0.5 on the slider arrives as 0.0005. The threshold isn't
// scaled.
SlabCrackSettings RockSettingsReader::cracks(const SlabLayers& layers) const
{
    // Without the layer there is nothing to drive the cracks, so the flag alone isn't enough.
    return {.enabled = m_in.flag(CracksFlag) && layers.cracks,
            .threshold = m_in.number(CrackThreshold),
            .upperAmount = m_in.number(CrackUpperAmount) / 1000,
            .lowerAmount = m_in.number(CrackLowerAmount) / 1000,
            .normalize = m_in.flag(CrackNormalizeFlag)};
}

// Needs no layers, unlike its neighbours: the tensile option is passed on even when it asks for
// pressure.
SlabReleaseSettings RockSettingsReader::release() const
{
    return {.enabled = m_in.flag(DebrisFlag),
            .snapOption = m_in.choice<SlabSnapOption>(DebrisSnapOption),
            .tensileOption = m_in.choice<SlabTensileOption>(DebrisTensileOption),
            .tensile = m_in.distance(Tensile),
            .edgeDelta = m_in.flag(EdgeDeltaFlag)};
}

SlabDebrisSettings RockSettingsReader::debris(const SlabLayers& layers) const
{
    using enum SlabTrajectoryOption;
    // Without a pressure layer each pressure choice falls back to its deform counterpart, so a
    // delta stays a delta and a normal stays a normal. The attribute keeps the user's choice,
    // which applies again once the layer is connected.
    SlabTrajectoryOption trajectory = m_in.choice<SlabTrajectoryOption>(DebrisTrajectoryOption);
    if (!layers.pressure && trajectory == PressureDelta)
        trajectory = DeformDelta;
    if (!layers.pressure && trajectory == PressureNormal)
        trajectory = DeformNormal;

    return {.trajectoryOption = trajectory, .launch = DebrisLaunch.read(m_in)};
}

SecondaryDebrisSettings RockSettingsReader::secondaryDebris(const SlabLayers& layers) const
{
    SecondaryDebrisSettings settings = SecDebris.read(m_in);
    // Narrows the flag only; the other secondary settings are kept as read.
    settings.fromSecondaryLayer = settings.fromSecondaryLayer && layers.secondary;
    return settings;
}

void RockSettingsReader::readTopologySettings(TopoLayer& layer, FaceKind kind) const
{
    const auto read = [this](TopoSource& source, const TopoAttributes::Source& attributes) {
        source.scale = m_in.number(attributes.Scale);
        source.offset = m_in.number(attributes.Offset);
        source.gamma = m_in.number(attributes.Gamma);
        source.threshold = m_in.number(attributes.Threshold);
    };
    read(layer.before, Topo[kind].Before);
    read(layer.after, Topo[kind].After);
    // Only walls have a ramp declared, so for other kinds these handles are null.
    if (isWallKind(kind))
        readRamp(layer, Topo[kind]);
}

void RockSettingsReader::readRamp(TopoLayer& layer, const TopoAttributes& attributes) const
{
    constexpr RampInterpolation smooth = RampInterpolation::Smooth;
    // Has to come before the ramp is read below, so that there are keys to read. The keys form a
    // plateau: 0 at position 0, 1 from 0.25 to 0.75, and 0 again at 1. The first number of each is
    // its index, and index 2 is left free.
    attributes.Ramp.ensureKeys(m_node,
                               {{0, 0, 0, smooth}, {1, 0.25f, 1, smooth}, {3, 0.75f, 1, smooth}, {4, 1, 0, smooth}});
    layer.sampleRamp = m_in.flag(attributes.RampSampleFlag);
    layer.rampScale = m_in.single(attributes.RampScale);
    // The ramp is rebuilt on each evaluation, so edited or animated keys and bias take effect
    // without a rebuild.
    layer.ramp.setRamp(attributes.Ramp.read(m_in.block), m_in.single(attributes.RampInputBias), 1.0);
}
