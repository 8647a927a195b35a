/*
 * Runs the solver node: each unblocked evaluation takes the simulation through one frame. The
 * rebuild gate decides whether the simulation is first made anew from the connections; after that
 * the frame feeds in bodies and field forces, steps the scene, writes the results and finally
 * gives new debris its actors. All state between frames sits in m_simulation, which rebuild
 * creates and the other steps dereference. Inputs are read through LinkedValues, which pairs a
 * logical index with the data published there.
 */
#include "solver/VoRigidSolver.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "exchange/DebrisSolverData.h"
#include "exchange/VoConstraintData.h"
#include "solver/BodyActors.h"
#include "solver/Simulation.h"

#include <maya/MArrayDataBuilder.h>
#include <maya/MArrayDataHandle.h>
#include <maya/MPlug.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The values on an array input, evaluated once and then looked up by element.
template <class Data>
class LinkedValues {
public:
    LinkedValues(const MObject& node, MDataBlock& block, const MObject& array)
        : m_plug(node, array), m_elements(block.inputArrayValue(array))
    {
    }

    bool isConnected(unsigned element) const { return m_plug.elementByLogicalIndex(element).isConnected(); }

    /// Null when the element is not connected, or its source has published nothing.
    Data* operator[](unsigned element)
    {
        // The connection is tested first, so data left on an element without a source is not used.
        // The pointer leads into the source's own data, not to a copy.
        return isConnected(element) && m_elements.jumpToElement(element) ? pluginData<Data>(m_elements.inputValue())
                                                                         : nullptr;
    }

private:
    MPlug m_plug;
    MArrayDataHandle m_elements;
};

using LinkedBodies = LinkedValues<VoRigidBodyData>;

/// The description of a body that takes part in this frame. One that was disconnected is out until the next rebuild.
const VoRigidBodyData* liveBody(LinkedBodies& bodies, BodyTable::Entry& entry)
{
    if (!entry.record.active)
        return nullptr;
    const VoRigidBodyData* body = bodies[entry.element];
    // No data has two causes. If the element is disconnected, the record becomes inactive, and
    // nothing here makes it active again; if it is connected but its source published nothing, the
    // body only sits out this frame. The same goes for data marked invalid.
    if (!body)
        entry.record.active = bodies.isConnected(entry.element);
    return body && body->valid ? body : nullptr;
}

std::vector<unsigned> connectedElements(const MObject& node, MDataBlock& block, const MObject& array)
{
    std::vector<unsigned> elements;
    for (const ArrayElement& element : outputElements(block, array))
        if (isElementConnected(node, array, element.index))
            elements.push_back(element.index);
    return elements;
}

float secondsAt(const MTime& time)
{
    return static_cast<float>(time.as(MTime::kSeconds));
}

} // namespace

MStatus VoRigidSolver::compute(const MPlug& plug, MDataBlock& block)
{
    if (Inputs(block).flag(BlockFlag))
        publishNothing(block);
    else
        runFrame(block);

    // One evaluation fills both arrays, whichever plug was asked for. Left dirty, the other one
    // would call compute again for the same frame.
    block.outputArrayValue(DebrisEmitInfo).setAllClean();
    block.outputArrayValue(OutDetailInfo).setAllClean();
    const MStatus cleaned = block.setClean(plug);
    // The node has no outSurface; the text is the one that the plug-in has always printed here.
    if (!cleaned)
        cleaned.perror("Error in cleaning outSurface plug: ");
    return cleaned;
}

// Empties the outputs but leaves the simulation as it is, including the time it has reached. If it
// stopped at 2 s and is unblocked at 3 s, the next step covers that whole second unless the gate
// asks for a rebuild.
void VoRigidSolver::publishNothing(MDataBlock& block)
{
    for (const ArrayElement& element : outputElements(block, DebrisEmitInfo))
        DebrisSolverData::onOutput(element.handle).clear();
    for (const ArrayElement& element : outputElements(block, OutDetailInfo))
        VoRigidBodyData::onOutput(element.handle) = VoRigidBodyData();
}

/// New pieces get their actors last, so they first move in the next frame.
void VoRigidSolver::runFrame(MDataBlock& block)
{
    const MTime time = Inputs(block).time(Time);
    block.inputArrayValue(DebrisNodeInfo); // The debris solvers must have had this frame first.

    // The steps below dereference m_simulation, so the gate has to answer Rebuild on the first
    // evaluation.
    const bool isRebuildFrame = m_gate.evaluate(time) == Evaluation::Rebuild;
    if (isRebuildFrame)
        rebuild(block, time);
    // Bodies come before fields, because a body found disconnected here is then left out of the
    // field lists. Both come before the step, which has to see the new input, and the outputs are
    // written after it.
    updateBodies(block);
    exchangeWithFields(thisMObject(), block, *m_simulation);
    advanceScene(block, time);
    writeDebrisEmitInfo(block, isRebuildFrame);
    writeOutDetailInfo(block);
    createPieceActors(block, isRebuildFrame);
}

void VoRigidSolver::rebuild(MDataBlock& block, const MTime& time)
{
    const Inputs in(block);
    // This destroys the old simulation with its actors. The weak references in the debris pieces
    // expire, which is how createPieceActors recognises the pieces that need a new one.
    Simulation& simulation = m_simulation.emplace();
    // Unlike std::max in this order, fmax also replaces a NaN from a connection by the minimum.
    simulation.units.solverScale = std::fmax(in.number(SolverScale), smallestDivisor);
    simulation.scene = setupScene(in, simulation.units.solverScale);
    simulation.framesPerSecond = framesPerSecond();
    // Starting from the current time makes the step of the rebuild frame zero seconds long.
    simulation.previousSeconds = secondsAt(time);

    for (const unsigned element : connectedElements(thisMObject(), block, DebrisEmitInfo))
        simulation.debrisLinks.push_back({element, isElementConnected(thisMObject(), DebrisNodeInfo, element)});
    buildExternalBodies(block);
    buildDetailBodies(block);
    // Constraints look up their bodies by id, so both body tables must be filled first.
    buildConstraints(block);
    m_gate.markRebuilt();
}

void VoRigidSolver::buildExternalBodies(MDataBlock& block)
{
    LinkedBodies bodies(thisMObject(), block, ExtRigidBodyInfo);
    for (const unsigned element : connectedElements(thisMObject(), block, ExtRigidBodyInfo))
        m_simulation->externals.add(element, createRecord(bodies[element], true));
}

void VoRigidSolver::buildDetailBodies(MDataBlock& block)
{
    LinkedBodies bodies(thisMObject(), block, InDetailInfo);
    // The connected outputs decide which entries exist, and the input of the same index describes
    // the body. If output 3 is connected and input 3 is not, entry 3 gets a default record and
    // still has its place in the results.
    for (const unsigned element : connectedElements(thisMObject(), block, OutDetailInfo))
        m_simulation->details.add(element, createRecord(bodies[element], false));
}

VoExternalActor VoRigidSolver::createRecord(VoRigidBodyData* body, bool isExternal)
{
    if (!body)
        return {};
    // Written into the source's data, and before the validity test, so an invalid body is marked
    // too.
    body->externalFlag = isExternal;
    return body->valid ? createBodyActor(*body, *m_simulation->scene, m_simulation->units, this) : VoExternalActor();
}

/// A constraint joins nothing. It can only have its bodies simulated from the first frame on.
void VoRigidSolver::buildConstraints(MDataBlock& block)
{
    // Detail bodies take precedence when an external body has the same id.
    const auto activeRecord = [this](int bodyId) {
        VoExternalActor* record = m_simulation->details.findById(bodyId);
        if (!record)
            record = m_simulation->externals.findById(bodyId);
        return record && record->active ? record : nullptr;
    };
    const auto release = [](VoExternalActor& record, ConstraintRelease mode) {
        if (mode != ConstraintRelease::Dynamic)
            return;
        record.actor->makeDynamic();
        record.released = true;
    };

    LinkedValues<VoConstraintData> constraints(thisMObject(), block, ConstraintInfo);
    for (const unsigned element : connectedElements(thisMObject(), block, ConstraintInfo)) {
        const VoConstraintData* constraint = constraints[element];
        if (!constraint || !constraint->valid)
            continue;
        VoExternalActor* first = activeRecord(constraint->bodyA);
        VoExternalActor* second = activeRecord(constraint->bodyB);
        // Both bodies must be found and active. If one is missing, the other is not released
        // either.
        if (first && second) {
            release(*first, constraint->releaseA);
            release(*second, constraint->releaseB);
        }
    }
}

void VoRigidSolver::updateBodies(MDataBlock& block)
{
    Simulation& simulation = *m_simulation;
    LinkedBodies externals(thisMObject(), block, ExtRigidBodyInfo);
    for (BodyTable::Entry& entry : simulation.externals)
        if (const VoRigidBodyData* body = liveBody(externals, entry))
            updateExternalBody(*entry.record.actor, *body, simulation.units);

    LinkedBodies details(thisMObject(), block, InDetailInfo);
    for (BodyTable::Entry& entry : simulation.details)
        if (const VoRigidBodyData* body = liveBody(details, entry))
            updateDetailBody(entry.record, *body, simulation.units, simulation.framesPerSecond);
}

/// Time that runs backwards steps by nothing.
void VoRigidSolver::advanceScene(MDataBlock& block, const MTime& time)
{
    const Inputs in(block);
    const float now = secondsAt(time);
    // The exchange stores the new time even when it is earlier. Going from 2.0 s back to 1.0 s
    // steps by 0, and a next frame at 1.04 s steps by 0.04 rather than waiting until 2.0 s is
    // passed again.
    const float elapsed = std::max(now - std::exchange(m_simulation->previousSeconds, now), 0.0f);
    // The attributes' minimums do not bind a connected value, so both limits are enforced again
    // here.
    m_simulation->scene->stepWithSubSteps(elapsed, std::max(in.integer(MaxSubSteps), 1),
                                          std::fmax(in.single(MaxTimeStep), static_cast<float>(smallestDivisor)));
    m_visualize = in.flag(VisualizeFlag);
}

void VoRigidSolver::writeDebrisEmitInfo(MDataBlock& block, bool isRebuildFrame)
{
    LinkedValues<DebrisSolverData> requests(thisMObject(), block, DebrisNodeInfo);
    MArrayDataHandle array = block.outputArrayValue(DebrisEmitInfo);
    MArrayDataBuilder results = array.builder();
    for (const auto& [element, hasDebrisNode] : m_simulation->debrisLinks) {
        DebrisSolverData& result = DebrisSolverData::onOutput(results.addElement(element));
        // The data object outlives the frame and writePiecePoses only appends, so without this the
        // entries would pile up. On a rebuild frame the result stays empty, since the new scene
        // has no debris actors yet.
        result.clear();
        if (const DebrisSolverData* request = requests[element]; request && hasDebrisNode && !isRebuildFrame)
            writePiecePoses(result, *request, m_simulation->units);
    }
    array.set(results);
}

void VoRigidSolver::writeOutDetailInfo(MDataBlock& block)
{
    LinkedBodies bodies(thisMObject(), block, InDetailInfo);
    MArrayDataHandle array = block.outputArrayValue(OutDetailInfo);
    MArrayDataBuilder results = array.builder();
    for (BodyTable::Entry& entry : m_simulation->details) {
        VoRigidBodyData& result = VoRigidBodyData::onOutput(results.addElement(entry.element));
        if (const VoRigidBodyData* body = liveBody(bodies, entry)) {
            // The whole description is copied first, then the simulated state is written over it,
            // so the other fields reach the output as they came in.
            result = *body;
            writeSimulatedState(result, entry.record, m_simulation->units);
        } else {
            // A body that has dropped out gets an empty result; otherwise its last state would
            // remain on the output.
            result = VoRigidBodyData();
        }
    }
    array.set(results);
}

void VoRigidSolver::createPieceActors(MDataBlock& block, bool isRebuildFrame)
{
    Simulation& simulation = *m_simulation;
    LinkedValues<DebrisSolverData> requests(thisMObject(), block, DebrisNodeInfo);
    // The request is const, but its pieces are changed: they are marked as created and given their
    // actor. On a rebuild frame this also covers pieces whose actor went with the old scene.
    for (const auto& [element, hasDebrisNode] : simulation.debrisLinks)
        if (const DebrisSolverData* request = requests[element]; request && hasDebrisNode)
            simulation.pieces.createPieceActors(*request, *simulation.scene, simulation.units, isRebuildFrame);
}
