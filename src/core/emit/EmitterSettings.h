#pragma once

#include "core/emit/EmitterNode.h"

#include <maya/MDataBlock.h>
#include <maya/MFloatVector.h>
#include <maya/MObject.h>
#include <maya/MVector.h>

/// The attributes that every Maya emitter has, for one step of one particle shape.
struct EmitterSettings {
    static EmitterSettings read(const MObject& emitter, const EmitterAttributes& inherited, MDataBlock& block);

    double speed = 0;
    double speedRandom = 0;
    MVector direction;
    double normalSpeed = 0;
    double tangentSpeed = 0;
    double minDistance = 0; ///< from the face
    double maxDistance = 0;

    bool enableTextureRate = false;
    bool emitFromDark = false;
    MFloatVector textureRate;
    bool inheritColor = false;
    bool inheritOpacity = false;
    bool useLuminance = false;
    bool invertOpacity = false;
    MFloatVector particleColor;

    // The particle shape's own.
    double inheritFactor = 0;
    double seconds = 0; ///< the length of the step
};
