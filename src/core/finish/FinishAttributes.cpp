/*
 * Declares the attributes for component output, sub-meshes and UV offsets, and tells Maya which
 * outputs depend on the component flags. Each declaring method fills the `MObject` members that
 * other code later uses to read and write the data block. `relateComponents` passes those members
 * on, so it has to run after `declareComponents` and after the node has created its output mesh.
 */
#include "core/finish/FinishAttributes.h"

#include "core/node/AttributeTable.h"

// clang-format off
void FinishAttributes::declareComponents(AttributeTable& table)
{
    // The index is the face kind that the flag selects, because `KindSet` turns flag k into bit k;
    // swapping two entries would select the wrong faces. Saved scenes refer to attributes by name,
    // so a renamed one would lose its stored values and connections.
    table.flag(CompFaceFlags[0], "CompUpperFaceFlag", "cuff", false).keyable().tag("addAttributeC3");
    table.flag(CompFaceFlags[1], "CompLowerFaceFlag", "clff", false).keyable().tag("addAttributeC4");
    table.flag(CompFaceFlags[2], "CompInnerSideFaceFlag", "cisf", false).keyable().tag("addAttributeC5");
    table.flag(CompFaceFlags[3], "CompOuterSideFaceFlag", "cosf", false).keyable().tag("addAttributeC6");
    // The border rows have entries for the upper and lower kinds only, in the same order as above.
    table.flag(CompBorderFaceFlags[0], "CompUpperBorderFaceFlag", "cubf", false).keyable().tag("addAttributeC7");
    table.flag(CompBorderFaceFlags[1], "CompLowerBorderFaceFlag", "clbf", false).keyable().tag("addAttributeC8");
    table.flag(CompBorderEdgeFlags[0], "CompUpperBorderEdgeFlag", "cube", false).keyable().tag("addAttributeC9");
    table.flag(CompBorderEdgeFlags[1], "CompLowerBorderEdgeFlag", "clbe", false).keyable().tag("addAttributeCA");
    table.flag(OutputComponentsFlag, "OutputComponentsFlag", "ocf", false).keyable().tag("addAttributeCB");
    table.data(OutEdgeComponent, "OutEdgeComponent", "oec", MFnData::kComponentList).output().tag("addAttributeC1");
    table.data(OutFaceComponent, "OutFaceComponent", "ofc", MFnData::kComponentList).output().tag("addAttributeC2");
}

void FinishAttributes::declareSubMeshes(AttributeTable& table)
{
    // An array that uses a builder can gain elements while the node computes, which suits a number
    // of meshes not known beforehand.
    table.data(OutSubMesh, "OutSubMesh", "osm", MFnData::kMesh).array().usesBuilder().output().tag("addAttributeOSM");
    table.data(RefSubMesh, "RefSubMesh", "rsm", MFnData::kMesh).array().usesBuilder().output().tag("addAttributeRSM");
    // On by default, unlike the component flags.
    table.flag(SubMeshFlag, "SubMeshFlag", "smf", true).tag("addAttributeSMF");
}

void FinishAttributes::declareUVOffsets(AttributeTable& table)
{
    // U and V share an index, so each pair belongs to one kind of face. A soft range limits only
    // the slider: larger or negative values can still be typed in.
    table.single(SubOffsetU[0], "SubFrontOffsetU", "sfou", 0).softRange(0, 5).keyable().tag("addAttributeSFU");
    table.single(SubOffsetV[0], "SubFrontOffsetV", "sfov", 0).softRange(0, 5).keyable().tag("addAttributeSFV");
    table.single(SubOffsetU[1], "SubBackOffsetU", "sbou", 0).softRange(0, 5).keyable().tag("addAttributeSBU");
    table.single(SubOffsetV[1], "SubBackOffsetV", "sbov", 0).softRange(0, 5).keyable().tag("addAttributeSBV");
    table.single(SubOffsetU[2], "SubInSideOffsetU", "sisu", 0).softRange(0, 5).keyable().tag("addAttributeSISU");
    table.single(SubOffsetV[2], "SubInSideOffsetV", "sisv", 0).softRange(0, 5).keyable().tag("addAttributeSISV");
    table.single(SubOffsetU[3], "SubOutSideOffsetU", "sosu", 0).softRange(0, 5).keyable().tag("addAttributeSOSU");
    table.single(SubOffsetV[3], "SubOutSideOffsetV", "sosv", 0).softRange(0, 5).keyable().tag("addAttributeSOSV");
}
// clang-format on

void FinishAttributes::relateComponents(AttributeTable& table, const MObject& outMesh, const char* failureText) const
{
    // This flag gates both lists, so it dirties both; the rows below dirty only the list they take
    // part in, and all of them dirty the mesh.
    table.affects({OutputComponentsFlag}, {outMesh, OutFaceComponent, OutEdgeComponent}, failureText);
    table.affects({CompFaceFlags.begin(), CompFaceFlags.end()}, {outMesh, OutFaceComponent}, failureText);
    table.affects({CompBorderFaceFlags[0], CompBorderFaceFlags[1]}, {outMesh, OutFaceComponent}, failureText);
    // Edges are selected by these two flags alone, so the face list is left out here.
    table.affects({CompBorderEdgeFlags[0], CompBorderEdgeFlags[1]}, {outMesh, OutEdgeComponent}, failureText);
}
