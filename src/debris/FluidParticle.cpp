#include "debris/FluidParticle.h"

#include "core/node/ArrayElements.h"
#include "core/node/AttributeTable.h"
#include "core/node/Connections.h"
#include "core/node/Console.h"
#include "core/node/Inputs.h"
#include "core/node/Mel.h"
#include "core/node/Playback.h"

#include <maya/MFnArrayAttrsData.h>
#include <maya/MFnFluid.h>
#include <maya/MFnTransform.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MVectorArray.h>

#include <algorithm>
#include <cmath>

// clang-format off
MStatus FluidParticle::initialize()
{
    AttributeTable table("FluidParticle");
    // "RirezEvuz" and the space after "(ParticleData)" are in these failures as the node has always printed them.
    table.time(Time, "Time", "tim").notStorable().errorClass("RirezEvuz").tag("addAttribute1t");
    table.message(FluidShape, "FluidShape", "fs").tag("addAttribute1");
    table.data(ParticleData, "ParticleData", "pd", MFnData::kDynArrayAttrs).array().notReadable().errorText("ERROR creating FluidParticle data attribute (ParticleData) ").tag("addAttribute2");
    table.number(Density, "Density", "d", 1).softRange(0, 1).keyable().tag("addAttribute3");
    table.number(Heat, "Heat", "h", 1).softRange(0, 1).keyable().tag("addAttribute4");
    table.number(Fuel, "Fuel", "f", 1).softRange(0, 1).keyable().tag("addAttribute5");
    table.flag(FluidColorFlag, "FluidColorFlag", "fcf", false).keyable().tag("addAttribute6");
    table.double3(FluidColor, "FluidColor", "fc").softRange(0, 1).usedAsColor().errorName("Heat").tag("addAttribute7");
    table.affects({Time}, {Time}, "FluidParticle - attributeAffects");
    return table.status();
}
// clang-format on

MStatus FluidParticle::compute(const MPlug& plug, MDataBlock& block)
{
    const MObject shape = connectedNode(MPlug(thisMObject(), FluidShape));
    if (shape.isNull()) {
        block.setClean(plug);
        return MS::kSuccess;
    }
    const MTime time = Inputs(block).time(Time);
    block.outputValue(Time).set(time);

    // The fluid is looked up again at the film time 1.0, where the node has always read it and printed its resolution.
    // It is looked up too when the node holds none or another, so that it fills a fluid before that time or in a scene
    // that never reaches it, and at the animation start, where a scene starts over. The node keeps no simulation, only
    // this lookup, and is pulled whenever the fluid asks for its time, so the rebuild gate, which counts each
    // evaluation as one step, is not its rule.
    const bool isBound = m_fluid && m_fluid->shape == shape;
    if (!isBound || time == MTime(1.0, MTime::kFilm) || isAnimationStart(time))
        findFluid(shape);
    if (!m_fluid)
        return MS::kSuccess;

    const std::vector<MString> commands = voxelCommands(block);
    for (auto& [index, handle] : inputElements(block, ParticleData))
        if (isElementConnected(thisMObject(), ParticleData, index))
            writeParticles(handle.data(), commands);
    return MS::kSuccess;
}

void FluidParticle::findFluid(const MObject& shape)
{
    m_fluid.reset();
    if (!shape.hasFn(MFn::kFluid))
        return;
    auto& [bound, dimensions, resolution] = m_fluid.emplace(Fluid{});
    bound = shape;
    MFnFluid fluidFn(bound);
    fluidFn.getDimensions(dimensions.x, dimensions.y, dimensions.z);
    fluidFn.getResolution(resolution[0], resolution[1], resolution[2]);
    printMessage(resolution[0], " ", resolution[1], " ", resolution[2], "\n");
}

/// What is done to the voxel under each particle, up to the voxel's indices.
std::vector<MString> FluidParticle::voxelCommands(MDataBlock& block)
{
    const Inputs in(block);
    std::vector<MString> commands = {MString("setFluidAttr -at \"density\" -ad -fv ") + in.number(Density),
                                     MString("setFluidAttr -at \"temperature\"  -ad -fv ") + in.number(Heat),
                                     MString("setFluidAttr -at \"fuel\" -ad -fv ") + in.number(Fuel)};
    if (in.flag(FluidColorFlag)) {
        const MVector color = in.double3(FluidColor);
        commands.push_back(MString("setFluidAttr -at \"color\" -vectorValue ") + color.x + " " + color.y + " " +
                           color.z);
    }
    return commands;
}

void FluidParticle::writeParticles(const MObject& particleData, const std::vector<MString>& commands) const
{
    MObject data = particleData;
    MFnArrayAttrsData arrays(data);
    MFnArrayAttrsData::Type type = MFnArrayAttrsData::kInvalid;
    if (data.isNull() || !arrays.checkArrayExist("position", type))
        return;

    MObject shape = m_fluid->shape;
    const MFnFluid fluidFn(shape);
    // By its path, as a shape's name need not be unique.
    const MString name = melQuote(fluidFn.fullPathName());
    MObject transform = fluidFn.parent(0);
    const MTransformationMatrix placement = MFnTransform(transform).transformation();
    const MMatrix unturn = placement.asRotateMatrix().inverse();
    // A matrix's object space is turned with it, unlike that of the transform's function set.
    const MVector turnedCentre = placement.translation(MSpace::kObject);

    const MVectorArray positions = arrays.vectorArray("position");
    for (unsigned i = 0; i < positions.length(); ++i)
        if (const std::optional<MString> voxel = voxelFlags(positions[i] * unturn - turnedCentre))
            for (const MString& command : commands)
                MGlobal::executeCommand(command + *voxel + " " + name, false, false);
}

/// The flags that name the voxel at a position in the fluid's space; none outside the fluid.
std::optional<MString> FluidParticle::voxelFlags(const MVector& position) const
{
    const char* const flags[] = {" -xi ", " -yi ", " -zi "};
    MString text;
    for (unsigned axis = 0; axis < 3; ++axis) {
        const double share = position[axis] / m_fluid->dimensions[axis] + 0.5;
        const double voxels = m_fluid->resolution[axis];
        if (!(share >= 0 && share <= 1) || voxels == 0)
            return std::nullopt;
        text += flags[axis];
        text += std::min(std::floor(voxels * share), voxels - 1);
    }
    return text;
}
