/*
 * Builds the attribute interface of the node: names, defaults, slider ranges and the dependencies
 * that drive recomputation. Four functions add attributes to one shared table, which fills the
 * static handles of the class. Only then does `initialize` link the inputs to `Clip`, as a
 * dependency needs both of its ends to exist. The calls on the table hand back no result that is
 * checked here, so its status at the end is the only answer Maya gets.
 */
#include "explosive/VoExplosiveNode.h"

#include "core/node/AttributeTable.h"

MStatus VoExplosiveNode::initialize()
{
    AttributeTable table("VoExplosiveNode");
    declareSwitches(table);
    declareWave(table);
    declareTremors(table);
    declareShots(table);

    const char* const failure = "VoExplosiveNode: attributeAffects"; // a colon where other nodes have a dash
    // Maya marks `Clip` dirty only for inputs declared to affect it. An input left out of these
    // lists could change while `Clip` kept its old value, so each attribute declared below, `Clip`
    // aside, appears in one of them.
    table.affects({BlockFlag, ShockWaveFlag, ShockOriginFlag, BendOption, PushFlag, Magnitude, Velocity, Size}, {Clip},
                  failure);
    table.affects({DevudGeometry, DevudVectors, DevudMatrix, OriginMatrix, Start, RoundsPerMinute, ShotOption}, {Clip},
                  failure);
    table.affects({UseVertFlag, UseOriginFlag, Origin, Center, DeformFlag, PressureFlag, CracksFlag, SecondaryFlag},
                  {Clip}, failure);
    table.affects({DevudWave, DevudWaveLength, DevudWaveInputBias, UseDevudWaveGraphFlag, DevudWaveGraph}, {Clip},
                  failure);
    table.affects({DevudEnvelope, DevudEnvelopeInputBias}, {Clip}, failure);
    table.affects({NoiseFader, NoiseMagnitude, NoiseFrequency, NoiseFaderTimeSpan, NoiseFaderInputBias}, {Clip},
                  failure);
    table.affects({SineFader, SineMagnitude, SineFrequency, SineFaderTimeSpan, SineFaderInputBias}, {Clip}, failure);
    // With a failure status Maya does not register the node type.
    return table.status();
}

// clang-format off
void VoExplosiveNode::declareSwitches(AttributeTable& table)
{
    // The labels carry no numbers of their own, so their order counts: the default 0 is "No Bend"
    // and 2 is "Bend Negative U". Scenes save the number, so a new label belongs at the end.
    const AttributeTable::Fields bends = {"No Bend", "Bend Positive U", "Bend Negative U", "Bend Positive V", "Bend Negative V"};
    // Scene files and scripts find attributes by the long or short name, so changing either breaks
    // them. A tag does not identify an attribute by itself: "addAttribute4" serves `BendOption`,
    // `PushFlag` and `Start`.
    table.flag(BlockFlag, "BlockFlag", "bkf", false).errorName("blockFlag").tag("addAttribute1n");
    table.flag(ShockWaveFlag, "ShockWaveFlag", "swf", true).tag("addAttribute2");
    table.flag(ShockOriginFlag, "ShockOriginFlag", "sof", false).tag("addAttribute3");
    // The failure has always named the class "VoExplosive" and the attribute with a space; keep both.
    table.choice(BendOption, "BendOption", "bop", 0, bends).errorClass("VoExplosive").errorName("Bend Option").tag("addAttribute4");
    table.flag(PushFlag, "PushFlag", "psf", false).tag("addAttribute4");
    table.flag(DeformFlag, "DeformFlag", "dfg", true).errorName("TargetFlag").tag("addAttribute5");
    table.flag(PressureFlag, "PressureFlag", "pfg", false).errorName("pressureFlag").tag("addAttribute6");
    table.flag(SecondaryFlag, "SecondaryFlag", "sfg", false).errorName("secondaryFlag").tag("addAttribute7");
    table.flag(CracksFlag, "CracksFlag", "cfg", false).errorName("cracksFlag").tag("addAttribute8");
}

void VoExplosiveNode::declareWave(AttributeTable& table)
{
    // The names in braces belong to the ramp's children. They share one namespace with the node's
    // other short names and must differ from all of them.
    table.ramp(DevudWave, "DevudWave", "bs", {"bsp", "bsfv", "bsin"}).tag("addAttribute9").child(2).errorClass("VoExplosive");
    // A soft range limits only the slider. A typed or connected value may lie outside it, so code
    // that reads the bias cannot count on -1 to 1.
    table.single(DevudWaveInputBias, "DevudWaveInputBias", "bsib", 0).softRange(-1, 1).keyable().tag("addAttributeD");
    table.flag(UseDevudWaveGraphFlag, "UseDevudWaveGraphFlag", "ubsg", false).errorName("UseDevudWaveGraph").tag("addAttributeE");
    // A message attribute carries no value, only a connection; whoever reads it has to follow the
    // plug to the node at the other end.
    table.message(DevudWaveGraph, "DevudWaveGraph", "bsg").notStorable().tag("addAttributeF");
    // The slider starts at 1, but 0 can still be typed in, which matters to any code that divides
    // by the length.
    table.number(DevudWaveLength, "DevudWaveLength", "bswl", 50).softRange(1, 300).keyable().tag("addAttributeF");
    table.ramp(DevudEnvelope, "DevudEnvelope", "be", {"bep", "befv", "bein"}).tag("addAttributeH").child(2).errorClass("VoExplosive");
    table.single(DevudEnvelopeInputBias, "DevudEnvelopeInputBias", "beib", 0).softRange(-1, 1).keyable().tag("addAttributeL");
    table.number(Magnitude, "Magnitude", "mag", 100).softRange(0, 150).keyable().tag("addAttribute1");
    table.number(Velocity, "Velocity", "vel", 30).softRange(0, 100).keyable().tag("addAttribute2");
    table.number(Size, "Size", "siz", 100).softRange(0, 150).keyable().tag("addAttribute3");
    table.time(Start, "Start", "str", 1).softRange(0, 100).keyable().tag("addAttribute4");
}

// Noise and sine have the same five settings with equal defaults and ranges, except that the
// magnitude slider ends at 2 for noise and at 5 for sine.
void VoExplosiveNode::declareTremors(AttributeTable& table)
{
    table.single(NoiseMagnitude, "NoiseMagnitude", "nmag", 0).softRange(0, 2).keyable();
    table.single(NoiseFrequency, "NoiseFrequency", "nfq", 1).softRange(0, 10).keyable().errorText("create attribute");
    table.number(NoiseFaderTimeSpan, "NoiseFaderTimeSpan", "nfts", 10).softRange(1, 60).keyable();
    table.ramp(NoiseFader, "NoiseFader", "nfd", {"nfp", "nfv", "nfin"});
    table.single(NoiseFaderInputBias, "NoiseFaderInputBias", "nfib", 0).softRange(-1, 1).keyable();
    table.single(SineMagnitude, "SineMagnitude", "smag", 0).softRange(0, 5).keyable();
    table.single(SineFrequency, "SineFrequency", "sfq", 1).softRange(0, 10).keyable();
    table.number(SineFaderTimeSpan, "SineFaderTimeSpan", "sfts", 10).softRange(1, 60).keyable();
    table.ramp(SineFader, "SineFader", "sfd", {"sfp", "sfv", "sfin"});
    table.single(SineFaderInputBias, "SineFaderInputBias", "sfib", 0).softRange(-1, 1).keyable();
}

void VoExplosiveNode::declareShots(AttributeTable& table)
{
    // Zero is the default, so a reader must deal with it before turning the rate into an interval:
    // 600 rounds give 60 / 600 = 0.1 seconds, 0 gives none.
    table.integer(RoundsPerMinute, "RoundsPerMinute", "rpm", 0).softRange(0, 1000).keyable();
    table.choice(ShotOption, "ShotOption", "sop", 0, {"Additive", "Maximum"});
    table.flag(UseVertFlag, "UseVertFlag", "uvf", false).keyable();
    table.flag(UseOriginFlag, "UseOriginFlag", "uof", false).keyable();
    table.double3(Origin, "Origin", "org").keyable();
    table.double3(Center, "Center", "ctr").keyable();
    // The plug-in has to register this data type before the node, or Maya cannot create the
    // attribute.
    table.data(Clip, "Clip", "clp", TypeIds::explosiveData);
    table.generic(DevudGeometry, "DevudGeometry", "geo", {MFnData::kNurbsSurface, MFnData::kMesh, MFnData::kNurbsCurve}).input();
    table.data(DevudVectors, "DevudVectors", "vecs", MFnData::kVectorArray).input();
    table.matrix(DevudMatrix, "DevudMatrix", "mtx").input();
    table.matrix(OriginMatrix, "OriginMatrix", "omx").input();
}
// clang-format on
