/*
 * Sends the deformation samples on `Input` through the ramp `Map` and puts the result on `Output`,
 * with the grid that describes them. `compute` first sees to it that the ramp has a key, then
 * either remaps the connected input or publishes an empty grid. Both ways end in `publish`, so the
 * output is replaced as a whole and no samples of an earlier input stay behind.
 */
#include "explosive/VoDeformDataModifier.h"

#include "core/math/RampCurve.h"
#include "core/node/AttributeTable.h"
#include "core/node/Console.h"
#include "core/node/Inputs.h"

#include <maya/MFnDoubleArrayData.h>
#include <maya/MPlug.h>

MStatus VoDeformDataModifier::initialize()
{
    AttributeTable table("VoDeformDataModifier");
    table.ramp(Map, "Map", "m", {"mp", "mfv", "min"}).tag("addAttribute2");
    table.single(MapInputBias, "MapInputBias", "mib", 0).softRange(-1, 1).keyable().tag("addAttribute2");

    Output.declareGrid(table, "Out", {"ossu", "ossv", "ostu", "ostv", "omax"});
    table.data(Output.samples, "OutSampleData", "odat", MFnData::kDoubleArray);
    // `children` copies the attribute objects as they are now, so the grid and the samples have to
    // be declared before their compound.
    table.compound(Output, "Output", "out", Output.children())
        .notWritable()
        .errorName("OutDeformInfo")
        .tag("addAttribute2");

    Input.declareGrid(table, "In", {"issu", "issv", "istu", "istv", "imax"});
    table.data(Input.samples, "InSampleData", "idat", MFnData::kDoubleArray);
    table.compound(Input, "Input", "in", Input.children()).errorName("InDeformInfo").tag("addAttribute1");

    table.affects({Input}, {Output}, "attributeAffects1");
    table.affects({Map}, {Output}, "atrributeAffects2"); // spelt so since the node was first written
    return table.status();
}

MStatus VoDeformDataModifier::compute(const MPlug& plug, MDataBlock& block)
{
    // "Mofifier" in both progress texts: scripts that follow the node's progress look for them as they are.
    printMessage("DeformDataMofifier -- START \n");
    ensureMapEntry();
    const bool hasInput = MPlug(thisMObject(), Input).isConnected();
    if (hasInput)
        remap(block);
    else
        publish(block, SampleGrid(), MDoubleArray());
    block.setClean(plug);
    printMessage(hasInput ? "DeformDataMofifier -- END \n" : "EXIT EARLY \n");
    return MS::kSuccess;
}

void VoDeformDataModifier::ensureMapEntry()
{
    Map.ensureKeys(thisMObject(), {{0, 0, 0, RampInterpolation::None}});
}

void VoDeformDataModifier::remap(MDataBlock& block)
{
    MDataHandle input = block.inputValue(Input);
    const SampleGrid grid = Input.read(input);
    MDoubleArray samples;
    // The samples are copied out, so the ramp works on an array of its own and the data of the
    // connected node stays unchanged.
    MFnDoubleArrayData(input.child(Input.samples).data()).copyTo(samples);
    printMessage("0");

    RampCurve ramp;
    // The ramp is stretched over 0 to `grid.max`: with a maximum of 4 and no bias, a sample of 1
    // is looked up a quarter of the way along.
    ramp.setRamp(Map.read(block), Inputs(block).single(MapInputBias), grid.max);
    for (unsigned i = 0; i < samples.length(); ++i)
        samples[i] = ramp.evaluate(samples[i]);
    publish(block, grid, samples);
}

void VoDeformDataModifier::publish(MDataBlock& block, const SampleGrid& grid, const MDoubleArray& samples)
{
    MDataHandle output = block.outputValue(Output);
    Output.write(output, grid);
    output.child(Output.samples).set(MFnDoubleArrayData().create(samples));
}
