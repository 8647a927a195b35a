#include "commands/DevudShader.h"

#include "commands/kit/Search.h"
#include "core/node/Console.h"

#include <algorithm>
#include <optional>

namespace {

bool isMaterial(const SceneNode& node)
{
    constexpr MFn::Type kinds[] = {MFn::kLambert,       MFn::kReflect,       MFn::kBlinn,
                                   MFn::kPhong,         MFn::kPhongExplorer, MFn::kAnisotropy,
                                   MFn::kLayeredShader, MFn::kRampShader,    MFn::kSurfaceShader};
    return std::ranges::count(kinds, node.object().apiType()) > 0;
}

SceneNode selectedShadingEngine()
{
    SceneNode engine;
    for (const SceneNode& item : selectedNodes()) {
        if (item.is(MFn::kShadingEngine))
            return item;
        for (const SceneNode& fed : isMaterial(item) ? destinationNodes(item["outColor"]) : SceneNodes())
            if (fed.is(MFn::kShadingEngine) && fed.name() != "initialParticleSE")
                engine = fed;
        if (engine)
            break;
    }
    return engine;
}

SceneNodes selectedMeshes()
{
    SceneNodes meshes;
    for (const SceneNode& item : selectedNodes())
        for (const SceneNode& shape : item.is(MFn::kTransform) ? item.children() : SceneNodes{item})
            if (shape.is(MFn::kMesh))
                meshes.push_back(shape);
    return meshes;
}

/// Follows the mesh's history back through any deformers.
SceneNode generatorOf(const SceneNode& mesh)
{
    SceneNodes passed = {mesh};
    while (passed.back() && !isMeshGenerator(passed.back())) {
        SceneNode before = sourceNode(passed.back()["inMesh"]);
        if (!before)
            before = sourceNode(passed.back()["inputGeometry"]);
        passed.push_back(std::ranges::count(passed, before) > 0 ? SceneNode() : before);
    }
    return passed.back();
}

MPlug objectGroups(const SceneNode& mesh)
{
    return mesh("instObjGroups", 0).child(mesh["objectGroups"].attribute());
}

/// The mesh's object group that a groupId node already names.
std::optional<unsigned> objectGroupOf(const SceneNode& groupId, const SceneNode& mesh)
{
    std::optional<unsigned> index;
    for (const MPlug& destination : destinationPlugs(groupId["groupId"]))
        if (mesh == destination.node())
            index = destination.parent().logicalIndex();
    return index;
}

unsigned freeMemberSlot(const SceneNode& engine)
{
    unsigned slot = 0;
    while (engine("dagSetMembers", slot).isConnected() || engine("groupNodes", slot).isConnected())
        ++slot;
    return slot;
}

} // namespace

MStatus DevudShader::doIt(const MArgList& arguments)
{
    m_operation = "blastshader";
    MStatus isNumber = MS::kFailure;
    const int faceKind = arguments.length() > 0 ? arguments.asInt(0, &isNumber) : 0;
    if (!isNumber || faceKind < 0) {
        fail("give the kind of face: 0 upper, 1 lower, 2 inner side or 3 outer side");
        return m_outcome;
    }

    const SceneNodes meshes = selectedMeshes();
    const SceneNode engine = selectedShadingEngine();
    if (meshes.empty())
        printMessage("Fail: No Mesh Shape found \n");
    if (!engine)
        printMessage("Fail: No Shading Engine found \n");
    if (meshes.empty() || !engine)
        return MS::kFailure;

    for (const SceneNode& mesh : meshes) {
        if (mesh.isIntermediate())
            continue;
        const SceneNode generator = generatorOf(mesh);
        if (!generator) {
            fail(mesh.name() + " is no damage or debris mesh");
            break;
        }
        assign(mesh, generator, static_cast<unsigned>(faceKind), engine);
    }
    return m_outcome;
}

void DevudShader::assign(const SceneNode& mesh, const SceneNode& generator, unsigned faceKind,
                         const SceneNode& shadingEngine)
{
    // A shape cannot be in one set as a whole and in others by its faces.
    cutFromFirstDestination(m_network.wires, mesh("instObjGroups", 0));

    SceneNode groupId = sourceNode(generator("PolyGrpId", faceKind));
    const bool isNew = !groupId;
    if (isNew)
        groupId = m_network.addNode("groupId");
    // Only now has the node its name for MEL, and is the shape's old place in the shading engine free.
    m_network.commit();
    if (isNew)
        connectWithMel(groupId, "groupId", generator, melElement("PolyGrpId", faceKind));

    const std::optional<unsigned> known = objectGroupOf(groupId, mesh);
    const unsigned index = known ? *known : nextFreeElement(objectGroups(mesh)).logicalIndex();
    const MString objectGroup = melElement("instObjGroups[0].objectGroups", index);
    if (!known)
        connectWithMel(groupId, "groupId", mesh, objectGroup + ".objectGroupId");

    for (const MPlug& oldSet : destinationPlugs(groupId["message"]))
        m_network.settings.disconnect(groupId["message"], oldSet);
    cutFromFirstDestination(m_network.settings, objectGroups(mesh).elementByLogicalIndex(index));

    const unsigned slot = freeMemberSlot(shadingEngine);
    connectWithMel(mesh, objectGroup, shadingEngine, melElement("dagSetMembers", slot));
    connectWithMel(groupId, "message", shadingEngine, melElement("groupNodes", slot));
    m_network.commit();
}

void DevudShader::cutFromFirstDestination(MDGModifier& modifier, const MPlug& source)
{
    if (const std::vector<MPlug> destinations = destinationPlugs(source); !destinations.empty())
        modifier.disconnect(source, destinations.front());
}

void DevudShader::connectWithMel(const SceneNode& from, const MString& source, const SceneNode& to,
                                 const MString& destination)
{
    m_network.settings.commandToExecute("connectAttr " + melPlug(from, source) + " " + melPlug(to, destination));
}
