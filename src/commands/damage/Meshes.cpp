/*
 * Adds and deletes the meshes that show a generator's output, and wires component lists into the
 * operations those meshes pass through. Each job starts from the selection, finds the generators
 * behind it and reports when there are none. New nodes and connections go through m_network, while
 * surplus meshes go through deleteForGood. Sub-meshes come in pairs, one element of OutSubMesh and
 * one of RefSubMesh under the same logical index, and the indices added are kept in
 * m_addedSubMeshes for undoIt.
 */
#include "commands/damage/VoDamageHook.h"

#include "commands/kit/Search.h"
#include "core/node/Console.h"
#include "core/node/TypeIds.h"

#include <maya/MGlobal.h>
#include <maya/MObjectHandle.h>

#include <algorithm>

namespace {

constexpr const char* generatorsOrMeshes = "damage or debris meshes";

// Only a transform with a mesh below it leads anywhere; a selected shape gives a null node.
SceneNode generatorBehind(const SceneNode& item)
{
    return item.is(MFn::kTransform) ? findUpstream(item.firstChild(MFn::kMesh), breadthFirst, isMeshGenerator)
                                    : SceneNode();
}

/// The generators that are selected, or whose meshes are.
SceneNodes collectDamageNodes()
{
    // A generator is listed twice when two of its meshes are selected. The adjusting methods read
    // the connections afresh for each entry, so after meshes were added for the first entry, the
    // second finds the count already met.
    SceneNodes generators;
    for (const SceneNode& item : selectedNodes())
        if (const SceneNode generator = isMeshGenerator(item) ? item : generatorBehind(item))
            generators.push_back(generator);
    return generators;
}

/// `OutMesh` or `RefMesh`; of a DebrisEmit, that of the primary debris.
MPlug mainOutput(const SceneNode& generator, const char* attribute)
{
    // On a DebrisEmit these attributes are arrays whose element 0 is the primary debris; on other
    // generators they are single plugs.
    return generator.is(TypeIds::debrisEmit) ? generator(attribute, 0) : generator[attribute];
}

/// The transform that holds a generator's meshes.
SceneNode groupOf(const SceneNode& generator)
{
    // The link runs in opposite directions: a DebrisEmit is fed by its group's matrix, while other
    // generators drive their group through OutTranslation.
    if (generator.is(TypeIds::debrisEmit))
        return sourceNode(generator["DebrisMatrix"]);
    return firstDestination(generator["OutTranslation"]);
}

// Walks the physical elements because asking Maya for a logical index can create the missing
// element. An array with elements 0 and 5 has physical positions 0 and 1, so index 5 is found at
// position 1.
bool hasElement(const MPlug& array, unsigned index)
{
    for (unsigned physical = 0; physical < array.numElements(); ++physical)
        if (array.elementByPhysicalIndex(physical).logicalIndex() == index)
            return true;
    return false;
}

// Collects parents rather than shapes, so that no empty transform is left behind when the list is
// deleted.
void appendTransformsFedBy(SceneNodes& transforms, std::initializer_list<MPlug> outputs)
{
    for (const MPlug& output : outputs)
        for (const SceneNode& shape : destinationNodes(output))
            if (shape.isDag())
                transforms.push_back(shape.parent());
}

/// Wires a component list into the mesh operations that a mesh output feeds.
void hookOperations(Network& network, const MPlug& components, const MPlug& mesh, const MString& attribute,
                    bool reports)
{
    const SceneNodes consumers = destinationNodes(mesh);
    if (consumers.empty() && reports)
        printMessage("PLUG NOT CONNECTED \n");
    for (const SceneNode& consumer : consumers) {
        // A mesh shape merely shows the output and has no component input to wire.
        if (consumer.is(MFn::kMesh))
            continue;
        const MPlug input = consumer[attribute];
        if (!input.isNull() && !input.isConnected()) {
            // Committed at once, so that an operation met again counts as connected and is not
            // wired a second time.
            network.wire(components, input);
            network.commit();
        } else if (reports) {
            // Both spelt as the command has always printed them, for the scripts that watch for them.
            printMessage(input.isNull() ? "ATTRIBUTE DOESN't EXIST \n" : "ATTRIBUUTE CONNECTED \n");
        }
    }
}

} // namespace

// Feeds the same component list to the operations on the main mesh and on the reference mesh, so
// both get the same edges or faces. Problems are printed for the RefMesh pass alone.
void VoDamageHook::hookComponents(const char* components, const MString& attribute)
{
    SceneNodes generators;
    for (const SceneNode& item : selectedNodes())
        if (const SceneNode generator = generatorBehind(item))
            generators.push_back(generator);
    if (generators.empty())
        return reportNothingSelected(generatorsOrMeshes);

    for (const SceneNode& generator : generators)
        hookOperations(m_network, generator[components], mainOutput(generator, "OutMesh"), attribute, false);
    for (const SceneNode& generator : generators)
        hookOperations(m_network, generator[components], mainOutput(generator, "RefMesh"), attribute, true);
}

void VoDamageHook::adjustSubMeshes(int count)
{
    const SceneNodes generators = collectDamageNodes();
    if (generators.empty())
        return reportNothingSelected(generatorsOrMeshes);

    for (const SceneNode& generator : generators) {
        const SceneNode group = groupOf(generator);
        if (!group)
            continue;
        // Surplus is counted by position in this list, not by logical index. With elements 0, 1
        // and 3 connected and a count of 1, positions 2 and 1 go, which are the elements 3 and 1.
        const std::vector<MPlug> pairs = connectedElements(generator["OutSubMesh"]);
        const int existing = static_cast<int>(pairs.size());
        for (int i = existing; i < count; ++i)
            addSubMesh(generator, group);
        if (existing <= std::max(count, 0))
            continue;

        // The transforms are found through the connections, so all are gathered before the first
        // deletion breaks any.
        SceneNodes doomed;
        for (int i = existing - 1; i >= std::max(count, 0); --i)
            appendTransformsFedBy(doomed, {pairs[i], generator("RefSubMesh", pairs[i].logicalIndex())});
        deleteForGood(doomed);
        // Comes after the deletion, since dropSubMeshElements leaves an element alone while it is
        // still connected.
        for (int i = existing - 1; i >= std::max(count, 0); --i)
            dropSubMeshElements(generator, pairs[i].logicalIndex());
        if (count == 0)
            m_network.set(generator, "SubMeshFlag", 0);
        m_network.commit();
    }
}

void VoDamageHook::addSubMesh(const SceneNode& generator, const SceneNode& parent)
{
    const MString stem = generator.is(TypeIds::debrisEmit) ? "SubDebris" : "SubDamage";
    const SceneNode shape = m_network.addMesh(parent, stem + "#", "SubShape#");
    const SceneNode reference = m_network.addMesh(parent, stem + "Ref#", "SubRefShape#");
    // The free index found in OutSubMesh serves RefSubMesh too; adjustSubMeshes relies on this to
    // find the reference mesh of a pair.
    const unsigned index = nextFreeElement(generator["OutSubMesh"]).logicalIndex();
    m_network.wireMeshPair(generator("OutSubMesh", index), shape, generator("RefSubMesh", index), reference);
    m_network.set(generator, "SubMeshFlag", 1);
    m_network.commit();
    m_addedSubMeshes.emplace_back(generator, index);
}

/// A generator shares its faces among all the elements that exist, so one that feeds nothing would swallow some.
/// Undoing the connections may already have taken the element away, and removing it again would be an error.
void VoDamageHook::dropSubMeshElements(const SceneNode& generator, unsigned index)
{
    // Deleting or undoing may have removed the generator itself, and then there is no array left
    // to tidy.
    if (!MObjectHandle(generator.object()).isValid())
        return;
    for (const MString array : {"OutSubMesh", "RefSubMesh"})
        if (hasElement(generator[array], index) && !generator(array, index).isConnected())
            MGlobal::executeCommand("removeMultiInstance " + melPlug(generator, melElement(array, index)));
}

void VoDamageHook::adjustPrimaryMeshes(int count)
{
    const SceneNodes generators = collectDamageNodes();
    if (generators.empty())
        return reportNothingSelected(generatorsOrMeshes);

    for (const SceneNode& generator : generators) {
        const SceneNode group = groupOf(generator);
        const MPlug mesh = mainOutput(generator, "OutMesh");
        const MPlug reference = mainOutput(generator, "RefMesh");
        // The state of OutMesh alone decides: a count of 1 with OutMesh connected, or 0 with it
        // free, leaves the generator as it is.
        if (!group || count == (mesh.isConnected() ? 1 : 0))
            continue;
        if (count == 1) {
            const MString stem = generator.is(TypeIds::debrisEmit) ? "PrimaryDebris" : "Damage";
            const SceneNode shape = m_network.addMesh(group, stem + "#", stem + "Shape#");
            m_network.wireMeshPair(mesh, shape, reference,
                                   m_network.addMesh(group, "Ref" + stem + "#", "Ref" + stem + "Shape#"));
            m_network.commit();
        } else {
            SceneNodes doomed;
            appendTransformsFedBy(doomed, {mesh, reference});
            deleteForGood(doomed);
        }
    }
}
