/*
 * Tests the data types that nodes pass to each other through Maya: that each can be made from its
 * type id, that none writes itself into a scene, and how copying and clearing treat its contents.
 * The first two tests run with the plug-in, because they need registered types or Maya's error
 * output. The rigid body tests work on plain objects and look at which parts are shared, refreshed
 * or kept.
 */
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "exchange/DebrisSolverData.h"
#include "exchange/RecordData.h"
#include "exchange/VoConstraintData.h"
#include "exchange/VoExplosiveData.h"
#include "exchange/VoRigidBodyData.h"
#include "support/SceneTest.h"

#include <maya/MFnPluginData.h>

#include <sstream>

namespace {

using ExchangeDataTest = support::PluginTest;

TEST_F(ExchangeDataTest, MayaMakesEveryTypeByItsIdAndStoresNoneInAScene)
{
    // These ids must stay as they are registered, since Maya finds a data type by its id and not
    // by its name.
    const std::pair<unsigned, const char*> types[] = {
        {0x107380, "DebrisData"},       {0x107383, "BakeData"},        {0x107387, "RecordData"},
        {0x10738A, "DebrisSolverData"}, {0x10738D, "VoRigidBodyData"}, {0x10738E, "VoConstraintData"},
        {0x10738F, "VoExplosiveData"},
    };
    for (const auto& [id, name] : types) {
        SCOPED_TRACE(name);
        MFnPluginData made;
        made.create(MTypeId(id));
        MPxData* value = made.data();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->typeId().id(), id);
        EXPECT_STREQ(value->name().asChar(), name);

        std::ostringstream stored;
        // Writing has to report success while leaving the stream empty.
        EXPECT_TRUE(value->writeASCII(stored) && value->writeBinary(stored));
        EXPECT_EQ(stored.str(), "");

        unsigned last = 0;
        // Reading fails for BakeData alone; the other types accept an empty argument list.
        EXPECT_EQ(value->readASCII(MArgList(), last) == MS::kFailure, id == 0x107383);
    }
}

TEST_F(ExchangeDataTest, CopyTakesItsOwnTypeWholeAndRefusesAnother)
{
    VoExplosiveData source;
    source.Magnitude = 12;
    source.DevudWave.positions.append(0.25f);

    VoExplosiveData target;
    target.copy(source);
    // Changing the source after the copy shows that the ramp's arrays were duplicated: the target
    // must still hold 0.25 at the end.
    source.DevudWave.positions[0] = 1;
    EXPECT_EQ(takeErrors(), "");

    // Data of another type is refused with a message, and the target keeps its earlier values
    // instead of being half overwritten.
    target.copy(BakeData());
    EXPECT_EQ(takeErrors(), "wrong data format!\n");
    EXPECT_EQ(target.Magnitude, 12);
    EXPECT_EQ(target.DevudWave.positions[0], 0.25f);
}

TEST(RigidBodyData, CopiesShareTheGeometryUntilOneReplacesIt)
{
    VoRigidBodyData source;
    EXPECT_TRUE(source.hullModels->isEmpty());
    source.points = MPointArray(8, MPoint(1, 2, 3));

    VoRigidBodyData copy;
    copy.copy(source);
    // Equal addresses mean one shared array, not two with equal contents.
    EXPECT_EQ(&*copy.points, &*source.points);

    // Assigning gives the source a new array and leaves the old one, with its eight points, to the
    // copy.
    source.points = MPointArray(2, MPoint());
    EXPECT_EQ(copy.points->length(), 8u);
}

TEST(RigidBodyData, RefreshingAndClearingLeaveWhatTheGlueKeeps)
{
    VoRigidBodyData kept;
    kept.valid = true;
    kept.motionState = 2;
    kept.simulatedPosition = MVector(1, 2, 3);
    kept.standInOption = BodyStandIn::Sphere;
    kept.points = MPointArray(8, MPoint());
    kept.hullModels = {VoHullActorModel()};

    VoRigidBodyData input;
    input.density = 3;
    input.geometryShapeCount = 1;
    input.geometryMatrix[3][0] = 9;
    kept.copyParameters(input);
    EXPECT_EQ(kept.density, 3);
    EXPECT_EQ(kept.geometryMatrix[3][0], 9);
    EXPECT_TRUE(kept.valid);
    EXPECT_EQ(kept.motionState, 2);
    EXPECT_EQ(kept.simulatedPosition, MVector(1, 2, 3));
    EXPECT_EQ(kept.standInOption, BodyStandIn::Sphere);
    EXPECT_EQ(kept.points->length(), 8u);

    // Clearing is selective too: the validity, motion state, shape count and points go, but the
    // hull models and the density stay.
    kept.clear();
    EXPECT_FALSE(kept.valid);
    EXPECT_EQ(kept.motionState, 0);
    EXPECT_EQ(kept.geometryShapeCount, 0);
    EXPECT_EQ(kept.points->length(), 0u);
    EXPECT_EQ(kept.hullModels->length(), 1u);
    EXPECT_EQ(kept.density, 3);
}

} // namespace
