/*
 * Declares the flags of the command, runs the operations they ask for, and undoes them. The name
 * and the recoil curve are read first, because the operations use them as shared state.
 */
#include "commands/damage/VoDamageHook.h"

MSyntax VoDamageHook::newSyntax()
{
    using enum MSyntax::MArgType;
    return syntaxOf({
        {"-nm", "-name", kString},
        {"-hf", "-hookface", kString},
        {"-he", "-hookedge", kString},
        {"-slb", "-slab"},
        {"-as", "-adjustsub", kLong},
        {"-ap", "-adjustprimary", kLong},
        {"-swp", "-sweep", kString},
        {"-dsw", "-defaultsweep", kLong},
        {"-msp", "-modifyprofile", kString},
        {"-fsp", "-findprofile"},
        {"-rec", "-recoil", kString},
    });
}

MStatus VoDamageHook::doIt(const MArgList& arguments)
{
    const MArgDatabase flags(syntax(), arguments, &m_outcome);
    if (!m_outcome)
        return m_outcome;
    if (flags.isFlagSet("-name"))
        readOption(flags, "-name", m_name.emplace());
    readOption(flags, "-recoil", m_recoilCurveName);

    // Operations run in this fixed order, whatever the order of the flags in the call.
    dispatch(flags, "-slab", &VoDamageHook::addSlabDamage);
    dispatch(flags, "-sweep", &VoDamageHook::sweepWithProfile);
    // Called directly because createSweeps takes two arguments. Kind 0 is the octagon and 1 the
    // square, which also stands in when the argument cannot be read.
    if (int kind = 1; flags.isFlagSet("-defaultsweep")) {
        m_operation = "-defaultsweep";
        createSweeps("", flags.getFlagArgument("-defaultsweep", 0, kind) ? kind : 1);
    }
    dispatch(flags, "-modifyprofile", &VoDamageHook::modifyProfile);
    dispatch(flags, "-findprofile", &VoDamageHook::findProfile);
    dispatch(flags, "-hookedge", &VoDamageHook::hookEdges);
    dispatch(flags, "-hookface", &VoDamageHook::hookFaces);
    dispatch(flags, "-adjustsub", &VoDamageHook::adjustSubMeshes);
    dispatch(flags, "-adjustprimary", &VoDamageHook::adjustPrimaryMeshes);
    return m_outcome;
}

MStatus VoDamageHook::undoIt()
{
    // Must come first: it breaks the connections, and dropSubMeshElements skips elements that are
    // still connected.
    HookCommand::undoIt();
    for (const auto& [generator, index] : m_addedSubMeshes)
        dropSubMeshElements(generator, index);
    return MS::kSuccess;
}
