#pragma once

#include "core/finish/MeshFinish.h"
#include "record/PlaybackClock.h"

/// The attributes of a damaged mesh, of which DamageEmit and DamageObject each have a set.
struct DamageAttributes : FinishAttributes, PlaybackAttributes {
    /// From `ActiveFlag` to the components; the two nodes put their own between the rest.
    void declareMesh(AttributeTable& table);
    void declareTiming(AttributeTable& table);
    void relate(AttributeTable& table, const MObject& time, const char* failureText) const;

    MObject ActiveFlag, BorderFlag, InMesh, BakeInfo, DamageMatrix, InTranslation;
    MObject OutMesh, RefMesh, OutTranslation;
    MObject RecordInfo, RecordIndex;
    MObject OutFaceType; ///< DamageObject's alone, like `OutFaceArray`, `ControlNormalsFlag` and the UV offsets
};
