#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MStatus.h>

/// The size of a fluid shape's voxel grid, which is centred on the shape's origin.
class MFnFluid : public MFnDagNode {
public:
    MFnFluid();
    MFnFluid(MObject& object, MStatus* status = nullptr);
    MFnFluid(const MDagPath& path, MStatus* status = nullptr);

    MFn::Type type() const override;

    MStatus getDimensions(double& x, double& y, double& z) const;
    MStatus getResolution(unsigned int& x, unsigned int& y, unsigned int& z) const;
};
