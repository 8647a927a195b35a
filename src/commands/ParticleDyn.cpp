#include "commands/ParticleDyn.h"

#include "core/node/Console.h"

#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include <algorithm>
#include <string_view>

MSyntax ParticleDyn::newSyntax()
{
    return syntaxOf({
        {"-dm", "-dummy"},
        {"-sp", "-selparticle", MSyntax::kString, MSyntax::kBoolean},
    });
}

MStatus ParticleDyn::doIt(const MArgList& arguments)
{
    // Three dashes to start and two to end, as the command has always printed them.
    printMessage("Particle Dyn --- START \nparse Args \n");
    const MArgDatabase flags(syntax(), arguments, &m_outcome);
    if (m_outcome)
        dispatch(flags, "-selparticle", &ParticleDyn::findParticle);
    printMessage("Particle Dyn -- END \n");
    return m_outcome;
}

/// Where no child has such a name, scripts get the last one.
void ParticleDyn::findParticle(const MString& parentName, bool select)
{
    const SceneNode parent = requireDagNode(parentName);
    if (!parent)
        return;
    const SceneNodes children = parent.children();
    if (children.empty())
        return fail("it has no children");

    const SceneNode& found = *std::find_if(children.begin(), children.end() - 1, [](const SceneNode& child) {
        return std::string_view(child.name().asChar()).starts_with("DParticle");
    });
    if (!select)
        return setResult(found.address());
    MSelectionList selection;
    selection.add(found.path());
    MGlobal::selectCommand(selection, MGlobal::kReplaceList);
}
