/*
 * Parses the arguments of `rbhook` and runs a handler for each flag that is set. The handlers run
 * in the order written in `doIt`, whatever the order on the command line, and share the state of
 * the command object, such as the name prefix.
 */
#include "commands/rigid/VoRigidHook.h"

#include "commands/keying/FaceTypes.h"
#include "commands/kit/Search.h"

MSyntax VoRigidHook::newSyntax()
{
    using enum MSyntax::MArgType;
    MSyntax syntax = syntaxOf({
        {"-nm", "-name", kString},
        {"-new", "-newsolver"},
        {"-set", "-setsolver", kString},
        {"-as", "-attachsolver"},
        {"-ext", "-external"},
        {"-rst", "-reset", kBoolean},
        {"-af", "-attachfield", kString, kString},
        {"-df", "-detachfield", kString, kString},
        {"-b", "-block", kBoolean},
        {"-sgs", "-setgluesolver", kString, kLong},
        {"-glu", "-glue", kString},
        {"-cft", "-createfacetype"},
        {"-aos", "-attachObjectToSolver"},
    });
    // Names that follow the flags stay plain strings, so they need not exist in the scene when the
    // command is parsed.
    syntax.setObjectType(MSyntax::kStringObjects);
    return syntax;
}

MStatus VoRigidHook::doIt(const MArgList& arguments)
{
    const MArgDatabase flags(syntax(), arguments, &m_outcome);
    if (!m_outcome)
        return m_outcome;

    // The order matters when flags are combined: with `-newsolver -attachsolver` the solver is
    // made before anything is attached, and a prefix is stored before `-glue` runs.
    dispatch(flags, "-name", &VoRigidHook::setPrefix);
    dispatch(flags, "-newsolver", &VoRigidHook::newSolver);
    dispatch(flags, "-setsolver", &VoRigidHook::setSolver);
    dispatch(flags, "-attachsolver", &VoRigidHook::attachSolvers);
    if (flags.isFlagSet("-attachObjectToSolver"))
        attachObjectsToSolver(flags);
    dispatch(flags, "-external", &VoRigidHook::addExternalBodies);

    // Only the first of these runs, and then none of those below.
    if (dispatch(flags, "-reset", &VoRigidHook::resetBodies) ||
        dispatch(flags, "-attachfield", &VoRigidHook::attachField) ||
        dispatch(flags, "-detachfield", &VoRigidHook::detachField))
        return m_outcome;

    dispatch(flags, "-setgluesolver", &VoRigidHook::setGlueSolver);
    dispatch(flags, "-glue", &VoRigidHook::glueObjects);
    dispatch(flags, "-createfacetype", &VoRigidHook::createFaceType);
    // Runs after the other flags, so `-block true` does not freeze anything until their work is
    // done.
    dispatch(flags, "-block", &VoRigidHook::freezeSolvers);
    return m_outcome;
}

void VoRigidHook::createFaceType()
{
    // A selected mesh is used itself; for any other node only its direct children are looked at,
    // so meshes deeper in a group are passed over.
    for (const SceneNode& node : selectedNodes())
        for (const SceneNode& shape : node.is(MFn::kMesh) ? SceneNodes{node} : node.children())
            if (shape.is(MFn::kMesh))
                writeFaceTypes(shape, faceTypesFromUVs(shape));
}

void VoRigidHook::freezeSolvers(bool freeze)
{
    if (freeze)
        m_freeze.freeze(Freeze::Reach::DagNodes);
    else
        m_freeze.unfreeze(Freeze::Reach::DagNodes);
}
