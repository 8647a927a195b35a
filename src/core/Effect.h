#pragma once

#include "core/geometry/SurfaceLayers.h"

#include <maya/MDoubleArray.h>
#include <maya/MIntArray.h>
#include <maya/MStatus.h>
#include <maya/MTime.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MVector.h>

/// The base of the simulation object that a node keeps for life. The node hands it surfaces and settings, sets it up at
/// every rebuild and steps it in every evaluation that computes, the one that rebuilds included.
class Effect {
public:
    virtual ~Effect() = default;

    virtual MStatus setup() { return MStatus::kSuccess; }
    virtual MStatus step(MTime) { return MStatus::kSuccess; }

    /// Sorts the elements from `lo` to `hi`, both included, ascending.
    static void sortInts(MIntArray& values, int lo, int hi);

    /// Sorts the keys from `lo` to `hi`, both included; each companion follows its key.
    static void sortByValue(bool ascending, MDoubleArray& keys, MIntArray& companions, int lo, int hi);

    /// How far the first target moved in the last step, in world space.
    MVector travel() const
    {
        return currentTransform.translation(MSpace::kWorld) - previousTransform.translation(MSpace::kWorld);
    }
    /// How far its XYZ Euler angles changed in the last step.
    MVector turn() const
    {
        return currentTransform.eulerRotation().asVector() - previousTransform.eulerRotation().asVector();
    }

    MStatus status;
    MTime time = MTime(0.0, MTime::uiUnit());
    SurfaceLayers surfaces; ///< borrowed from the node, which hands them in before every `setup` and `step`
    MTransformationMatrix currentTransform;  ///< Of the first target, on this frame.
    MTransformationMatrix previousTransform; ///< The same, one step earlier.
};
