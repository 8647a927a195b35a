/*
 * Declares the Sweep node's attributes and which of them dirty which outputs. `initialize` passes
 * one `AttributeTable` through the groups in turn, and each call stores the new attribute in a
 * static `MObject` of the class. `SweepGeometry` and `SweepSettingsReader` inherit those objects
 * and use them to find plugs and values in the data block. The dependencies come after all the
 * groups, since they relate attributes that must exist by then. Scenes refer to attributes by
 * name, so changing a name string cuts old scenes off from their values.
 */
#include "sweep/node/SweepAttributes.h"

#include "core/node/AttributeTable.h"
#include "core/node/TypeIds.h"

// The attribute objects are static, so one run serves all Sweep nodes, and nothing that belongs to
// a single node may be kept in them.
MStatus SweepAttributes::initialize()
{
    AttributeTable table("VoSweepNode");
    declareSwitches(table);
    declareTexture(table);
    declareRail(table);
    declareMesh(table);
    declareCuts(table);
    declareDebris(table);
    declareSecondaryDebris(table);
    declareFracture(table);
    declareRecoil(table);
    declareRigidBodies(table);
    // Has to stay last: Maya accepts a dependency only between attributes that have already been
    // added to the node.
    declareDependencies(table);
    // The status is looked at only here, so a failure in one group does not keep the later groups
    // from being declared.
    return table.status();
}

void SweepAttributes::declareSwitches(AttributeTable& table)
{
    // A soft range limits the slider only, so a seed of 300 can still be typed in.
    table.shortInteger(Seed, "Seed", "sed", 7).softRange(0, 250).keyable().tag("addAttribute0");
    table.flag(BendFlag, "BendFlag", "bf", false).keyable().tag("addAttribute1").errorName("bendFlag");
    // Reaches the sweep as `meshEnabled` in the frame settings.
    table.flag(SweepFlag, "SweepFlag", "swf", true).keyable().tag("addAttribute4a");
    // In capitals, unlike the other choices, as artists have always seen them.
    table.choice(RecoilOption, "RecoilOption", "rco", 0, {"OFF", "ON DELTA", "ON SNAP"})
        .keyable()
        .tag("addAttribute3a");
}

// U and V have the same five settings each, and the reader copies them into two structures of the
// same shape. A setting added for one direction needs its twin in the other, and a place in the
// reader.
void SweepAttributes::declareTexture(AttributeTable& table)
{
    table.flag(EvenTexUFlag, "EvenTexUFlag", "etuf", true).tag("addAttribute3c");
    table.flag(EvenTexVFlag, "EvenTexVFlag", "etvf", true).tag("addAttribute3d");
    // Single precision, like the lengths and steps below. The reader must fetch these with
    // `single`, because a Maya data handle has to be read as the type that the attribute was
    // declared with.
    table.single(TexUOffset, "TexUOffset", "tuof", 0).softRange(0, 1).keyable().tag("addAttribute3e");
    table.single(TexVOffset, "TexVOffset", "tvof", 0).softRange(0, 1).keyable().tag("addAttribute3f");
    table.single(TexULength, "TexULength", "tuln", 1).softRange(0, 2).keyable().tag("addAttribute3g");
    table.single(TexVLength, "TexVLength", "tvln", 1).softRange(0, 2).keyable().tag("addAttribute3h");
    table.single(TexUStep, "TexUStep", "tusp", 0.1).softRange(0, 1).keyable().tag("addAttribute3i");
    table.single(TexVStep, "TexVStep", "tvsp", 0.1).softRange(0, 1).keyable().tag("addAttribute3j");
    // Reaches the sweep as `lengthFromStep`, and so decides between the length and the step above.
    table.flag(OvTexUStepFlag, "OvTexUStepFlag", "tuos", false).tag("addAttribute3k");
    table.flag(OvTexVStepFlag, "OvTexVStepFlag", "tvos", false).tag("addAttribute3l");
}

void SweepAttributes::declareRail(AttributeTable& table)
{
    table.number(BendMagnitude, "BendMagnitude", "m", 0.2).softRange(0, 1).keyable().tag("addAttribute5");
    // Declared as a plain number, but the reader fetches it with `distance`, unlike the bend
    // magnitude and the angle offset.
    table.number(NormalOffset, "NormalOffset", "nof", 0).softRange(-1, 1).keyable().tag("addAttribute5");
    table.number(AngleOffset, "AngleOffset", "aof", 0).softRange(-1, 1).keyable().tag("addAttribute6");
    table.time(Time, "Time", "tim").notStorable().tag("addAttribute tt");
    // An array with one element per layer; `SweepGeometry` binds the elements up to the secondary
    // layer.
    table.data(TargetCG, "TargetCG", "trg", MFnData::kNurbsSurface).notStorable().array().tag("addAttribute9");
    // Needed for any sweep: `SweepGeometry::bind` fails while this is not connected.
    table.data(SourceCG, "SourceCG", "src", MFnData::kNurbsSurface).notStorable().tag("addAttribute10");
    // Declared here, away from the other secondary debris attributes, because the place of the
    // call sets the place in the node's list.
    SecDebris.declareFlag(table);
    table.data(InCurve, "InCurve", "ic", MFnData::kNurbsCurve)
        .notStorable()
        .tag("addAttribute11")
        .errorText("ERROR creating VoSweepNode input curve attribute");
    table.data(InProfile, "InProfile", "prf", MFnData::kNurbsCurve).notStorable().tag("addAttribute11a");
    // Used only by the "ON DELTA" recoil, which starts once a tested section's displacement is
    // greater than this. At 0.2, a displacement of 0.2 does not start it and 0.21 does.
    table.number(RecoilDelta, "RecoilDelta", "rnd", 0.2).softRange(0, 1).keyable().tag("addAttribute13");
    table.data(OutCurve, "OutCurve", "oc", MFnData::kNurbsCurve)
        .notStorable()
        .tag("addAttribute14")
        .errorText("ERROR creating VoSweepNode output curve attribute");
    table.double3(OutTranslation, "OutTranslation", "otr")
        .notStorable()
        .tag("addAttribute14a")
        .errorName("outTranslation");
    table.flag(BlockFlag, "BlockFlag", "bkf", false).tag("addAttribute21").errorName("blockFlag");
}

// The reader turns a choice's number into an enum, so the order of the labels must match the
// enum's. Scenes store the number as well: the default 1 here is "Center Point", and a label put
// in front of it would change what saved nodes mean.
void SweepAttributes::declareMesh(AttributeTable& table)
{
    // "VoSeepNode" here and below is the class name as these failures have always printed it.
    table.choice(CapOption, "CapOption", "cpo", 1, {"Single Polygon", "Center Point", "Tessellate"})
        .tag("addAttribute39a")
        .errorClass("VoSeepNode");
    table.flag(CapTopFlag, "CapTopFlag", "ctf", true).tag("addAttribute39a");
    table.flag(CapBottomFlag, "CapBottomFlag", "cbf", true).tag("addAttribute39b");
    table.flag(CapInteriorFlag, "CapInteriorFlag", "cif", true).tag("addAttribute39c");
    // Reaches the sweep as `tilted`, next to the four rotations below.
    table.flag(RotEndFlag, "RotEndFlag", "ref", false).keyable().tag("addAttribute30a");
    table.number(RotBtmHorizontal, "RotBtmHorizontal", "rbh", 0).softRange(-90, 90).keyable().tag("addAttribute30b");
    table.number(RotBtmVertical, "RotBtmVertical", "rbv", 0).softRange(-90, 90).keyable().tag("addAttribute30c");
    table.number(RotTopHorizontal, "RotTopHorizontal", "rth", 0).softRange(-90, 90).keyable().tag("addAttribute31b");
    table.number(RotTopVertical, "RotTopVertical", "rtv", 0).softRange(-90, 90).keyable().tag("addAttribute31c");
    // The minimum is a hard limit, the maximum only the slider's end: -1 is refused, but 25 can be
    // typed in. A connection can get past even the hard limit, so the reader raises negative
    // values to 0 again.
    table.shortInteger(SubDividePath, "SubDividePath", "sdp", 0).min(0).softMax(10).tag("addAttribute31d");
    table.data(OutMesh, "OutMesh", "om", MFnData::kMesh).notStorable().tag("addAttribute15a");
}

void SweepAttributes::declareCuts(AttributeTable& table)
{
    table.number(Tensile, "Tensile", "ten", 1).softRange(0, 10).keyable().tag("addAttribute24").errorName("tensile");
    table.flag(DebrisFlag, "DebrisFlag", "deb", true).keyable().tag("addAttribute33");
    table.choice(CutsOption, "CutsOption", "cop", 0, {"Random Cuts", "Tri-Cut", "Array Cuts"})
        .keyable()
        .tag("addAttribute34");
    // The five cut lengths from here on have a hard minimum of 1, and the reader enforces it once
    // more for values that come through a connection.
    table.shortInteger(FirstCut, "FirstCut", "fc", 2).min(1).softMax(10).keyable().tag("addAttribute36");
    table.shortInteger(SecondCut, "SecondCut", "sc", 2).min(1).softMax(10).keyable().tag("addAttribute37");
    table.shortInteger(ThirdCut, "ThirdCut", "tc", 2).min(1).softMax(10).keyable().tag("addAttribute38");
    table.shortInteger(MinRandomCut, "MinRandomCut", "mnc", 1).min(1).softMax(10).keyable().tag("addAttribute39");
    table.shortInteger(MaxRandomCut, "MaxRandomCut", "mxc", 5).min(1).softMax(10).keyable().tag("addAttribute40");
    // Declared without a default value, which is why `arrayCut` in the reader has to expect a null
    // data object.
    table.data(ArrayCut, "ArrayCut", "ac", MFnData::kIntArray).tag("addAttribute41");
    // The failure has always said "StickBaseFlag"; the attribute is and was "StickyBaseFlag".
    table.flag(StickyBaseFlag, "StickyBaseFlag", "sbf", false).tag("addAttribute40").errorName("StickBaseFlag");
}

void SweepAttributes::declareDebris(AttributeTable& table)
{
    // Must be a reference: the table stores the new attributes through it, and with a copy the
    // members of `DebrisLaunch` would stay null and its `read` would find nothing.
    DebrisLaunchAttributes& launch = DebrisLaunch;
    table.number(launch.Damping, "DebrisDamping", "dmp", 1).softRange(0, 1).keyable().tag("addAttribute34a");
    table.number(launch.InheritedRot, "DebrisInheritedRot", "dir", 1).softRange(0, 1).keyable().tag("addAttribute34b");
    table.number(launch.InheritedMot, "DebrisInheritedMot", "dim", 1).softRange(0, 1).keyable().tag("addAttribute34c");
    // Not part of `DebrisLaunch`: this choice and the next are the sweep's own enums, and the
    // reader fetches them itself.
    table.choice(DebrisTensileOption, "DebrisTensileOption", "dteo", 0, {"Deform", "Pressure"}).tag("addAttribute34c");
    table
        .choice(DebrisTrajectoryOption, "DebrisTrajectoryOption", "dtjo", 0,
                {"Deform Delta", "Deform Normal", "Pressure Delta", "Pressure Normal"})
        .tag("addAttribute34d")
        .errorClass("VoSeepNode");
    table.number(launch.RandTraj, "DebrisRandTraj", "dtj", 0).softRange(0, 1).keyable().tag("addAttribute37");
    table.number(launch.RandRot, "DebrisRandRot", "drt", 1).softRange(0, 5).keyable().tag("addAttribute37");
    table.number(launch.RandVel, "DebrisRandVel", "dvl", 0).softRange(0, 1).keyable().tag("addAttribute37a");
}

// `SecDebris` declares most of its attributes itself and is given the tags that this node uses.
// The amount and the inherited rotation are declared directly, in between, so the calls must keep
// their order for the node's list to stay the same.
void SweepAttributes::declareSecondaryDebris(AttributeTable& table)
{
    table.number(SecDebris.Amount, "SecDebrisAmt", "sda", 0).softRange(0, 100).keyable().tag("addAttributeSec1");
    SecDebris.declareCounts(table, "addAttributeSec2", "addAttributeSec2a");
    SecDebris.declareSize(table);
    SecDebris.declareScatter(table);
    SecDebris.declareDamping(table, 2, "addAttributeSec12");
    table.number(SecDebris.InheritedRot, "SecDebrisInheritedRot", "sdir", 1)
        .softRange(0, 1)
        .keyable()
        .tag("addAttributeSec13");
    SecDebris.declareInheritedMotion(table, "addAttributeSec14");
}

void SweepAttributes::declareFracture(AttributeTable& table)
{
    // This and the bake info carry the plug-in's own data types, so they are declared by type id
    // and not by one of Maya's built-in kinds.
    table.data(NewDebris, "NewDebris", "new", TypeIds::debrisData).notStorable().tag("addAttribute38");
    table.data(BakeInfo, "BakeInfo", "bake", TypeIds::bakeData).notStorable().tag("addAttribute38a");
    table.text(FractureFile, "FractureFile", "ffl")
        .tag("addAttribute41")
        .errorText("ERROR create VoSweepNode data attribute (FractureFile)"); // "create", as it always was
    table.number(CrackDepth, "CrackDepth", "ckd", 0.2).softRange(0, 1).tag("addAttribute46");
    table.number(CracksPerLength, "CracksPerLength", "cpl", 1).softRange(0, 10).tag("addAttribute47");
    table.flag(QuadFlag, "QuadFlag", "qdf", false).tag("addAttribute50");
    table.flag(RigidDebrisFlag, "RigidDebrisFlag", "rdf", true).tag("addAttribute51a");
    // A member of `SecDebris` that is declared here to stand next to the flag for the primary
    // debris.
    table.flag(SecDebris.RigidFlag, "RigidSecDebrisFlag", "rsdf", false).tag("addAttribute51b");
}

void SweepAttributes::declareRecoil(AttributeTable& table)
{
    // Scales the fader's value, so at the default of 0 a recoil adds no angle to the joints,
    // whatever the fader or the graph flag say.
    table.single(RecoilMagnitude, "RecoilMagnitude", "rmag", 0).softRange(0, 2).keyable().tag("addAttributeR1");
    // At 1 the rail swings once in about 24 frames, at 0.5 once in about 48.
    table.single(RecoilFrequency, "RecoilFrequency", "rfq", 1).softRange(0, 1).keyable().tag("addAttributeR2");
    table.time(RecoilFaderTimeSpan, "RecoilFaderTimeSpan", "rfts", 50)
        .softRange(1, 300)
        .keyable()
        .tag("addAttributeR3");
    // A Maya ramp is a compound array; the three short names belong to the position, value and
    // interpolation of its entries.
    table.ramp(RecoilFader, "RecoilFader", "rfd", {"rfp", "rfv", "rfin"})
        .tag("addAttributeR4")
        .child(0)
        .errorClass("VoSeepNode");
    table.single(RecoilFaderInputBias, "RecoilFaderInputBias", "rfib", 0)
        .softRange(-1, 1)
        .keyable()
        .tag("addAttributeR5");
    // When on, `RailBend` leaves out its sine and takes the fader's value times the magnitude as
    // the angle.
    table.flag(UseRecoilGraphFlag, "UseRecoilGraphFlag", "urgf", false).tag("addAttributeR6");
    // A message attribute holds no value; it only records which node is connected.
    table.message(RecoilGraph, "RecoilGraph", "rg").notStorable().tag("addAttributeR7");
}

void SweepAttributes::declareRigidBodies(AttributeTable& table)
{
    // Not readable, so it can take a connection but cannot be the source of one.
    table.matrix(DamageMatrix, "DamageMatrix", "dmx").notReadable().tag("addAttributeR7");
    // The settings reader does not fetch this: `buildSettings` is given the id by its caller.
    table.integer(RBID, "RBID", "rbid", 0).tag("addAttributeR0");
    RigidBody.declareSolverDelay(table, "addAttributeR00");
    RigidBody.declareMaterial(table);
    RigidBody.declareStandIn(table);
    table.flag(DebrisDelayFlag, "DebrisDelayFlag", "ddfg", false).keyable().tag("addAttributeW1");
    // The frame number is divided by this to find the frames in which pieces may break off, hence
    // the hard minimum of 1.
    table.integer(DebrisDelay, "DebrisDelay", "ddly", 5).min(1).softMax(10).keyable().tag("addAttributeW2");
}

/// Every evaluation steps the sweep, so the surfaces and the debris settings dirty nothing: time alone brings them in.
void SweepAttributes::declareDependencies(AttributeTable& table)
{
    // An output is recomputed only if something it depends on is listed in this function. A new
    // setting that is missing here shows no effect until the time changes.
    table.affects({InCurve, BendFlag, AngleOffset, Time}, {OutCurve, OutMesh, OutTranslation});
    table.affects({BendMagnitude}, {OutCurve});
    table.affects({NormalOffset}, {OutMesh, OutTranslation});
    table.affects({InProfile}, {OutMesh, BakeInfo});
    // Together with the first call, this lets a change of time dirty all five outputs named in
    // this function.
    table.affects({Time}, {NewDebris, BakeInfo});

    // These settings decide how the sweep is cut, cracked and capped, so they dirty the bake info
    // along with the mesh.
    table.affects({SubDividePath, CapOption, CapTopFlag, CapBottomFlag, CapInteriorFlag, QuadFlag, CrackDepth,
                   CracksPerLength, CutsOption, FirstCut, SecondCut, ThirdCut, MinRandomCut, MaxRandomCut},
                  {OutMesh, BakeInfo}, nullptr);
    // These dirty the mesh alone: after a change of `TexUOffset`, for example, the bake info stays
    // as it is until something else dirties it.
    table.affects({EvenTexUFlag, EvenTexVFlag, TexUOffset, TexVOffset, TexULength, TexVLength, TexUStep, TexVStep,
                   OvTexUStepFlag, OvTexVStepFlag, Seed, RotEndFlag, RotTopVertical, RotTopHorizontal, RotBtmVertical,
                   RotBtmHorizontal},
                  {OutMesh}, nullptr);
}
