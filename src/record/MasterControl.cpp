/*
 * Derives the start frame from the start time, and the shutter timing from the chosen renderer.
 * One evaluation settles all three outputs, whichever plug was asked for.
 */
#include "record/MasterControl.h"

#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "record/Shutter.h"

#include <maya/MDataHandle.h>
#include <maya/MTime.h>

#include <optional>

namespace {

enum class Renderer : short { Software, HardwareBuffer, Other };

// Gives no value for Other, or for a number outside the enum, which means that the user's own
// timing stands.
std::optional<Shutter> shutterOf(Renderer renderer)
{
    switch (renderer) {
    case Renderer::Software:
        return Shutter::CenterOnFrame;
    case Renderer::HardwareBuffer:
        return Shutter::OpenOnFrame;
    default:
        return std::nullopt;
    }
}

} // namespace

MStatus MasterControl::initialize()
{
    AttributeTable table("MasterControl");
    table.time(DevudStartTime, "DevudStartTime", "bst", 1).softRange(1, 200).keyable().tag("addAttribute 1");
    table.number(DevudStartFrame, "DevudStartFrame", "bsf", 1).tag("addAttribute 2");
    table.number(DevudTimeStretch, "DevudTimeStretch", "bts", 1).softRange(0, 2).keyable().tag("addAttribute 3");
    table.choice(RenderUsing, "RenderUsing", "ru", 0, {"Maya / Mental Ray", "Hardware Render Buffer", "Other"})
        .tag("addAttribute 4");
    table.flag(MotionBlurFlag, "MotionBlurFlag", "mb", true).tag("addAttribute 11");
    declareShutterTiming(table, ShutterTiming).tag("addAttribute 12");
    table.time(Time, "Time", "tim").notStorable().tag("addAttribute 0");

    table.affects({DevudStartTime}, {DevudStartFrame}, "MasterControl - attributeAffects 1");
    // No value here is computed from Time. The two links make these outputs dirty at each change
    // of time, and with them whatever is connected downstream.
    table.affects({Time}, {MotionBlurFlag}, "MasterControl - attributeAffects 5a");
    table.affects({Time}, {ShutterTiming}, "MasterControl - attributeAffects 5b");
    table.affects({RenderUsing}, {ShutterTiming}, "MasterControl - attributeAffects 9");
    return table.status();
}

MStatus MasterControl::compute(const MPlug&, MDataBlock& block)
{
    const Inputs in(block);
    in.time(Time); // Pulled for no value of its own: only a clean input passes on the next change of time.

    block.outputValue(DevudStartFrame).set(inSceneUnit(in.time(DevudStartTime)));
    // Without a value nothing is written, and ShutterTiming keeps what is stored in it.
    if (const auto shutter = shutterOf(in.choice<Renderer>(RenderUsing)))
        block.outputValue(ShutterTiming).set(static_cast<short>(*shutter));

    block.setClean(DevudStartFrame);
    // Not computed above: the user's setting is the value, and it only has to be marked clean
    // after Time has made it dirty.
    block.setClean(MotionBlurFlag);
    block.setClean(ShutterTiming);
    return MS::kSuccess;
}
