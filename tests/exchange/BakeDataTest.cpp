/*
 * Checks that one set of bake data can be brought level with another in place, with the same
 * outcome as a copy, and that clearing empties it but for the sweep counts. The helpers work
 * through a single list of the per-piece arrays, both to fill them and to compare them. An array
 * missing from that list is neither filled nor compared.
 */
#include "exchange/BakeData.h"
#include "support/Values.h"

#include <gmock/gmock.h>

namespace {

/// Every array of the per-piece section.
auto pieceArrays(BakeData& b)
{
    // A tuple of references, so addPiece can append to the arrays through it.
    return std::tie(b.piecePositions, b.pieceRotations, b.pieceStates, b.pieceGroups, b.pieceIds, b.pieceTimes,
                    b.pieceU, b.pieceV, b.pieceVectors);
}

/// The meshes count by identity: a copy shares them.
auto contents(BakeData& bake)
{
    std::vector<const PieceMesh*> meshes;
    for (const SharedValue<PieceMesh>& mesh : bake.pieceMeshes)
        meshes.push_back(&*mesh);
    return std::tuple_cat(
        std::apply([](const auto&... arrays) { return std::tuple(valuesOf(arrays)...); }, pieceArrays(bake)),
        std::tuple(meshes));
}

/// Gives each array one more entry, all different.
void addPiece(BakeData& bake, int value)
{
    // Raises addPiece's own copy of the value once per array. For 100, the nine arrays get 101 to
    // 109 in the order of the list, so a mix-up between arrays shows. Calls 100 apart share no
    // values.
    const auto add = [&](auto& array) {
        using Element = std::remove_cvref_t<decltype(array[0])>;
        if constexpr (std::is_arithmetic_v<Element>)
            array.append(static_cast<Element>(++value));
        else
            array.append(Element(static_cast<float>(++value), 0, 0));
    };
    std::apply([&](auto&... arrays) { (add(arrays), ...); }, pieceArrays(bake));
    PieceMesh mesh;
    mesh.points.append(MPoint(value, 0, 0));
    bake.pieceMeshes.emplace_back() = std::move(mesh);
    // The count is kept apart from the arrays and has to be raised with them.
    ++bake.pieceCount;
}

TEST(BakeData, CatchingUpGivesWhatACopyWould)
{
    BakeData source;
    BakeData published;
    const auto catchUp = [&] {
        published.catchUpWith(source);
        return published.pieceCount == source.pieceCount && contents(published) == contents(source);
    };

    addPiece(source, 100);
    EXPECT_TRUE(catchUp());

    addPiece(source, 200);
    addPiece(source, 300);
    // Changes an entry that was already published, so appending the two new pieces is not enough
    // to catch up.
    source.piecePositions[0].y = 5;
    source.pieceStates[0] = -1;
    published.pieceRotations[0].z = 7; // as an emitter does with the solver's pose
    EXPECT_TRUE(catchUp());

    // The source now holds one piece instead of three, so the published data has to shrink as
    // well.
    source.clear();
    addPiece(source, 400);
    EXPECT_TRUE(catchUp());
}

TEST(BakeData, ClearingEmptiesBothSectionsAndKeepsTheSweepCounts)
{
    BakeData bake;
    addPiece(bake, 0);
    bake.meshFaceKinds.append(2);
    bake.meshValid = true;
    bake.sweepCountA = 9;

    bake.clear();
    BakeData empty;
    EXPECT_TRUE(contents(bake) == contents(empty));
    EXPECT_EQ(bake.pieceCount, 0);
    EXPECT_EQ(bake.meshFaceKinds.length(), 0u);
    EXPECT_FALSE(bake.meshValid);
    EXPECT_EQ(bake.sweepCountA, 9);
}

} // namespace
