/*
 * Declares the attributes that the damage nodes have in common and tells Maya which outputs depend
 * on which inputs. A node calls the declaring methods first, with its own attributes in between,
 * and `relate` last, because Maya accepts a dependency only between attributes that have already
 * been added.
 */
#include "damage/DamageAttributes.h"

#include "core/node/AttributeTable.h"
#include "core/node/TypeIds.h"

// clang-format off
void DamageAttributes::declareMesh(AttributeTable& table)
{
    // The default is index 1, "On"; `DamageEmit` takes any value but 0 as active.
    table.choice(ActiveFlag, "ActiveFlag", "af", 1, {"Off", "On"}).tag("addAttribute1");
    table.data(OutMesh, "OutMesh", "om", MFnData::kMesh).output().tag("addAttribute2");
    table.data(RefMesh, "RefMesh", "rm", MFnData::kMesh).output().tag("addAttribute2a");
    // Not written to the scene file: the mesh is expected to arrive through a connection.
    table.data(InMesh, "InMesh", "imsh", MFnData::kMesh).notStorable().tag("addAttribute3");
    table.double3(OutTranslation, "OutTranslation", "otr").output().tag("addAttribute4");
    table.double3(InTranslation, "InTranslation", "itr").notStorable().tag("addAttribute5");
    table.data(BakeInfo, "BakeInfo", "bake", TypeIds::bakeData).input().hidden().tag("addAttribute7");
    table.data(RecordInfo, "RecordInfo", "rinf", TypeIds::recordData).input().hidden().tag("addAttribute8");
    table.time(PlayBackStart, "PlayBackStart", "pbs", 1).softRange(1, 300).keyable().tag("addAttribute9");
    table.flag(BorderFlag, "BorderFlag", "bf", true).keyable().tag("addAttributeB");
    table.number(TimeStretch, "TimeStretch", "stch", 1).softRange(0, 2).keyable().tag("addAttributeC");
    // An array, with one group id in each element.
    table.integer(PolyGrpId, "PolyGrpId", "pgi", 0).array().tag("addAttributeF");
    // Other nodes can drive the matrix but cannot take it from here as the source of a connection.
    table.matrix(DamageMatrix, "DamageMatrix", "dmx").notReadable().tag("addAttributeG");
    declareComponents(table);
}
// clang-format on

void DamageAttributes::declareTiming(AttributeTable& table)
{
    declareShutter(table, "addAttribute25", "addAttribute24");
    table.integer(RecordIndex, "RecordIndex", "rin", 0).input().hidden().tag("addAttribute13");
}

void DamageAttributes::relate(AttributeTable& table, const MObject& time, const char* failureText) const
{
    // Without these pairs Maya would not mark an output dirty when an input changes, and would go
    // on showing the old mesh. The time is passed in because it belongs to the node: `DamageEmit`
    // gives its `mCurrentTime`.
    table.affects({time, InMesh, RecordInfo, RecordIndex, ActiveFlag}, {OutMesh, RefMesh, OutSubMesh, RefSubMesh},
                  failureText);
    // The components depend on less than the meshes do: a change of record or of `ActiveFlag`
    // alone does not dirty them.
    table.affects({time, InMesh}, {OutEdgeComponent, OutFaceComponent}, failureText);
    table.affects({time, InTranslation}, {OutTranslation}, failureText);
    table.affects({PolyGrpId}, {OutMesh}, failureText);
    relateComponents(table, OutMesh, failureText);
}
