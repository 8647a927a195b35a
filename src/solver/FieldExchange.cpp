/*
 * Trades state for forces with the connected fields in two passes. The first writes positions,
 * velocities and masses for each linked element and remembers its actors, and the second reads the
 * forces that the fields computed from them. Forces are matched to actors by index alone, so the
 * remembered list must keep the order in which it was written out. The actor pointers are borrowed
 * from the simulation and are used only during this call.
 */
#include "solver/FieldExchange.h"

#include "core/math/MayaAdapters.h"
#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "solver/VoRigidSolver.h"

#include <maya/MArrayDataHandle.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MIntArray.h>
#include <maya/MVectorArray.h>

namespace {

using Node = VoRigidSolver;

/// What a field is told about the step, whatever the frame rate. Its strength in stored scenes depends on it.
constexpr double fieldDeltaTime = 0.12;

struct FieldLink {
    unsigned element = 0;
    std::vector<VoActor*> actors;
};

bool isLinked(const MObject& solver, unsigned element)
{
    return isElementConnected(solver, Node::FieldRigidBodyIDs, element) &&
           isElementConnected(solver, Node::FieldInputData, element) &&
           isElementConnected(solver, Node::FieldOutputData, element);
}

// Active detail bodies come first, in the order of the ids, followed by the pieces that each id
// produced. If body 3 is active without pieces and body 7 is inactive with two, the ids 3 and 7
// give body 3 and then the two pieces. Unknown ids add no body.
std::vector<VoActor*> actorsNamedBy(MDataHandle idArray, Simulation& simulation)
{
    MIntArray ids;
    MFnIntArrayData(idArray.data()).copyTo(ids);

    std::vector<VoActor*> actors;
    for (unsigned i = 0; i < ids.length(); ++i)
        if (const VoExternalActor* record = simulation.details.findById(ids[i]); record && record->active)
            actors.push_back(record->actor.get());
    for (unsigned i = 0; i < ids.length(); ++i) {
        const auto pieces = simulation.pieces.ofProducer(ids[i]);
        actors.insert(actors.end(), pieces.begin(), pieces.end());
    }
    return actors;
}

void writeFieldOutput(MDataHandle output, const std::vector<VoActor*>& actors, const EngineUnits& units)
{
    MVectorArray positions;
    MVectorArray velocities;
    MDoubleArray masses;
    for (const VoActor* actor : actors) {
        // Fields work in scene units, so lengths are scaled back here and the returned forces are
        // scaled up again in applyFieldForces.
        positions.append(Vo::Maya::toMaya(units.unscaleVector(actor->getPosition())));
        velocities.append(Vo::Maya::toMaya(units.unscaleVector(actor->getLinearVelocity())));
        masses.append(actor->getMass());
    }
    output.child(Node::FieldOutputPositions).set(MFnVectorArrayData().create(positions));
    output.child(Node::FieldOutputVelocities).set(MFnVectorArrayData().create(velocities));
    output.child(Node::FieldOutputMass).set(MFnDoubleArrayData().create(masses));
    output.child(Node::FieldDeltaTime).set(fieldDeltaTime);
    output.setClean();
}

/// Forces or actors that are left over stay unpaired.
void applyFieldForces(MDataHandle forceArray, const std::vector<VoActor*>& actors, const EngineUnits& units)
{
    MVectorArray forces;
    MFnVectorArrayData(forceArray.data()).copyTo(forces);
    for (unsigned i = 0; i < forces.length() && i < actors.size(); ++i)
        actors[i]->addForce(ForceOption::WorldAtCentre, ForceMode::Force, units.scaleVector(Vo::Maya::toVo(forces[i])),
                            {});
}

} // namespace

void exchangeWithFields(const MObject& solver, MDataBlock& block, Simulation& simulation)
{
    std::vector<FieldLink> links;
    for (const auto& [element, ids] : inputElements(block, Node::FieldRigidBodyIDs)) {
        const std::optional<MDataHandle> output = outputElement(block, Node::FieldOutputData, element);
        if (!output || !isLinked(solver, element))
            continue;
        links.push_back({element, actorsNamedBy(ids, simulation)});
        writeFieldOutput(*output, links.back().actors, simulation.units);
    }
    // The outputs must be clean before any force is read. Reading makes a field evaluate and ask
    // for these outputs, and a dirty plug would call on the solver again in the middle of its own
    // evaluation.
    block.outputArrayValue(Node::FieldOutputData).setAllClean();

    for (const auto& [element, actors] : links)
        if (const std::optional<MDataHandle> forces = inputElement(block, Node::FieldInputData, element))
            applyFieldForces(*forces, actors, simulation.units);
}
