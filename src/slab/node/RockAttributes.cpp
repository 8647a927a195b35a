/*
 * Declares the Slab node's Maya attributes through one `AttributeTable`. `initialize()` hands the
 * table to one function per theme; each row fills a static handle of the class and chains its
 * limits, flags and the words its failure prints. The relations between inputs and outputs come
 * last, once the attributes they name are there. `RockSettingsReader` later reads the values
 * through the same handles, so the kind of a row and the order of a choice's labels have to match
 * what the reader expects.
 */
#include "slab/node/RockAttributes.h"

#include "core/node/TypeIds.h"

#include <maya/MFnData.h>

namespace {

/// "create", not "creating": the failures of the map and file attributes have always read so, unlike the rest.
MString sourceErrorText(const MString& longName)
{
    return "ERROR create RockNode data attribute (" + longName + ")";
}

} // namespace

// One table serves all the groups, and its status is the only result, so a failure in a group is
// reported from here and not by the group's own function. Keep `declareRelations` at the end: Maya
// relates only attributes that have already been added to the node.
MStatus RockAttributes::initialize()
{
    AttributeTable table("RockNode");
    declareSurfaces(table);
    declareRelease(table);
    declareDebrisOutputs(table);
    declarePattern(table);
    declareSecondaryDebris(table);
    declareCracks(table);
    declareRegions(table);
    declareTopology(table);
    declareEdges(table);
    declareSharing(table);
    declareTexture(table);
    declareRigidBody(table);
    declareRelations(table);
    return table.status();
}

// Returns the row, so that the caller can still add its own tag and flags. `TopoAttributes`
// declares its image files through this function too, which gives them the same wording on
// failure.
AttributeTable::Row RockAttributes::declareFile(AttributeTable& table, MObject& attribute, const MString& longName,
                                                const MString& shortName)
{
    // The whole message is handed over here, where other rows replace only a name or a class in
    // it. For `FractureFile` it reads "ERROR create RockNode data attribute (FractureFile)".
    return table.text(attribute, longName, shortName).errorText(sourceErrorText(longName));
}

// The reader passes these handles to `connectedNodeName` and never asks for their colour, so only
// the connection matters, not the swatch.
AttributeTable::Row RockAttributes::declareMap(AttributeTable& table, MObject& attribute, const MString& longName,
                                               const MString& shortName)
{
    return table.color(attribute, longName, shortName).usedAsColor().errorText(sourceErrorText(longName));
}

void RockAttributes::declareSurfaces(AttributeTable& table)
{
    // The reader casts the stored index to `SlabMeshType`: 0 is "Simple", 2 is "Soft Quads".
    // Scenes save the index and not the label, so reordering the labels would change the meaning
    // of saved scenes; add new ones at the end.
    table.choice(MeshType, "MeshType", "mtyp", 0, {"Simple", "Hard Quads", "Soft Quads"}).tag("addAttribute01");
    // A soft range only sets the reach of the slider. A seed of 1000 can still be typed in, unlike
    // a value beyond a hard `min` or `range`.
    table.shortInteger(Seed, "Seed", "sed", 7).softRange(0, 250).keyable().tag("addAttribute0");
    table.number(NormalOffset, "NormalOffset", "nof", 0).softRange(-5, 5).keyable().tag("addAttribute5");
    // Not storable, so the time isn't saved with the scene. It is expected to come in through a
    // connection.
    table.time(Time, "Time", "tim").notStorable().tag("addAttribute tt");
    table.data(SourceCG, "SourceCG", "src", MFnData::kNurbsSurface).notStorable().tag("addAttribute10");
    // An array, because each layer is a surface of its own with a fixed element number; the header
    // lists which is which.
    table.data(TargetCG, "TargetCG", "trg", MFnData::kNurbsSurface).notStorable().array().tag("addAttribute9");
    // Only the flag is declared among the surfaces, as it concerns the secondary layer. The rest
    // of the group follows in `declareSecondaryDebris`.
    SecDebris.declareFlag(table);
    table.flag(CracksFlag, "CracksFlag", "cfg", false).keyable().tag("addAttribute9f");
    table.double3(OutTranslation, "OutTranslation", "otr")
        .notStorable()
        .tag("addAttribute14a")
        .errorName("outTranslation");
    // For the four trims the failure prints a side instead of the attribute's name: U end is top,
    // U start bottom, V start left and V end right.
    table.integer(TrimEndU, "TrimEndU", "teu", 0)
        .min(0)
        .softMax(50)
        .keyable()
        .tag("addAttribute100a")
        .errorName("TrimTop");
    table.integer(TrimStartU, "TrimStartU", "tsu", 0)
        .min(0)
        .softMax(50)
        .keyable()
        .tag("addAttribute100b")
        .errorName("TrimBottom");
    table.integer(TrimStartV, "TrimStartV", "tsv", 0)
        .min(0)
        .softMax(50)
        .keyable()
        .tag("addAttribute100c")
        .errorName("TrimLeft");
    table.integer(TrimEndV, "TrimEndV", "tev", 0)
        .min(0)
        .softMax(50)
        .keyable()
        .tag("addAttribute100d")
        .errorName("TrimRight");
    table.flag(EdgeDeltaFlag, "EdgeDeltaFlag", "edf", false).keyable().tag("addAttribute3aa");
    table.data(OutMesh, "OutMesh", "om", MFnData::kMesh).output().tag("addAttribute10a");
}

void RockAttributes::declareRelease(AttributeTable& table)
{
    // `Thickness` is read as a distance but `TexThickness` as a plain number, although both rows
    // are declared alike.
    table.number(Thickness, "Thickness", "th", 1).softRange(0, 1).keyable().tag("addAttribute16");
    table.number(TexThickness, "TexThickness", "tth", 0.1).softRange(0, 1).keyable().tag("addAttribute17");
    table.number(Tensile, "Tensile", "ten", 1).softRange(0, 2).keyable().tag("addAttribute24").errorName("tensile");
    table.flag(OptimizeOuterEdgesFlag, "OptimizeOuterEdgesFlag", "ooef", true).keyable().tag("addAttribute25");
    // The labels of this choice and of the next two are cast by index to enums in the reader, so
    // both sides have to change together.
    table.choice(DebrisTensileOption, "DebrisTensileOption", "dteo", 0, {"Deform", "Pressure"}).tag("addAttribute26a");
    table
        .choice(DebrisTrajectoryOption, "DebrisTrajectoryOption", "dtjo", 0,
                {"Deform Delta", "Deform Normal", "Pressure Delta", "Pressure Normal"})
        .tag("addAttribute26b");
    // Like the two choices above it isn't keyable, whereas the sliders and flags around it are.
    table.choice(DebrisSnapOption, "DebrisSnapOption", "dsop", 0, {"Offset Delta", "Tangent Delta", "Release Map Only"})
        .tag("addAttribute26c");
    table.flag(DebrisFlag, "DebrisFlag", "deb", true).keyable().tag("addAttribute33");
    // A short alias for the group. The long names keep their "Debris" prefix, which the fields
    // leave out, and `DebrisLaunch.read` later collects all of them at once.
    DebrisLaunchAttributes& launch = DebrisLaunch;
    table.number(launch.Damping, "DebrisDamping", "dmp", 1).softRange(0, 1).keyable().tag("addAttribute34a");
    table.number(launch.InheritedRot, "DebrisInheritedRot", "dir", 1).softRange(0, 1).keyable().tag("addAttribute34b");
    table.number(launch.InheritedMot, "DebrisInheritedMot", "dim", 1).softRange(0, 1).keyable().tag("addAttribute34c");
    table.number(launch.RandTraj, "DebrisRandTraj", "dtj", 0).softRange(0, 1).keyable().tag("addAttribute37");
    table.number(launch.RandRot, "DebrisRandRot", "drt", 1).softRange(0, 5).keyable().tag("addAttribute37");
    table.number(launch.RandVel, "DebrisRandVel", "dvl", 0).softRange(0, 2).keyable().tag("addAttribute37a");
}

void RockAttributes::declareDebrisOutputs(AttributeTable& table)
{
    // Both outputs carry the plug-in's own data types, named by id rather than by one of Maya's
    // built-in kinds. They aren't storable, so a saved scene holds no debris and they have to be
    // computed again after loading.
    table.data(NewDebris, "NewDebris", "new", TypeIds::debrisData).notStorable().tag("addAttribute38");
    table.data(BakeInfo, "BakeInfo", "bake", TypeIds::bakeData).notStorable().tag("addAttribute38a");
}

void RockAttributes::declarePattern(AttributeTable& table)
{
    // The file, the map and the grid sizes are declared whatever `FractureOption` says, and the
    // reader fetches them all. The option only decides later which of them counts.
    declareFile(table, FractureFile, "FractureFile", "ffl").tag("addAttribute47");
    declareMap(table, FractureMap, "FractureMap", "fmp").keyable().notCached().tag("addAttribute47e");
    // The hard minimum applies to typed values. The reader has a lower floor of its own, 1, for
    // numbers that arrive through a connection.
    table.integer(FractureSizeU, "FractureSizeU", "fsu", 30).min(2).tag("addAttribute47a");
    table.integer(FractureSizeV, "FractureSizeV", "fsv", 30).min(2).tag("addAttribute47b");
    table.choice(FractureOption, "FractureOption", "fop", 0, {"Default", "Fracture Map", "Fracture File"})
        .tag("addAttribute47c");
    // Declared as a single and read with `single()`. The other thresholds, such as
    // `CrackThreshold`, are doubles read with `number()`; changing the kind of a row means
    // changing the accessor with it.
    table.single(FractureThreshold, "FractureThreshold", "fth", 0.5).softRange(0, 1).tag("addAttribute48a");
    table.flag(AutoFractureThresholdFlag, "AutoFractureThresholdFlag", "aftf", false).keyable().tag("addAttribute48b");
    table.flag(NormFractureThresholdFlag, "NormFractureThresholdFlag", "nftf", false).keyable().tag("addAttribute48c");
    table.flag(FractureHiLoThresholdFlag, "FractureHiLoThresholdFlag", "fhlt", false).keyable().tag("addAttribute48e");
    // The boxes have a hard upper limit as well, 30 each way, which the fracture grid above
    // doesn't have.
    table.integer(FractureBoxSizeU, "FractureBoxSizeU", "fbsu", 4).range(2, 30).tag("addAttribute48d");
    table.integer(FractureBoxSizeV, "FractureBoxSizeV", "fbsv", 3).range(2, 30).tag("addAttribute48e");
    table
        .choice(FractureBoxWrapOption, "FractureBoxWrapOption", "fbop", 1,
                {"No Wrap", "Wrap U Direction", "Wrap V Direction"})
        .tag("addAttribute48f");
}

void RockAttributes::declareSecondaryDebris(AttributeTable& table)
{
    // Some rows of this group are written out here, others come from the group's own `declare...`
    // functions. Those that take a tag are given this node's, so that their failures fit in with
    // the rows around them.
    table.number(SecDebris.Amount, "SecDebrisAmount", "sda", 0).softRange(0, 10).keyable().tag("addAttributeSec1");
    SecDebris.declareCounts(table, "addAttributeSec1", "addAttributeSec1a");
    table.integer(SecDebris.CrackAmount, "SecDebrisCrackAmt", "sdca", 0)
        .softRange(0, 100)
        .keyable()
        .tag("addAttributeSec1aa")
        .errorName("SecDebrisSqzAmt"); // the old name, which the failure has always printed
    SecDebris.declareDamping(table, 1, "addAttributeSec1b");
    SecDebris.declareSize(table);
    table.flag(SecDebris.NormPosFlag, "SecDebrisNormPosFlag", "snpf", false).keyable().tag("addAttributeSec5a");
    SecDebris.declareScatter(table);
    table.flag(SecDebris.RigidFlag, "SecDebrisRigidBodyFlag", "sdrb", false).keyable().tag("addAttributeSec12");
    SecDebris.declareInheritedMotion(table, "addAttributeSec13");
}

void RockAttributes::declareCracks(AttributeTable& table)
{
    // The threshold is compared and stored as it stands, while the two amounts below are scaled on
    // reading.
    table.number(CrackThreshold, "CrackThreshold", "ct", 0.5).softRange(0, 1).keyable().tag("addAttributeE4");
    // The two failures below say "Cracks", as they always have; the attributes say "Crack".
    table.number(CrackUpperAmount, "CrackUpperAmount", "cua", 0)
        .softRange(0, 1)
        .keyable()
        .tag("addAttributeE3")
        .errorName("CracksUpperAmount");
    // The reader divides both amounts by 1000, which gives the slider a fine grip: its end at 1
    // becomes 0.001 in the settings.
    table.number(CrackLowerAmount, "CrackLowerAmount", "cla", 0)
        .softRange(0, 1)
        .keyable()
        .tag("addAttributeE5")
        .errorName("CracksLowerAmount");
    table.flag(CrackNormalizeFlag, "CrackNormalizeFlag", "cnf", false).keyable().tag("addAttributeE6");
    // Relaxing is off by default for both layers. The soft maximum of 10 doesn't stop larger
    // counts from being typed.
    table.shortInteger(RelaxLower, "RelaxLower", "rxlo", 0).min(0).softMax(10).keyable().tag("addAttributeEE1");
    table.shortInteger(RelaxUpper, "RelaxUpper", "rxup", 0).min(0).softMax(10).keyable().tag("addAttributeEE2");
}

void RockAttributes::declareRegions(AttributeTable& table)
{
    // The four regions share one enum, `SlabRegionOption`, so their lists keep the same order:
    // nothing, everything, map, file. Entry 3 is thus a file in each of them. The default here is
    // 1, everything.
    table
        .choice(RigidOption, "RigidOption", "rop", 1,
                {"None", "All Rigid Debris", "Rigid Debris Map", "Rigid Debris File"})
        .tag("addAttributeF1");
    declareFile(table, RigidFile, "RigidFile", "rfn").tag("addAttributeF2");
    declareMap(table, RigidMap, "RigidMap", "rmp").tag("addAttributeF3");
    // The animated map is appended as entry 4, so that the entries before it keep the numbers they
    // have in the lists without it.
    table
        .choice(StickyOption, "StickyOption", "sop", 0,
                {"None", "All Sticky", "Sticky Map", "Sticky File", "Sticky Map (Animated)"})
        .tag("addAttributeG1");
    declareFile(table, StickyFile, "StickyFile", "sfn").tag("addAttributeG2");
    declareMap(table, StickyMap, "StickyMap", "smp").tag("addAttributeG3");
    // Cracks are allowed everywhere by default, but nothing cracks until `CracksFlag` is on and a
    // cracks layer is connected.
    table.choice(CracksOption, "CracksOption", "cop", 1, {"No Cracks", "Crack All", "Cracks Map", "Cracks File"})
        .tag("addAttributeG1");
    declareFile(table, CracksFile, "CracksFile", "cfn").tag("addAttributeG2");
    declareMap(table, CracksMap, "CracksMap", "cmp").tag("addAttributeG3");
    // Same five entries as the sticky region. With the default of 0, this region releases nothing
    // by itself.
    table
        .choice(ReleaseOption, "ReleaseOption", "rlop", 0,
                {"None", "Release All", "Release Map", "Release File", "Release Map (Animated)"})
        .tag("addAttributeR1");
    declareFile(table, ReleaseFile, "ReleaseFile", "rlfn").tag("addAttributeR2");
    declareMap(table, ReleaseMap, "ReleaseMap", "rlmp").tag("addAttributeR3");
}

void RockAttributes::declareTopology(AttributeTable& table)
{
    // Each layer's group declares itself and picks its names by its kind. The option below stands
    // outside the loop because the node has only one, not one per layer.
    for (const FaceKind layer : topoLayerKinds)
        Topo[layer].declare(table, layer);
    table
        .choice(TopoRampPointsOption, "TopoRampPointsOption", "trpo", 0,
                {"Edge/Bevel", "Outer Ramp Points", "Inner Ramp Points"})
        .tag("addAttributeTOD");
}

// "RockdNode" here and in the sharing settings is the class name as these failures have always printed it.
void RockAttributes::declareEdges(AttributeTable& table)
{
    table.shortInteger(BevelSegments, "BevelSegments", "bvs", 0).min(0).softMax(5).keyable().tag("addAttributeBevela");
    // The hard lower limit keeps a typed offset above zero, and the upper one at half a unit at
    // most.
    table.number(BevelOffset, "BevelOffset", "bvo", 0.1)
        .range(0.0001, 0.5)
        .keyable()
        .tag("addAttributeBevelb")
        .errorClass("RockdNode");
    table.shortInteger(EdgeSegments, "EdgeSegments", "es", 0).min(0).softMax(5).keyable().tag("addAttributeEgea");
}

void RockAttributes::declareSharing(AttributeTable& table)
{
    // Not readable, so the matrix can take a connection but can't be the source of one.
    table.matrix(DamageMatrix, "DamageMatrix", "dmx").notReadable().tag("addAttributeH5");
    table.flag(UseSharedVertices, "UseSharedVertices", "usv", true).tag("addAttributeH6");
    table.choice(UnSharedOption, "UnSharedOption", "usop", 0, {"Debris Angle", "Debris Delta"}).tag("addAttributeH6a");
    table.number(SharedTensile, "SharedTensile", "sten", 0.1)
        .min(0.0001)
        .softMax(1)
        .keyable()
        .tag("addAttributeH7")
        .errorClass("RockdNode");
    table.flag(UseMinDebrisSize, "UseMinDebrisSize", "umds", false).tag("addAttributeH8");
    // A whole percentage, not a fraction: the default of 50 means one half, and the reader passes
    // it on undivided.
    table.shortInteger(MinDebrisPercentage, "MinDebrisPercentage", "mdp", 50)
        .range(0, 100)
        .tag("addAttributeH9")
        .errorClass("RockdNode");
}

void RockAttributes::declareTexture(AttributeTable& table)
{
    // Offset and length rather than start and end. With the defaults, 0 and 1, the placement runs
    // from 0 to 1 in both directions.
    table.single(TexUOffset, "TexUOffset", "tuof", 0).softRange(0, 1).tag("addAttributeI3");
    table.single(TexVOffset, "TexVOffset", "tvof", 0).softRange(0, 1).tag("addAttributeI4");
    table.single(TexULength, "TexULength", "tuln", 1).softRange(0, 2).tag("addAttributeI5");
    table.single(TexVLength, "TexVLength", "tvln", 1).softRange(0, 2).tag("addAttributeI6");
}

void RockAttributes::declareRigidBody(AttributeTable& table)
{
    // Not writable, so it can be neither set nor connected into from outside.
    table.integer(RBID, "RBID", "rbid", 0).notWritable().tag("addAttributeR00");
    // The parenthesis is part of the tag, as it has always been printed.
    RigidBody.declareSolverDelay(table, "addAttributeR00)");
    RigidBody.declareMaterial(table);
    RigidBody.declareStandIn(table);
}

/// The surfaces and most settings dirty nothing, on purpose. Every evaluation is a frame step, and a spare one would
/// empty `NewDebris` and shift the random sequence.
void RockAttributes::declareRelations(AttributeTable& table)
{
    // The first list names the inputs, the second the outputs they dirty. Time is the only input
    // here that reaches `NewDebris` and `OutTranslation`.
    table.affects({Time}, {OutTranslation, OutMesh, NewDebris, BakeInfo});
    // All of these inputs are read by `readRebuildSettings`. That function also reads the regions
    // and the topology sources, which are left out here, so an edit to those shows only when
    // something else causes an evaluation. `NewDebris` is left out of the outputs, so editing the
    // pattern doesn't mark it dirty.
    table.affects({TrimEndU,
                   TrimStartU,
                   TrimStartV,
                   TrimEndV,
                   TexUOffset,
                   TexVOffset,
                   TexULength,
                   TexVLength,
                   FractureOption,
                   FractureMap,
                   FractureFile,
                   FractureSizeU,
                   FractureSizeV,
                   FractureThreshold,
                   AutoFractureThresholdFlag,
                   NormFractureThresholdFlag,
                   FractureHiLoThresholdFlag,
                   FractureBoxSizeU,
                   FractureBoxSizeV,
                   FractureBoxWrapOption,
                   MeshType,
                   UseMinDebrisSize,
                   MinDebrisPercentage},
                  {OutMesh, BakeInfo});
    // These shape the mesh in each evaluation through `readFrameSettings` and leave the pattern
    // alone, so `BakeInfo` stays as it is.
    table.affects({NormalOffset, Thickness, TexThickness, RelaxUpper, RelaxLower}, {OutMesh});
}
