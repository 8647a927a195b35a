/*
 * Declares the five grid values as children of a compound and moves a `SampleGrid` in and out of
 * its data handle.
 */
#include "explosive/SampleGridAttributes.h"

#include "core/node/AttributeTable.h"

void SampleGridAttributes::declareGrid(AttributeTable& table, const MString& prefix,
                                       const std::array<MString, 5>& shortNames)
{
    table.integer(sizeU, prefix + "SampleSizeU", shortNames[0], 100).hidden();
    table.integer(sizeV, prefix + "SampleSizeV", shortNames[1], 100).hidden();
    table.single(stepU, prefix + "SampleStepU", shortNames[2], 0).hidden();
    table.single(stepV, prefix + "SampleStepV", shortNames[3], 0).hidden();
    table.number(max, prefix + "SampleMax", shortNames[4], 0).hidden();
}

SampleGrid SampleGridAttributes::read(MDataHandle compound) const
{
    // The values go in by position, so this list has to follow the order of the fields in
    // `SampleGrid`.
    return {compound.child(sizeU).asInt(), compound.child(sizeV).asInt(), compound.child(stepU).asFloat(),
            compound.child(stepV).asFloat(), compound.child(max).asDouble()};
}

void SampleGridAttributes::write(MDataHandle compound, const SampleGrid& grid) const
{
    // `samples` is left to the caller, because its type differs from node to node.
    compound.child(sizeU).set(grid.sizeU);
    compound.child(sizeV).set(grid.sizeV);
    compound.child(stepU).set(grid.stepU);
    compound.child(stepV).set(grid.stepV);
    compound.child(max).set(grid.max);
}
