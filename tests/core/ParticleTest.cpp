/*
 * Checks how particles are emitted into a named Maya particle shape and how springs turn their
 * positions and velocities into forces. The fixture stores arrays on the probe's plugs, then binds
 * them to the particle object during an evaluation; the tests read and compute after that
 * evaluation has ended. Springs belong to the particle object and outlive a new binding until they
 * are cleared.
 */
#include "ProbeTest.h"

#include "core/geometry/VoParticle.h"

#include <maya/MDoubleArray.h>

namespace {

using support::isNear;
using Vectors = std::vector<MVector>;

class Particles : public ProbeTest {
protected:
    Particles()
    {
        createProbe([&](AttributeTable& table) {
            table.data(positions, "Positions", "po", MFnData::kVectorArray);
            table.data(velocities, "Velocities", "ve", MFnData::kVectorArray);
            table.data(events, "Events", "ev", MFnData::kDoubleArray);
        });
    }

    void bind(const char* name = "dustShape")
    {
        compute([&](MDataBlock& block) {
            particles.setParticleObject(name, block.inputValue(positions), block.inputValue(velocities),
                                        block.inputValue(events));
        });
    }

    // The plugs must be filled before the binding reads them. The two arrays may differ in length,
    // which several tests rely on.
    void bind(const Vectors& newPositions, const Vectors& newVelocities)
    {
        store("probe.Positions", newPositions);
        store("probe.Velocities", newVelocities);
        bind();
    }

    void store(const char* plugName, const Vectors& vectors)
    {
        MVectorArray array;
        for (const MVector& vector : vectors)
            array.append(vector);
        MObject value = MFnVectorArrayData().create(array);
        plug(plugName).setValue(value);
    }

    // The rest length is the distance between the two positions passed here. Their direction does
    // not matter: springs joined along y are later stretched along x.
    void join(int a, int b, double restLength) { particles.addSpring(a, {}, {}, b, {0, restLength, 0}, {}); }

    VoParticle particles;
    MObject positions;
    MObject velocities;
    MObject events;
};

TEST_F(Particles, EmitsInCallOrderWithExactNumbers)
{
    mel("particle -name dust; addAttr -ln debrisType -dt doubleArray dustShape;"
        "addAttr -ln rigidID -dt doubleArray dustShape");
    bind();
    particles.emit({1.0 / 3, -2e-9, 3}, {4, -5, 6}, 1, 17);
    particles.emit({}, {}, 0, -1);
    EXPECT_EQ(numbers("getAttr dustShape.rigidID"), (std::vector{17.0, -1.0}));
    EXPECT_EQ(numbers("getAttr dustShape.debrisType"), (std::vector{1.0, 0.0}));
    // Exact equality on 1 / 3 and -2e-9 requires that no digits are lost on the way to Maya.
    EXPECT_EQ(numbers("getAttr dustShape.position"), (std::vector<double>{1.0 / 3, -2e-9, 3, 0, 0, 0}));
    EXPECT_EQ(numbers("getAttr dustShape.velocity"), (std::vector<double>{4, -5, 6, 0, 0, 0}));

    // The whole text counts as a name, so what follows the semicolon must not run as commands.
    bind("dustShape; createNode transform -n injected; emit -object dustShape");
    particles.emit({}, {}, 0, 0);
    EXPECT_FALSE(exists("injected"));
}

TEST_F(Particles, EmitsWhereThePieceIsInAnyDistanceUnit)
{
    mel("particle -name dust; addAttr -ln debrisType -dt doubleArray dustShape;"
        "addAttr -ln rigidID -dt doubleArray dustShape; currentUnit -linear mm");
    bind();
    particles.emit({1, -2, 30}, {4, -5, 6}, 1, 17);
    // getAttr answers in the current unit, so centimetres are restored before the positions are
    // compared.
    mel("currentUnit -linear cm");
    const std::vector<double> position = numbers("getAttr dustShape.position");
    ASSERT_EQ(position.size(), 3u);
    EXPECT_TRUE(isNear(MVector(position.data()), {1, -2, 30}));
    EXPECT_EQ(numbers("getAttr dustShape.velocity"), (std::vector<double>{4, -5, 6}));
}

TEST_F(Particles, ReadsZeroOutsideTheBoundArrays)
{
    bind();
    EXPECT_EQ(particles.count(), 0u);
    join(0, 1, 1);
    particles.computeSpringForces(100, 5);

    MObject counts = MFnDoubleArrayData().create(MDoubleArray(1, 3.0));
    plug("probe.Events").setValue(counts);
    // Two positions meet one velocity and one event count, so index 1 is valid for the first array
    // and must read as zero in the others.
    bind({{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}});
    EXPECT_TRUE(isNear(particles.position(1), {4, 5, 6}) && isNear(particles.velocity(0), {7, 8, 9}));
    EXPECT_TRUE(isNear(particles.position(-1), {}) && isNear(particles.velocity(1), {}));
    EXPECT_EQ(particles.eventCount(0), 3);
    EXPECT_EQ(particles.eventCount(1), 0);
}

TEST_F(Particles, SpringsPullPushDampAndAddUp)
{
    bind({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}, {{0, 0, 0}});
    particles.addSpring(0, {1, 2, 3}, {3, 0, 0}, 1, {1, 2, 4}, {3, 0, 0});
    join(1, 2, 3);
    // Stiffness 100 times a stretch of 1 plus damping 5 times a speed of 3 gives 115. The second
    // spring pushes with 100 * 2 = 200, and particle 1 adds up both.
    particles.computeSpringForces(100, 5);
    // The first spring is 1 too long and opening at 3 a second, by the velocities that it appended; the second is 2 too
    // short.
    EXPECT_TRUE(isNear(particles.forces[0], {115, 0, 0}));
    EXPECT_TRUE(isNear(particles.forces[1], {-115, -200, 0}));
    EXPECT_TRUE(isNear(particles.forces[2], {0, 200, 0}));

    particles.clearSprings();
    // Computing again must reset the forces instead of adding to the old ones.
    particles.computeSpringForces(100, 5);
    EXPECT_TRUE(isNear(particles.forces[1], {}));
}

TEST_F(Particles, SpringsWithMissingEndsExertNothing)
{
    join(0, 1, 1);
    join(2, 3, 1);
    join(4, 5, 1);
    const Vectors row = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}};
    // Five positions but three velocities: spring 0-1 is complete and pulls with 100 * (2 - 1),
    // spring 2-3 lacks a velocity, and spring 4-5 lacks a position.
    bind(row, Vectors(3));
    particles.computeSpringForces(100, 5);
    ASSERT_EQ(particles.forces.length(), 5u);
    EXPECT_TRUE(isNear(particles.forces[0], {100, 0, 0}));
    EXPECT_TRUE(isNear(particles.forces[2], {}) && isNear(particles.forces[4], {}));

    // Both ends of spring 0-1 exist here, yet two particles against three springs must give no
    // force at all.
    bind({row[0], row[1]}, Vectors(2));
    particles.computeSpringForces(100, 5);
    EXPECT_TRUE(isNear(particles.forces[0], {})) << "fewer particles than springs";
}

} // namespace
