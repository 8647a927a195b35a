/*
 * Declares the particle node and moves its particles whenever a read finds a step due.
 * Installation fills one shared table of attributes, which the shape's methods then use to reach
 * their plugs. A read of the state goes through `compute`, which first checks for a solver at the
 * start frame, then steps if needed, then publishes what was asked. A step either restarts from
 * `position0` or moves the particles by the summed forces, then adds what emitters have born and
 * copies the result for fields. `m_due` and `m_stepping` tie this together: the first asks for a
 * step, the second keeps reads made during a step from starting another.
 */
#include "dynamics/ParticleShape.h"

#include "dynamics/Field.h"
#include "dynamics/FieldData.h"
#include "dynamics/Install.h"
#include "graph/Dag.h"
#include "graph/Evaluation.h"
#include "mel/Script.h"

#include <maya/MPoint.h>

#include <algorithm>
#include <limits>

namespace host {
namespace {

// The pointers are null until `installParticles` has run, so no shape may be created before that.
ParticleAttributes attributes;

const Attribute* addState(NodeType& type, const Ref<Attribute>& attribute)
{
    type.add(attribute).computesOnEveryRead = true;
    // These are the same three attributes that `dirtied` reacts to. Forces and emissions are left
    // out, so a change in them alone makes no step due.
    type.affects({*attributes.currentTime, *attributes.startFrame, *attributes.position0}, {*attribute});
    return attribute.get();
}

const Attribute* addLinks(NodeType& type, const Ref<Attribute>& attribute)
{
    // Deleting the element on disconnection keeps the loops over `elements()` from meeting the
    // leftover of a source that is gone.
    type.add(attribute).asArray().disconnectBehavior = MFnAttribute::kDelete;
    return attribute.get();
}

Ref<Attribute> output(const Ref<Attribute>& attribute)
{
    return &attribute->asOutput();
}

} // namespace

void installParticles()
{
    using namespace attribute;
    NodeType& type = nodeTypes().declare("particle", "shape", MFn::kParticle);
    attributes.currentTime = &type.add(time("currentTime", "cti"));
    attributes.startFrame = &type.add(time("startFrame", "stf", 1));
    attributes.position0 = &type.add(typed("position0", "pos0", MFnData::kVectorArray));
    attributes.maxCount = &type.add(integer("maxCount", "mxc", -1));
    attributes.inputForce = addLinks(type, typed("inputForce", "ifc", MFnData::kVectorArray));
    attributes.newParticles = addLinks(type, typed("newParticles", "npt", MFnData::kDynArrayAttrs));

    attributes.position = addState(type, typed("position", "pos", MFnData::kVectorArray));
    attributes.velocity = addState(type, typed("velocity", "vel", MFnData::kVectorArray));
    attributes.mass = addState(type, typed("mass", "mas", MFnData::kDoubleArray));
    attributes.count = addState(type, output(integer("count", "cnt")));
    attributes.worldPosition = addState(type, output(typed("worldPosition", "wps", MFnData::kVectorArray)));
    attributes.fieldData = addState(type, output(compound("fieldData", "fd",
                                                          {typed("fieldDataPosition", "fdp", MFnData::kVectorArray),
                                                           typed("fieldDataVelocity", "fdv", MFnData::kVectorArray),
                                                           typed("fieldDataMass", "fdm", MFnData::kDoubleArray),
                                                           time("fieldDataDeltaTime", "fdt")})));

    attributes.deltaTime = &type.add(time("timeStepSize", "tss")).asOutput();
    attributes.isFull = &type.add(flag("isFull", "ifl")).asOutput();
    attributes.inheritFactor = &type.add(real("inheritFactor", "inh")).asKeyable();
    attributes.seed = &type.add(integer("seed", "sd", 1)).asArray();
    type.affects({*attributes.currentTime, *attributes.startFrame}, {*attributes.deltaTime, *attributes.isFull});
    type.affects(*attributes.maxCount, *attributes.isFull);

    type.keepsState = true;
    type.behavesAs<ParticleShape>();
}

const ParticleAttributes& particleAttributes()
{
    return attributes;
}

void ParticleShape::created(Node& node)
{
    m_node = &node;
    // Needs `m_node`, which `plug` goes through. The query answers in the user's time unit, hence
    // the unit given to `MTime`.
    plug(attributes.startFrame).write(MTime(mel::execute("playbackOptions -q -ast").toFloat(), MTime::uiUnit()));
    takeSnapshot();
}

void ParticleShape::attributeAdded(Attribute& attribute)
{
    // Gives an attribute added later the flag that `compute` looks for, so reading it also brings
    // the step up to date.
    if (ParticleArrays::isPerParticle(attribute))
        attribute.computesOnEveryRead = true;
}

void ParticleShape::dirtied(const Attribute& attribute)
{
    if (&attribute == attributes.currentTime || &attribute == attributes.startFrame ||
        &attribute == attributes.position0)
        m_due = true;
}

void ParticleShape::compute(const Plug& asked)
{
    // A child of `fieldData` resolves to the compound here, so asking for one child publishes all
    // four.
    const Attribute& attribute = asked.attribute().root();
    if (&attribute == attributes.deltaTime) {
        // Gives the same answer before and after the step. With the last step at frame 4 and the
        // time now at 5, it is one frame while the step is due, and afterwards `m_stepLength`
        // holds that same frame.
        asked.write(m_due ? stepLengthAt(now()) : m_stepLength);
    } else if (&attribute == attributes.isFull) {
        asked.write(isFull() ? 1.0 : 0.0);
    } else if (attribute.computesOnEveryRead) {
        // Comes before `update`, because it may make due the step that `update` takes.
        restartForRebuildingSolver();
        update();
        publish(attribute);
    }
}

void ParticleShape::update()
{
    if (!m_due || m_stepping)
        return;
    pullSolverForces();
    // A solver pulled just now has usually read the state, and so taken the step.
    if (m_due)
        step();
}

MTime ParticleShape::now() const
{
    return plug(attributes.currentTime).value().time();
}

bool ParticleShape::restartsAt(const MTime& time) const
{
    // With a start frame of 1, times 1 and 0 restart. The first step restarts at whatever time it
    // comes, even at frame 10.
    return !m_steppedTo || time <= plug(attributes.startFrame).value().time();
}

/// Time that stands still or runs backwards moves nothing.
MTime ParticleShape::stepLengthAt(const MTime& time) const
{
    // `restartsAt` is asked first because it is true while `m_steppedTo` is empty, which keeps the
    // dereferences from being reached.
    return restartsAt(time) || time <= *m_steppedTo ? MTime() : time - *m_steppedTo;
}

std::size_t ParticleShape::roomBeyond(std::size_t count) const
{
    const int most = plug(attributes.maxCount).value().integer();
    if (most < 0)
        return std::numeric_limits<std::size_t>::max();
    // The minimum keeps the unsigned subtraction from wrapping: a maximum of 10 with 12 particles
    // gives 10 - 10 = 0.
    return static_cast<std::size_t>(most) - std::min<std::size_t>(count, most);
}

bool ParticleShape::isFull() const
{
    // A due restart will replace the present particles, so the initial ones are counted instead.
    // Otherwise the held value is read, since an ordinary read of `position` would take the step.
    const bool aboutToRestart = m_due && restartsAt(now());
    const Value positions = aboutToRestart ? plug(attributes.position0).value() : plug(attributes.position).heldValue();
    return roomBeyond(vectorsIn(positions).size()) == 0;
}

/// At the start frame a solver builds its particles anew in every compute, with or without a change of time, and
/// numbers them from 0.
void ParticleShape::restartForRebuildingSolver()
{
    const std::vector<RunningCompute>& computes = runningComputes();
    if (m_stepping || computes.size() < 2)
        return;
    // The entry before the last is the compute that is reading this shape. Its serial is
    // remembered so that a solver reading position and then velocity in one compute restarts the
    // particles only once.
    const RunningCompute reader = computes[computes.size() - 2];
    if (reader.serial == m_lastSolverCompute || reader.node->as<Field>())
        return;

    const auto comesFromReader = [&](const Plug& force) {
        return force.source() && &force.source().node() == reader.node;
    };
    if (std::ranges::any_of(plug(attributes.inputForce).elements(), comesFromReader)) {
        m_lastSolverCompute = reader.serial;
        // A step already due stays due. Past the start frame nothing is added, so a solver's
        // repeated computes do not step again.
        m_due = m_due || restartsAt(now());
    }
}

// Forces are pulled and read at their sources. An element of `inputForce` would still hold the old force while the
// solver, in the middle of that pull, has the step taken.
void ParticleShape::pullSolverForces() const
{
    for (const Plug& force : plug(attributes.inputForce).elements())
        if (const Plug source = force.source(); source && !source.node().as<Field>())
            if (source.node().evaluation.depth == 0)
                source.evaluate();
}

void ParticleShape::step()
{
    // The destructor clears the flag on every way out, exceptions included; a flag left set would
    // stop all later steps.
    struct Stepping {
        bool& flag;
        ~Stepping() { flag = false; }
    } stepping{m_stepping = true};

    const MTime time = now();
    const bool restarts = restartsAt(time);
    // Both answers depend on the previous `m_steppedTo`, so they are taken before it is
    // overwritten. Clearing `m_due` before the work makes `deltaTime` give emitters this length
    // during the step.
    m_stepLength = stepLengthAt(time);
    m_steppedTo = time;
    m_due = false;

    // Going back from frame 10 to 5 with a start of 1 neither restarts nor advances. The particles
    // stay put, but `m_steppedTo` becomes 5, so frame 6 then moves them by one frame.
    const bool advances = m_stepLength > MTime();
    if (restarts)
        restart();
    else if (advances)
        move(m_stepLength.as(MTime::kSeconds));
    // Emission follows the move, so new particles first move in the next step.
    if (restarts || advances)
        addEmitted();
    takeSnapshot();
}

void ParticleShape::restart()
{
    const Value initial = plug(attributes.position0).value();
    const std::vector<MVector>& places = vectorsIn(initial);
    const MMatrix placement = places.empty() ? MMatrix() : worldMatrix(*m_node);

    ParticleArrays particles(*m_node);
    // Emptying first makes every element new, so old velocities and masses do not carry over.
    particles.resize(0);
    particles.resize(places.size());
    // The detour through `MPoint` matters: a matrix applied to an `MVector` would leave out the
    // translation.
    std::ranges::transform(places, particles.positions().begin(),
                           [&](const MVector& place) { return MVector(MPoint(place) * placement); });
    // Lets `addEmitted`, which follows in the same step, accept output that was already taken
    // before the restart.
    m_lastEmitted.clear();
}

void ParticleShape::move(double seconds)
{
    const ParticleArrays particles(*m_node);
    // Summed before anything moves, so that every field sees the positions from the start of the
    // step.
    const std::vector<MVector> forces = totalForces(particles);
    for (std::size_t index = 0; index < forces.size(); ++index) {
        MVector& velocity = particles.velocities()[index];
        // Without a positive mass a particle ignores forces but keeps drifting. Otherwise a force
        // of 10 on mass 2 over 0.5 seconds adds 2.5 to the velocity, and a particle from rest then
        // moves 1.25.
        if (const double mass = particles.masses()[index]; mass > 0)
            velocity += forces[index] * (seconds / mass);
        particles.positions()[index] += velocity * seconds;
    }
}

std::vector<MVector> ParticleShape::totalForces(const ParticleArrays& particles) const
{
    std::vector<MVector> total(particles.count());
    const auto add = [&](const std::vector<MVector>& forces) {
        // Arrays may differ in length: three forces for five particles leave the last two without
        // a share from that source.
        for (std::size_t index = 0; index < std::min(total.size(), forces.size()); ++index)
            total[index] += forces[index];
    };

    for (const Plug& force : plug(attributes.inputForce).elements()) {
        const Plug source = force.source();
        // A field is asked directly, for the current positions and masses. Other sources give the
        // value they hold, already pulled by `update`, and an unconnected element gives its own.
        if (const Field* field = source ? source.node().as<Field>() : nullptr)
            add(field->forcesOn(particles.positions(), particles.masses()));
        else
            add(vectorsIn((source ? source : force).heldValue()));
    }
    return total;
}

void ParticleShape::addEmitted()
{
    for (const Plug& emission : plug(attributes.newParticles).elements()) {
        const Ref<ArrayAttrsData> born = emission.value().as<ArrayAttrsData>();
        // The exchange records the new data while comparing it with the old. The same object as
        // last time means that its particles were already added.
        if (!born || born == std::exchange(m_lastEmitted[emission.logicalIndex()], born))
            continue;
        if (const auto positions = born->vectors.find("position"); positions != born->vectors.end()) {
            ParticleArrays particles(*m_node);
            // Room is worked out anew for each emission, so earlier ones count: with a maximum of
            // 10 and 8 present, 5 born are cut to 2.
            particles.append(*born, std::min<std::size_t>(positions->second.length(), roomBeyond(particles.count())));
        }
    }
}

// Also called on creation, so `fieldData` has arrays to show before the first step.
void ParticleShape::takeSnapshot()
{
    const ParticleArrays particles(*m_node);
    m_snapshot = {arrayDataHolding<VectorArrayData>(particles.positions()),
                  arrayDataHolding<VectorArrayData>(particles.velocities()),
                  arrayDataHolding<DoubleArrayData>(particles.masses())};
}

void ParticleShape::publish(const Attribute& attribute) const
{
    const ParticleArrays particles(*m_node);
    const Plug state = plug(&attribute);
    if (&attribute == attributes.fieldData) {
        state.child(FieldPositions).write(m_snapshot.positions);
        state.child(FieldVelocities).write(m_snapshot.velocities);
        state.child(FieldMasses).write(m_snapshot.masses);
        state.child(FieldDeltaTime).write(m_stepLength);
    } else if (&attribute == attributes.worldPosition) {
        state.write(arrayDataHolding<VectorArrayData>(particles.positions()));
    } else if (&attribute == attributes.count) {
        state.write(static_cast<double>(particles.count()));
    }
    // The remaining state attributes have no branch above, because the step changes their arrays
    // in place; they only need to be marked clean.
    state.clean();
}

} // namespace host
