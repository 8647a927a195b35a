#pragma once

#include "support/SceneTest.h"

#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshPolygon.h>

#include <algorithm>
#include <cstring>

namespace support {

/// A wall 4 wide, 2 high and 0.25 thick in the plane z = 0, of which a bomb tears out the right half in frames 2 to 8.
class SmallWall : public PluginTest {
protected:
    using Points = std::vector<MPoint>;
    static constexpr int lastFrame = 14;

    SmallWall() { build(); }

    void build()
    {
        mel(R"(playbackOptions -ast 1 -min 1 -max 14 -aet 14 -by 1;
               nurbsPlane -name wall -pivot 0 1 0 -axis 0 0 1 -width 4 -lengthRatio 0.5 -patchesU 8 -patchesV 4 -ch 0;
               select -r wall; blasthook -newblast;
               select -r wall_lyr1; damagehook -slab;
               setAttr wall_slab1.FractureSizeU 8; setAttr wall_slab1.FractureSizeV 4;
               setAttr wall_slab1.FractureBoxSizeU 2; setAttr wall_slab1.FractureBoxSizeV 2;
               setAttr wall_slab1.Thickness 0.25; setAttr wall_slab1.Tensile 0.3; setAttr wall_slab1.DebrisDamping 0.3;
               setAttr wall_slab1.SecDebrisSnapAmt 2;
               explosivehook -default; move 1.5 1 -1 BombLocator1;
               setAttr Explosive1.Magnitude 10; setAttr Explosive1.Size 2;
               explosivehook -attach Explosive1 wall;)");
        plug("wall_devudData1.FilePath").setValue(workspace().c_str());
    }

    /// Records from `first` to the last frame, and leaves the take playing. Gives a mesh's points by frame number.
    std::vector<Points> record(const std::string& mesh, int first = 1)
    {
        std::vector<Points> take(first);
        mel("currentTime " + std::to_string(first) + "; blasthook -bake wall 1");
        for (int frame = first; frame <= lastFrame; ++frame) {
            frame == first ? mel("refresh") : goTo(frame);
            take.push_back(meshPoints(mesh));
        }
        mel("blasthook -bake wall 2; refresh");
        goTo(1);
        return take;
    }

    /// Begins a new scene in which only the file can move anything.
    void reopen()
    {
        mel("file -force -new");
        build();
        mel("setAttr Explosive1.Magnitude 0; blasthook -bake wall 2");
        goTo(1);
    }

    std::string takeBytes() const { return readFile(workspace() / "wall_devudData1.vrk"); }

    /// A number as the take's bytes hold it at that position.
    template <class Number = int>
    static Number numberAt(const std::string& bytes, int position)
    {
        Number value{};
        std::memcpy(&value, &bytes.at(position), sizeof value);
        return value;
    }

    /// Begins a new scene that plays the take with the whole number at that position replaced.
    void reopenSpoilt(std::string bytes, int position, int value)
    {
        std::memcpy(&bytes[position], &value, sizeof value);
        writeFile("wall_devudData1.vrk", bytes);
        reopen();
    }

    int faceCount(const std::string& meshPlug) { return MFnMesh(data(meshPlug)).numPolygons(); }

    double area(const std::string& meshPlug)
    {
        MObject mesh = data(meshPlug);
        double total = 0;
        for (MItMeshPolygon face(mesh); !face.isDone(); face.next())
            if (double one = 0; face.getArea(one))
                total += one;
        return total;
    }

    int particleCount() { return integer("particle -q -count dust"); }

    static testing::AssertionResult areNear(const Points& actual, const Points& expected, double tolerance = 1e-4)
    {
        if (actual.size() != expected.size())
            return testing::AssertionFailure() << actual.size() << " points in place of " << expected.size();
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (auto result = isNear(MVector(actual[i]), MVector(expected[i]), tolerance); !result)
                return result << " at point " << i;
        return testing::AssertionSuccess();
    }

    static Points between(Points from, const Points& to, double share)
    {
        for (std::size_t i = 0; i < from.size(); ++i)
            from[i] += (to.at(i) - from[i]) * share;
        return from;
    }
};

} // namespace support
