/*
 * Declares the secondary debris attributes in small groups and gathers their values into one
 * settings struct. A node calls the groups while it initialises, adds the attributes that it
 * declares itself, and can then call `read` as it computes. The members filled by the first step
 * are the keys by which the second looks values up.
 */
#include "core/secondary/SecondaryDebrisSettings.h"

#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"

void SecondaryDebrisAttributes::declareFlag(AttributeTable& table)
{
    // Long and short names are what scenes and scripts refer to, so they stay fixed here and in
    // the groups below.
    table.flag(SecondaryFlag, "SecondaryFlag", "sfg", false).keyable().tag("addAttribute9e");
}

void SecondaryDebrisAttributes::declareCounts(AttributeTable& table, const MString& tensileTag, const MString& snapTag)
{
    // A soft range only sets the slider's ends; an artist can still type a value beyond them, so
    // code that uses the settings cannot count on 0 to 1.
    table.number(Tensile, "SecDebrisTensile", "sdt", 0.1).softRange(0, 1).keyable().tag(tensileTag);
    table.integer(SnapAmount, "SecDebrisSnapAmt", "samt", 0).softRange(0, 100).keyable().tag(snapTag);
}

void SecondaryDebrisAttributes::declareSize(AttributeTable& table)
{
    // Nothing here keeps the minimum below the maximum; each is an attribute of its own.
    table.number(ScaleMin, "SecDebrisScaleMin", "smin", 0.02).softRange(0.001, 1).keyable().tag("addAttributeSec3");
    table.number(ScaleMax, "SecDebrisScaleMax", "smax", 0.1).softRange(0.001, 1).keyable().tag("addAttributeSec4");
}

void SecondaryDebrisAttributes::declareScatter(AttributeTable& table)
{
    // The defaults for place and shape, 0.5, 2 and 0.4, repeat those of `SecondaryDebrisSettings`,
    // as does the 2 of `RandRot`. Changing one side alone would make a fresh node differ from
    // default settings.
    table.number(RandPos, "SecDebrisRandPos", "spos", 0.5).softRange(0, 1).keyable().tag("addAttributeSec5");
    table.number(Length, "SecDebrisLength", "slen", 2).softRange(0, 5).keyable().tag("addAttributeSec6");
    table.number(Width, "SecDebrisWidth", "swid", 0.4).softRange(0, 5).keyable().tag("addAttributeSec7");
    table.number(RandTraj, "SecDebrisRandTraj", "sdtj", 0).softRange(0, 1).keyable().tag("addAttributeSec8");
    table.number(RandRot, "SecDebrisRandRot", "sdrt", 2).softRange(0, 10).keyable().tag("addAttributeSec9");
    table.number(RandVel, "SecDebrisRandVel", "sdvl", 0).softRange(0, 2).keyable().tag("addAttributeSec10");
    table.double3(Direction, "SecDebrisDirection", "scdd").keyable().tag("addAttributeSec11");
}

void SecondaryDebrisAttributes::declareDamping(AttributeTable& table, double softMax, const MString& tag)
{
    // The slider's upper end comes from the node, while its lower end stays just above 0.
    table.number(Damping, "SecDebrisDamping", "sdd", 1).softRange(0.001, softMax).keyable().tag(tag);
}

void SecondaryDebrisAttributes::declareInheritedMotion(AttributeTable& table, const MString& tag)
{
    table.number(InheritedMot, "SecDebrisInheritedMot", "sdim", 1).softRange(0, 1).keyable().tag(tag);
}

SecondaryDebrisSettings SecondaryDebrisAttributes::read(const Inputs& in) const
{
    // Designated initialisers must follow the order of the struct's fields, so a field that moves
    // there has to move here too. `Amount` and `RigidFlag` are read without a null check, so both
    // must have been declared by the node. The tensile distance, length and width are read as
    // distances, the scales as plain numbers.
    SecondaryDebrisSettings settings{.fromSecondaryLayer = in.flag(SecondaryFlag),
                                     .tensile = in.distance(Tensile),
                                     .amount = in.number(Amount),
                                     .snapAmount = in.integer(SnapAmount),
                                     .length = in.distance(Length),
                                     .width = in.distance(Width),
                                     .scaleMin = in.number(ScaleMin),
                                     .scaleMax = in.number(ScaleMax),
                                     .randomPosition = in.number(RandPos),
                                     .direction = in.double3(Direction),
                                     .launch = {.damping = in.number(Damping),
                                                .inheritedMotion = in.number(InheritedMot),
                                                .randomTrajectory = in.number(RandTraj),
                                                .randomVelocity = in.number(RandVel),
                                                .randomRotation = in.number(RandRot)},
                                     .rigid = in.flag(RigidFlag)};
    // These three may be null. The initialiser above leaves their fields out, so without the
    // attribute `crackAmount` stays 0.
    if (!CrackAmount.isNull())
        settings.crackAmount = in.integer(CrackAmount);
    if (!NormPosFlag.isNull())
        settings.placeAlongNormal = in.flag(NormPosFlag);
    // Left out, this keeps the default of `DebrisLaunchSettings` itself.
    if (!InheritedRot.isNull())
        settings.launch.inheritedRotation = in.number(InheritedRot);
    return settings;
}
