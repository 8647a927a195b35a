/*
 * Lets scripts write and read the voxels of a fluid. Both commands find the fluid, turn the index
 * flags into a box and visit its voxels in one fixed order; writing changes each value in place,
 * and reading gathers them into a flat list. Only reading pulls the fluid's time first.
 */
#include "dynamics/Fluid.h"
#include "dynamics/ShapeNamed.h"
#include "mel/Command.h"
#include "mel/Objects.h"

#include <span>

namespace host {
namespace {

using mel::Arguments;
using mel::fail;

Fluid& fluidGiven(const Arguments& arguments)
{
    // Only the first target is used.
    return *shapeNamed(mel::targetNames(arguments).front(), MFn::kFluid, "fluid").as<Fluid>();
}

// The span points into the voxel, so writing through it changes the fluid. Color gives three
// values and the other grids one.
std::span<float> valuesOf(Fluid::Voxel& voxel, const std::string& grid)
{
    if (grid == "density")
        return {&voxel.density, 1};
    if (grid == "temperature")
        return {&voxel.temperature, 1};
    if (grid == "fuel")
        return {&voxel.fuel, 1};
    if (grid == "color")
        return voxel.color;
    fail("-attribute must be density, temperature, fuel or color.");
}

/// The first and the last index on each axis, both included.
struct VoxelBox {
    Fluid::Index first = {};
    Fluid::Index last = {};
};

/// The voxels that the index flags pick; an axis without one is taken whole.
VoxelBox voxelsPicked(const Arguments& arguments, const Fluid::Index& sides)
{
    constexpr const char* IndexFlags[] = {"xIndex", "yIndex", "zIndex"};
    VoxelBox box;
    for (std::size_t axis = 0; axis < sides.size(); ++axis) {
        box.first[axis] = arguments.integer(IndexFlags[axis], 0);
        // With a flag, first and last are the same index, so the check below covers both ends. On
        // a 10 x 10 x 10 fluid, `-xi 3` alone picks x = 3 with y and z from 0 to 9, which is 100
        // voxels.
        box.last[axis] = arguments.integer(IndexFlags[axis], sides[axis] - 1);
        if (box.first[axis] < 0 || box.last[axis] >= sides[axis])
            fail("The voxel lies outside the fluid.");
    }
    return box;
}

/// Visits the values of the picked voxels, with x running fastest.
template <class Visitor>
void visitValues(Fluid& fluid, const Arguments& arguments, Visitor visit)
{
    const Fluid::Index sides = fluid.resolution();
    const auto [first, last] = voxelsPicked(arguments, sides);
    const std::string grid = arguments.text("attribute");
    std::vector<Fluid::Voxel>& voxels = fluid.voxels();
    for (int z = first[2]; z <= last[2]; ++z)
        for (int y = first[1]; y <= last[1]; ++y)
            for (int x = first[0]; x <= last[0]; ++x)
                visit(valuesOf(voxels[(z * sides[1] + y) * sides[0] + x], grid));
}

// Runs while the fluid is pulling its time, and so must not pull that itself.
mel::Value runSetFluidAttr(const Arguments& arguments)
{
    const bool isColor = arguments.text("attribute") == "color";
    // The grid decides which value flag counts; the other one is ignored if given.
    const mel::FlagUse* given = arguments.find(isColor ? "vectorValue" : "floatValue");
    if (!given)
        fail(isColor ? "-vectorValue is needed." : "-floatValue is needed.");

    const bool adds = arguments.has("addValue");
    visitValues(fluidGiven(arguments), arguments, [&](std::span<float> values) {
        // The index runs over the three components for color and is just 0 otherwise. Adding 0.25
        // to a density of 0.5 stores 0.75.
        for (std::size_t index = 0; index < values.size(); ++index)
            values[index] = static_cast<float>(given->number(index) + (adds ? values[index] : 0));
    });
    return {};
}

mel::Value runGetFluidAttr(const Arguments& arguments)
{
    Fluid& fluid = fluidGiven(arguments);
    // Must precede the visit, as nodes evaluated by it may still write voxels.
    fluid.pullTime();
    mel::Floats result;
    // Color comes out as three numbers per voxel, so a whole 10 x 10 x 10 grid yields 3000.
    visitValues(fluid, arguments,
                [&](std::span<float> values) { result.insert(result.end(), values.begin(), values.end()); });
    return result;
}

std::vector<mel::Flag> voxelFlagsAnd(std::vector<mel::Flag> flags)
{
    flags.insert(flags.end(),
                 {{"at", "attribute", "s"}, {"xi", "xIndex", "i"}, {"yi", "yIndex", "i"}, {"zi", "zIndex", "i"}});
    return flags;
}

const mel::Command
    setFluidAttr("setFluidAttr",
                 voxelFlagsAnd({{"ad", "addValue"}, {"fv", "floatValue", "f"}, {"vv", "vectorValue", "fff"}}),
                 runSetFluidAttr);
const mel::Command getFluidAttr("getFluidAttr", voxelFlagsAnd({}), runGetFluidAttr);

} // namespace
} // namespace host
