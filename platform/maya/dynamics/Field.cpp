/*
 * Computes the forces that gravity and uniform fields exert on sets of points. Installation
 * declares an abstract base and two concrete types that differ in their defaults and API type, and
 * both share one behaviour. When an output element is asked for, the behaviour reads the points at
 * the same logical index of the input, computes a force for each and writes them back as a vector
 * array.
 */
#include "dynamics/Field.h"

#include "dynamics/FieldData.h"
#include "dynamics/Install.h"
#include "graph/Dag.h"

#include <cmath>

namespace host {
namespace {

struct Falloff {
    double attenuation = 0;
    double maxDistance = -1; ///< Negative for a field without end.

    // Without an end the force shrinks as a power of 1 + distance: attenuation 1 at distance 3
    // gives 4^-1 = 0.25. With an end it reaches zero there: attenuation 2 and maximum 10 at
    // distance 5 give 0.5^2 = 0.25, and 10 or more gives 0. A maximum of 0 gives 0 everywhere,
    // without reaching the division.
    double at(double distance) const
    {
        if (maxDistance < 0)
            return attenuation == 0 ? 1 : std::pow(1 + distance, -attenuation);
        return distance < maxDistance ? std::pow(1 - distance / maxDistance, attenuation) : 0;
    }
};

struct FieldDefaults {
    double magnitude = 0;
    double attenuation = 0;
    MVector direction;
};

void declareField(const char* name, MFn::Type apiType, const FieldDefaults& defaults)
{
    using namespace attribute;
    NodeType& type = nodeTypes().declare(name, "field", apiType);
    auto& magnitude = type.add(real("magnitude", "mag", defaults.magnitude)).asKeyable();
    auto& attenuation = type.add(real("attenuation", "att", defaults.attenuation)).asKeyable();
    auto& maxDistance = type.add(real("maxDistance", "max", -1)).asKeyable();
    auto& direction = type.add(triple(AttributeKind::Double, "direction", "d", defaults.direction)).asKeyable();
    // The children must stay in the order of `FieldDataChild`, which is how `computeForces` picks
    // them.
    auto& input = type.add(compound("inputData", "ind",
                                    {typed("inputPositions", "inp", MFnData::kVectorArray),
                                     typed("inputVelocities", "inv", MFnData::kVectorArray),
                                     typed("inputMass", "inm", MFnData::kDoubleArray), time("deltaTime", "dt")}));
    auto& output = type.add(typed("outputForce", "of", MFnData::kVectorArray)).asArray().asOutput();
    input.asArray().disconnectBehavior = MFnAttribute::kDelete;
    attenuation.minimum = 0;

    // The world matrix counts as an input because distances are measured from the field's place,
    // so moving the field must dirty its forces.
    type.affects({magnitude, attenuation, maxDistance, direction, input, *baseAttributes().worldMatrix}, {output});
    type.behavesAs<Field>();
}

} // namespace

void installFields()
{
    // Must come first, as `declareField` names it as the base.
    nodeTypes().declare("field", "transform", MFn::kField).isAbstract = true;
    declareField("gravityField", MFn::kGravity, {9.8, 0, {0, -1, 0}});
    declareField("uniformField", MFn::kUniform, {5, 1, {1, 0, 0}});
}

void Field::compute(const Plug& plug)
{
    if (plug.attribute().name != "outputForce")
        return;
    if (!plug.isArray())
        return computeForces(plug);
    // A request for the whole array computes each element, and only then is the array itself
    // marked clean.
    for (const Plug& element : plug.elements())
        computeForces(element);
    plug.clean();
}

void Field::computeForces(const Plug& output) const
{
    // Velocities and the time step arrive in the same compound but play no part in these forces.
    const Plug input = m_node->plug("inputData").element(output.logicalIndex());
    const Value positions = input.child(FieldPositions).value();
    const Value masses = input.child(FieldMasses).value();
    output.write(arrayDataHolding<VectorArrayData>(forcesOn(vectorsIn(positions), numbersIn(masses))));
}

std::vector<MVector> Field::forcesOn(std::span<const MVector> positions, std::span<const double> masses) const
{
    const auto number = [this](const char* name) { return m_node->plug(name).value().number(); };
    // Normalizing leaves the strength to the magnitude alone: direction (0, -2, 0) acts like (0,
    // -1, 0). The field's rotation does not turn it.
    const MVector fullForce = m_node->plug("direction").vector().normal() * number("magnitude");
    const Falloff falloff{number("attenuation"), number("maxDistance")};
    const MMatrix placement = worldMatrix(*m_node);
    // Maya's matrices keep the translation in the fourth row.
    const MVector origin(placement(3, 0), placement(3, 1), placement(3, 2));
    const bool pullsByMass = m_node->apiType() == MFn::kGravity;

    std::vector<MVector> forces(positions.size());
    for (std::size_t index = 0; index < forces.size(); ++index) {
        // Gravity scales with mass, so that light and heavy particles accelerate alike: by default
        // a mass of 2 gets (0, -19.6, 0). A uniform field ignores mass.
        const double weight = pullsByMass && index < masses.size() ? masses[index] : 1;
        forces[index] = fullForce * (weight * falloff.at((positions[index] - origin).length()));
    }
    return forces;
}

} // namespace host
