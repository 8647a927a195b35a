#include "dynamics/FieldData.h"
#include "dynamics/ParticleShape.h"
#include "dynamics/ShapeNamed.h"
#include "graph/Dag.h"
#include "graph/Edits.h"
#include "graph/Evaluation.h"
#include "mel/Command.h"
#include "mel/Objects.h"

#include <maya/MDistance.h>

#include <map>
#include <numeric>

namespace host {
namespace {

using mel::Arguments;
using mel::fail;
using mel::FlagUse;

MVector vectorOf(const FlagUse& use)
{
    return {use.number(0), use.number(1), use.number(2)};
}

/// A position is a length, so a script gives it in the scene's distance unit; particles keep it in centimetres.
std::vector<MVector> positionsGiven(const Arguments& arguments)
{
    std::vector<MVector> positions;
    for (const FlagUse& use : arguments.uses())
        if (use.is("position"))
            positions.push_back({MDistance::uiToInternal(use.number(0)), MDistance::uiToInternal(use.number(1)),
                                 MDistance::uiToInternal(use.number(2))});
    return positions;
}

/// A script sees the particles at the current time. A compute must start no evaluation by running a command.
ParticleArrays currentParticles(Node& shape)
{
    if (runningComputes().empty())
        shape.as<ParticleShape>()->update();
    return ParticleArrays(shape);
}

const ParticleArray& arrayNamed(const ParticleArrays& particles, const std::string& name)
{
    const ParticleArray* array = particles.find(name == "worldPosition" ? "position" : name);
    if (!array)
        fail("The particle object has no per-particle attribute " + name + ".");
    return *array;
}

/// One `-vectorValue` or `-floatValue`, with the `-attribute` before it.
struct Assignment {
    const ParticleArray* array = nullptr;
    const FlagUse* value = nullptr;
    std::size_t ordinal = 0; ///< Among the values of that attribute.

    /// A number given to a vector sets all three components; a vector given to a number gives its length.
    MVector vector() const { return value->is("vectorValue") ? vectorOf(*value) : MVector(1, 1, 1) * value->number(); }
    double number() const { return value->is("vectorValue") ? vectorOf(*value).length() : value->number(); }

    void applyTo(std::size_t particle) const
    {
        if (array->vectors)
            (*array->vectors)[particle] = vector();
        else
            (*array->numbers)[particle] = number();
    }
};

/// `emit` takes either kind of value for either kind of attribute; `particle -e` only the attribute's own.
enum class ValueKinds { Either, Matching };

/// Values count per attribute, also when the attribute is named again.
std::vector<Assignment> assignmentsGiven(const Arguments& arguments, const ParticleArrays& particles, ValueKinds kinds)
{
    std::vector<Assignment> assignments;
    std::map<const ParticleArray*, std::size_t> valuesSoFar;
    const ParticleArray* current = nullptr;
    for (const FlagUse& use : arguments.uses()) {
        if (use.is("attribute")) {
            current = &arrayNamed(particles, use.text());
        } else if (use.is("vectorValue") || use.is("floatValue")) {
            const bool matches = current && use.is("vectorValue") == (current->vectors != nullptr);
            if (!current || (kinds == ValueKinds::Matching && !matches))
                fail("-" + std::string(use.flag->longName) + " must follow an -attribute of that type.");
            assignments.push_back({current, &use, valuesSoFar[current]++});
        }
    }
    return assignments;
}

/// An attribute's values go to the new particles in turn, and its last one to all that remain.
mel::Value runEmit(const Arguments& arguments)
{
    arguments.expectOperands(0);
    if (!arguments.has("object"))
        fail("-object must name the particle object.");
    ParticleArrays particles = currentParticles(particlesNamed(arguments.text("object")));
    const std::vector<Assignment> assignments = assignmentsGiven(arguments, particles, ValueKinds::Either);
    const std::vector<MVector> positions = positionsGiven(arguments);

    const std::size_t first = particles.count();
    particles.resize(first + positions.size());
    std::ranges::copy(positions, particles.positions().begin() + first);
    for (const Assignment& assignment : assignments)
        for (std::size_t particle = first + assignment.ordinal; particle < particles.count(); ++particle)
            assignment.applyTo(particle);

    mel::Ints ids(positions.size());
    std::iota(ids.begin(), ids.end(), static_cast<int>(first));
    return ids;
}

const mel::Command emit("emit",
                        {{"o", "object", "s"},
                         {"pos", "position", "fff"},
                         {"at", "attribute", "s"},
                         {"vv", "vectorValue", "fff"},
                         {"fv", "floatValue", "f"}},
                        runEmit);

mel::Value createParticles(const Arguments& arguments)
{
    arguments.expectOperands(0);
    const std::string name = arguments.text("name");
    Node& transform = edit::createNode("transform", name.empty() ? "particle#" : name);
    Node& shape = edit::createNode("particle", shapeNameFor(transform.name()), &transform);

    edit::setValue(shape.plug(*particleAttributes().position0),
                   arrayDataHolding<VectorArrayData>(positionsGiven(arguments)));
    edit::connect(scene().timePlug(), shape.plug(*particleAttributes().currentTime));
    mel::selectOnly(transform.toMObject());
    return mel::Strings{transform.name(), shape.name()};
}

/// No particle ever dies, so its id is its place in the order.
std::size_t particleAskedFor(const Arguments& arguments, const ParticleArrays& particles)
{
    const int index = arguments.integer("order", arguments.integer("particleId", -1));
    if (index < 0 || static_cast<std::size_t>(index) >= particles.count())
        fail("-order or -particleId must name one of the " + std::to_string(particles.count()) + " particles.");
    return index;
}

mel::Value queryParticles(const Arguments& arguments, const ParticleArrays& particles)
{
    if (arguments.has("count"))
        return static_cast<int>(particles.count());
    if (!arguments.has("attribute"))
        fail("Nothing to query: -count or -attribute is needed.");
    const ParticleArray& array = arrayNamed(particles, arguments.text("attribute"));
    const std::size_t index = particleAskedFor(arguments, particles);
    if (array.numbers)
        return mel::Floats{(*array.numbers)[index]};
    const MVector& vector = (*array.vectors)[index];
    return mel::Floats{vector.x, vector.y, vector.z};
}

/// One per-particle value, as it can be put back by undo or redo.
struct ParticleValue {
    std::string attribute;
    std::size_t particle = 0;
    MVector value; ///< A number is held in x.

    static ParticleValue of(const ParticleArray& array, std::size_t particle)
    {
        const MVector value = array.vectors ? (*array.vectors)[particle] : MVector((*array.numbers)[particle], 0, 0);
        return {array.attribute->name, particle, value};
    }

    /// Does nothing to a particle or an attribute that is gone.
    void storeIn(Node& shape) const
    {
        const ParticleArrays particles(shape);
        const ParticleArray* array = particles.find(attribute);
        if (!array || particle >= particles.count())
            return;
        if (array->vectors)
            (*array->vectors)[particle] = value;
        else
            (*array->numbers)[particle] = value.x;
    }
};

/// Undo gives the particle back the values it had before, one by one in reverse.
void editParticle(Node& shape, std::size_t particle, const std::vector<Assignment>& assignments)
{
    for (const Assignment& assignment : assignments) {
        const ParticleValue before = ParticleValue::of(*assignment.array, particle);
        assignment.applyTo(particle);
        record(
            [shape = Ref(&shape), before] { before.storeIn(*shape); },
            [shape = Ref(&shape), after = ParticleValue::of(*assignment.array, particle)] { after.storeIn(*shape); });
    }
}

mel::Value runParticle(const Arguments& arguments)
{
    if (!arguments.isQuery() && !arguments.has("edit"))
        return createParticles(arguments);

    Node& shape = particlesNamed(mel::targetNames(arguments).front());
    const ParticleArrays particles = currentParticles(shape);
    if (arguments.isQuery())
        return queryParticles(arguments, particles);
    editParticle(shape, particleAskedFor(arguments, particles),
                 assignmentsGiven(arguments, particles, ValueKinds::Matching));
    return {};
}

const mel::Command particle("particle",
                            {mel::QueryFlag,
                             mel::EditFlag,
                             {"n", "name", "s"},
                             {"p", "position", "fff"},
                             {"ct", "count"},
                             {"at", "attribute", "s", mel::Flag::TakesValues},
                             {"or", "order", "i", mel::Flag::TakesValues},
                             {"id", "particleId", "i", mel::Flag::TakesValues},
                             {"vv", "vectorValue", "fff"},
                             {"fv", "floatValue", "f"}},
                            runParticle);

} // namespace
} // namespace host
