/*
 * Shows or hides control surfaces, their layers and the shapes in them, and blocks the solvers
 * behind what is hidden. Layer shapes are told apart by node name, and solvers are found through
 * the layer transform's `message` wires. Values are written straight to the plugs instead of being
 * queued in the command's networks.
 */
#include "commands/blast/VoDevudHook.h"

#include "commands/kit/Search.h"
#include "core/node/TypeIds.h"

#include <maya/MGlobal.h>

#include <string>

namespace {

// Both enums give meaning to the integers that the command's flags take, so reordering them would
// change what existing scripts do.
enum SourceMode { HideSource, ShowSource, HideSourceShape, ShowSourceShape };
enum TargetMode { HideAndBlock, ShowAndRun, HideShapes, ShowDeformShape, HideDebris, ShowDebris, SelectDeformShape };
constexpr unsigned deformLayer = 0;

void show(const SceneNode& node, bool visible)
{
    node["visibility"].setValue(visible);
}

void block(const SceneNode& node, bool blocked)
{
    node["BlockFlag"].setValue(blocked);
}

bool holds(const std::string& name, std::string_view word)
{
    return name.find(word) != std::string::npos;
}

/// The ending that `blasthook` gives comes first, as the surface's own name may hold any of the words.
bool isLayerShape(const SceneNode& node, unsigned layer)
{
    if (node.typeName() != "nurbsSurface" || layer >= layerShapeNames.size())
        return false;
    const std::string name = node.name().asChar();
    // A name with a known ending is judged by that alone: `pressureHull_lyr1_deformShape` is layer
    // 0 and not layer 1. Without such an ending the words decide, and `deformPressure` then counts
    // for both layers.
    for (unsigned i = 0; i < layerShapeNames.size(); ++i)
        if (name.ends_with(layerShapeNames[i].ending))
            return i == layer;
    return holds(name, layerShapeNames[layer].word) || holds(name, layerShapeNames[layer].capitalisedWord);
}

void showLayerShapes(const SceneNode& layerTransform, unsigned layer, bool visible)
{
    for (const SceneNode& child : layerTransform.children())
        if (isLayerShape(child, layer))
            show(child, visible);
}

void showChildren(const SceneNode& parent, const char* typeName, bool visible)
{
    for (const SceneNode& child : parent.children())
        if (child.typeName() == typeName)
            show(child, visible);
}

void blockGlue(const SceneNode& layerTransform, bool blocked)
{
    const SceneNode solver = firstDestination(layerTransform["message"], TypeIds::glueSolver);
    // The glue solver is blocked first, then the node behind each connected `InDetailInfo`
    // element, so solver and bodies switch together.
    block(solver, blocked);
    for (const MPlug& body : connectedElements(solver["InDetailInfo"]))
        block(sourceNode(body), blocked);
}

void selectDeformShape(const SceneNode& layerTransform)
{
    SceneNode chosen;
    bool hasEnding = false;
    for (const SceneNode& child : layerTransform.children()) {
        const std::string name = child.name().asChar();
        const bool ends = name.ends_with(layerShapeNames[deformLayer].ending);
        // A full ending beats a mere `_deform` wherever it stands among the children. Of
        // `a_deform1`, `b_deformShape` and `c_deform2`, the second is chosen: it replaces the
        // first, and `hasEnding` then bars the third.
        if (ends || (!hasEnding && holds(name, "_deform")))
            chosen = child;
        hasEnding = hasEnding || ends;
    }
    if (chosen)
        MGlobal::selectByName(chosen.address(), MGlobal::kReplaceList);
}

} // namespace

void VoDevudHook::sourceVisibility(const MString& name, int mode)
{
    const SceneNode node = requireDagNode(name);
    // Modes 0 and 1 act on the named node itself, 2 and 3 on its shape alone, which leaves layers
    // under the transform visible. Other values do nothing.
    if (mode == HideSource || mode == ShowSource)
        show(node, mode == ShowSource);
    else if (mode == HideSourceShape || mode == ShowSourceShape)
        show(node.shape(), mode == ShowSourceShape);
}

void VoDevudHook::targetVisibility(const MString& name, int mode)
{
    const SceneNode layer = requireDagNode(name);
    const SceneNode debrisSolver = firstDestination(layer["message"], TypeIds::debrisSolver);
    // Hiding the layer or its debris also blocks the debris solver, and showing it releases the
    // solver again. The glue follows only when the whole layer is switched. A mode outside the
    // enum changes nothing.
    switch (mode) {
    case HideAndBlock:
    case ShowAndRun:
        show(layer, mode == ShowAndRun);
        block(debrisSolver, mode == HideAndBlock);
        return blockGlue(layer, mode == HideAndBlock);
    case HideShapes:
        return showChildren(layer, "nurbsSurface", false);
    case ShowDeformShape:
        return showLayerShapes(layer, deformLayer, true);
    case HideDebris:
    case ShowDebris:
        showChildren(layer, "transform", mode == ShowDebris);
        return block(debrisSolver, mode == HideDebris);
    case SelectDeformShape:
        return selectDeformShape(layer);
    }
}

void VoDevudHook::mapVisibility(const MString& name, int layer, int on)
{
    const SceneNode layerTransform = requireDagNode(name);
    // A layer of -1 becomes 65535 here, which isLayerShape rejects as out of range.
    if (on == 0 || on == 1)
        showLayerShapes(layerTransform, static_cast<unsigned short>(layer), on == 1);
}
