#pragma once

#include "explosive/DeformSampler.h"

#include <maya/MDataHandle.h>
#include <maya/MObject.h>

#include <array>
#include <vector>

class AttributeTable;

/// A compound that carries a `SampleGrid` and, as its last child, whatever stands for the samples. It stands for the
/// compound itself.
struct SampleGridAttributes : MObject {
    /// Declares the grid's five children, named `prefix` + "SampleSizeU" and so on.
    void declareGrid(AttributeTable& table, const MString& prefix, const std::array<MString, 5>& shortNames);
    std::vector<MObject> children() const { return {sizeU, sizeV, stepU, stepV, max, samples}; }

    SampleGrid read(MDataHandle compound) const;
    void write(MDataHandle compound, const SampleGrid& grid) const;

    MObject sizeU;
    MObject sizeV;
    MObject stepU;
    MObject stepV;
    MObject max;
    MObject samples;
};
