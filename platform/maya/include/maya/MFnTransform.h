#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MTypes.h>

class MFnTransform : public MFnDagNode {
public:
    MFnTransform() = default;
    MFnTransform(MObject& object, MStatus* status = nullptr) { bind(object, status); }
    MFn::Type type() const override { return MFn::kTransform; }
    MFnTransform(const MDagPath& path, MStatus* status = nullptr);

    /// Gives the local matrix; its translation includes what the pivot adds.
    MTransformationMatrix transformation(MStatus* status = nullptr) const;

    MVector translation(MSpace::Space space, MStatus* status = nullptr) const;
    MVector getTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus getRotation(MEulerRotation& rotation) const;
    MStatus getScale(double scale[3]) const;
    MPoint rotatePivot(MSpace::Space space, MStatus* status = nullptr) const;
};
