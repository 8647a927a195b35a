/*
 * Declares the attributes of one topology layer, building each name and failure tag from the
 * layer's stems. A layer has a blend mode, a blend control and two sources, before and after, that
 * differ only in their stems and tags. Walls get a ramp and no image files; the other kinds get
 * files and no ramp. The reader makes the same distinction with `isWallKind`, so the two have to
 * agree.
 */
#include "slab/node/TopoAttributes.h"

#include "core/node/AttributeTable.h"
#include "slab/node/RockAttributes.h"
#include "slab/topology/TopoLayer.h"

namespace {

/// How the long names, the short names and the failure tags of a family of attributes begin.
struct Stems {
    MString name;
    MString brief;
    MString tag;
};

// The rows are picked by kind, so they have to stay in the order in which `PerTopoLayer` stores
// its kinds.
Stems stemsOf(FaceKind layer)
{
    const PerTopoLayer<Stems> stems{{{{"TopoUpper", "tu", "addAttributeTU"},
                                      {"TopoLower", "tl", "addAttributeTL"},
                                      {"TopoInner", "ti", "addAttributeTI"},
                                      {"TopoOuter", "to", "addAttributeTO"}}}};
    return stems[layer];
}

/// `tagEnds` has one character for each of the seven attributes.
void declareSource(AttributeTable& table, TopoAttributes::Source& source, const Stems& stems, const char* tagEnds,
                   bool hasFile)
{
    const MString& name = stems.name;
    const MString& brief = stems.brief;
    // Adds one character to the stem: for the upper layer's "before" source, index 3 of "1234555"
    // gives "addAttributeTU4". Walls skip index 1, and the other attributes keep their characters.
    const auto tag = [&](int index) { return stems.tag + MString(tagEnds + index, 1); };
    // The file comes last, so entries 0 to 2 mean the same with or without it.
    AttributeTable::Fields options{"No Topology", "Topo Map", "Topo Map (Animated)"};
    if (hasFile)
        options.push_back("Topo File");

    // The upper layer's "before" source gives "TopoUpperBeforeOption" and "tubp". Maya needs both
    // names to be unique on the node, so a new ending must not clash with the others.
    table.choice(source.Option, name + "Option", brief + "p", 0, options).tag(tag(0));
    if (hasFile)
        RockAttributes::declareFile(table, source.File, name + "File", brief + "f").tag(tag(1));
    RockAttributes::declareMap(table, source.Map, name + "Map", brief + "m").tag(tag(2));
    table.number(source.Scale, name + "Scale", brief + "s", 1).softRange(0, 2).keyable().tag(tag(3));
    table.number(source.Offset, name + "Offset", brief + "o", 0).softRange(-1, 1).keyable().tag(tag(4));
    // The hard minimum keeps a typed gamma above zero.
    table.number(source.Gamma, name + "Gamma", brief + "g", 1).min(1e-05).softMax(5).keyable().tag(tag(5));
    table.number(source.Threshold, name + "Threshold", brief + "t", 0.5).softRange(0, 1).tag(tag(6));
}

void declareRamp(AttributeTable& table, TopoAttributes& layer, const Stems& stems, bool hasPointsFlag)
{
    const auto& [name, brief, tag] = stems;
    // The three names in braces are those of the ramp's child attributes, which also count as
    // names on the node.
    table.ramp(layer.Ramp, name + "Ramp", brief + "rr", {brief + "rp", brief + "fv", brief + "in"}).tag(tag + "D");
    table.single(layer.RampInputBias, name + "RampInputBias", brief + "ib", 0)
        .softRange(-1, 1)
        .keyable()
        .tag(tag + "E")
        .errorClass("RockRamp");
    // Only the inner side asks for this flag; in the other layers the handle stays null.
    if (hasPointsFlag)
        table.flag(layer.RampPointsFlag, name + "RampPointsFlag", brief + "rf", false)
            .keyable()
            .tag(tag + "D")
            .errorName(name + "RampFlag");
    table.flag(layer.RampSampleFlag, name + "RampSampleFlag", brief + "rs", false).keyable().tag(tag + "G");
    table.single(layer.RampScale, name + "RampScale", brief + "rc", 1)
        .softRange(0, 1)
        .keyable()
        .tag(tag + "H")
        .errorClass("RockRamp");
}

} // namespace

void TopoAttributes::declare(AttributeTable& table, FaceKind layer)
{
    const Stems stems = stemsOf(layer);
    const auto& [name, brief, tag] = stems;
    const AttributeTable::Fields modes{"No Topology", "Topo Before Only", "Topo After Only", "Controlled Add",
                                       "Controlled Swap"};
    const AttributeTable::Fields controls{"Use Deform", "Use Pressure", "Use Cracks", "Use Secondary"};
    // The outer side's tag has a small "o" here, while its other tags use the stem's "TO".
    const MString modeTag = layer == FaceKind::OuterSide ? MString("addAttributeTo0") : tag + "0";

    table.choice(BlendMode, name + "BlendMode", brief + "bl", 0, modes).tag(modeTag);
    table.choice(BlendControl, name + "BlendControl", brief + "bc", 0, controls).tag(tag + "00");
    // The letters after the stem, "b" and "a", keep the short names of the two sources apart.
    declareSource(table, Before, {name + "Before", brief + "b", tag}, "1234555", !isWallKind(layer));
    declareSource(table, After, {name + "After", brief + "a", tag}, "6789ABC", !isWallKind(layer));
    if (isWallKind(layer))
        declareRamp(table, *this, stems, layer == FaceKind::InnerSide);
}
