/*
 * Reads the flags of one call and runs the matching handlers, which fill `m_network`,
 * `m_debrisNetwork` and `m_keyedAway`. Undo and redo must then replay those three in strict order,
 * since each later one works on nodes the earlier ones made or left.
 */
#include "commands/blast/VoDevudHook.h"

#include "core/node/PluginBusy.h"

MSyntax VoDevudHook::newSyntax()
{
    using enum MSyntax::MArgType;
    return syntaxOf({
        {"-new", "-newblast"},
        {"-add", "-addblast", kString},
        {"-sv", "-sourcevisibility", kString, kLong},
        {"-tv", "-targetvisibility", kString, kLong},
        {"-mv", "-mapvisibility", kString, kLong, kLong},
        {"-bak", "-bake", kString, kLong},
        {"-sdb", "-setdebrissolver", kString, kLong},
        {"-blk", "-blocksolvers", kString, kLong},
        {"-rnd", "-random", kDouble},
        {"-cln", "-cleaner", kLong, kLong},
        {"-mod", "-modifier", kLong, kString, kDouble},
        {"-fix", "-fixer"},
        {"-kdb", "-keydebris"},
        {"-kdt", "-keydetail"},
    });
}

MStatus VoDevudHook::doIt(const MArgList& arguments)
{
    const MArgDatabase flags(syntax(), arguments, &m_outcome);
    // Baking ends the call, so flags given beside it are ignored.
    if (!m_outcome || dispatch(flags, "-bake", &VoDevudHook::bake))
        return m_outcome;

    dispatch(flags, "-blocksolvers", &VoDevudHook::blockSolvers);
    // The spread must be read before `-modifier` runs, because applyModifier draws its offsets
    // from it.
    readOption(flags, "-random", m_randomValue);
    dispatch(flags, "-newblast", &VoDevudHook::newControlSurface);

    // Only the first of these runs, and then none of those below.
    if (dispatch(flags, "-addblast", &VoDevudHook::addTargetLayer) ||
        dispatch(flags, "-sourcevisibility", &VoDevudHook::sourceVisibility) ||
        dispatch(flags, "-targetvisibility", &VoDevudHook::targetVisibility) ||
        dispatch(flags, "-mapvisibility", &VoDevudHook::mapVisibility) ||
        dispatch(flags, "-setdebrissolver", &VoDevudHook::setDebrisSolver))
        return m_outcome;

    // These are independent of each other, so several may run in one call, in this order.
    dispatch(flags, "-modifier", &VoDevudHook::applyModifier);
    dispatch(flags, "-cleaner", &VoDevudHook::cleanScene);
    dispatch(flags, "-keydetail", &VoDevudHook::keyGlueDetail);
    dispatch(flags, "-keydebris", &VoDevudHook::keyDebris);
    dispatch(flags, "-fixer", &VoDevudHook::fixScene);
    return m_outcome;
}

MStatus VoDevudHook::undoIt()
{
    // The deletions were made last, so they are undone first, which brings the deleted nodes back
    // before the networks are taken apart.
    m_keyedAway.undoIt();
    m_debrisNetwork.undo();
    return HookCommand::undoIt();
}

MStatus VoDevudHook::redoIt()
{
    HookCommand::redoIt();
    // Going forward the order is reversed: the debris needs the layers that the base redo has just
    // restored.
    m_debrisNetwork.commit();
    const BusyScope busy;
    m_keyedAway.doIt();
    return MS::kSuccess;
}
