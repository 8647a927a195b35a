#pragma once

#include "damage/DamageMeshCache.h"
#include "record/file/RecordFile.h"
#include "record/file/RecordHeader.h"
#include "support/SceneTest.h"

#include <maya/MFnMesh.h>

/// Plays takes of a mesh small enough to reason about: a tetrahedron whose face k is of kind k.
class Tetrahedron : public support::PluginTest {
protected:
    static constexpr int fileId = 77;

    /// Its upper face is a right triangle with legs of 2, at that height. Corner c has the UV (c, c / 2).
    static MeshFrame frameAt(float height)
    {
        MeshFrame frame;
        for (const MFloatPoint& point : {MFloatPoint(0, 0, 0), {0, 0, 2}, {2, 0, 0}, {0, -2, 0}}) {
            frame.refPoints.append(point);
            frame.points.append(MFloatPoint(point.x, point.y + height, point.z));
        }
        frame.visible = BitSet(4);
        for (int face = 0; face < 4; ++face) {
            frame.faceIds.append(10 + face);
            frame.faceKinds.append(face);
            frame.visible.set(face, true);
            frame.polygonCounts.append(3);
            frame.uvCounts.append(3);
        }
        for (const int vertex : {0, 1, 2, 1, 3, 2, 0, 2, 3, 0, 3, 1}) {
            frame.uValues.append(static_cast<float>(frame.uvIds.length()));
            frame.vValues.append(static_cast<float>(frame.uvIds.length()) / 2);
            frame.uvIds.append(static_cast<int>(frame.uvIds.length()));
            frame.polygonConnects.append(vertex);
        }
        frame.vectors.append(MVector(1, 0, 0));
        frame.translation = MVector(height, 0, 0);
        return frame;
    }

    /// Frame k lies at height k squared.
    static std::vector<MeshFrame> rising()
    {
        std::vector<MeshFrame> frames;
        for (int k = 0; k < 8; ++k)
            frames.push_back(frameAt(static_cast<float>(k * k)));
        return frames;
    }

    /// Gives the file's bytes.
    std::string writeTake(const std::vector<MeshFrame>& frames)
    {
        const std::filesystem::path take = workspace() / "take.vrk";
        const auto file = RecordFile::open(take.c_str(), RecordFile::Access::Write);
        int slot = RecordHeader::write(*file, fileId, {0}).positions.at(0);
        DamageMeshCache cache;
        cache.clear();
        for (const MeshFrame& frame : frames)
            cache.recordFrame(frame, 5, *file, fileId);
        EXPECT_TRUE(cache.writeBlock(*file, slot, "node"));
        return readFile(take);
    }

    /// A DamageObject "object" and a DamageEmit "emit" both play the take.
    void playTake(const std::vector<MeshFrame>& frames)
    {
        writeTake(frames);
        mel(R"(playbackOptions -ast 1 -min 1 -max 20 -by 1;
               createNode DevudDataHandler -n take; connectAttr time1.outTime take.Time;
               createNode DamageObject -n object; createNode DamageEmit -n emit;
               for ($node in {"object", "emit"}) {
                   connectAttr time1.outTime ($node + ".currentTime");
                   connectAttr take.RecordInfo ($node + ".RecordInfo");
                   connectAttr take.RecordIndex[0] ($node + ".RecordIndex");
               }
               setAttr take.RecordFlag 2; currentTime 1)");
    }

    double heightOf(const std::string& nodeName) { return meshPoints(nodeName + ".OutMesh").at(0).y; }
    int faceCount(const std::string& meshPlug) { return MFnMesh(data(meshPlug)).numPolygons(); }
};
