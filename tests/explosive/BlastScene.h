#pragma once

#include "support/SceneTest.h"

#include <maya/MFnNurbsSurface.h>
#include <maya/MPointArray.h>

/// A wall of 5 x 5 CVs, one apart, around the origin in the plane z = 0, with all four layers and one bomb. The bomb's
/// wave rises evenly over its 20 units and its envelope falls evenly over its 10, so that a push has a closed form.
/// Frame 1 + 24 t is t seconds after it goes off.
class BlastScene : public support::PluginTest {
protected:
    BlastScene()
    {
        mel(R"(
            playbackOptions -ast 1 -min 1 -max 100;
            nurbsPlane -name wall -axis 0 0 1 -width 4 -degree 1 -patchesU 4 -patchesV 4 -ch 0;
            createNode DevudSurface -n devud;
            connectAttr wallShape.worldSpace[0] devud.Source;
            connectAttr time1.outTime devud.InTime;
            for ($i = 0; $i < 4; $i++)
                connectAttr ("devud.Target[" + $i + "]") (`createNode nurbsSurface -n ("layer" + $i)` + ".create");

            global proc line(string $ramp, float $from, float $to) {
                setAttr ($ramp + "[0]") 0 $from 1;
                setAttr ($ramp + "[1]") 1 $to 1;
            }
            global proc addBomb(string $name, int $clip) {
                createNode Explosive -n $name;
                line ($name + ".DevudWave") 0 1;
                line ($name + ".DevudEnvelope") 1 0;
                setAttr ($name + ".Center") 0 0 -3;
                setAttr ($name + ".Magnitude") 8;
                setAttr ($name + ".Size") 10;
                setAttr ($name + ".Velocity") 10;
                setAttr ($name + ".DevudWaveLength") 20;
                connectAttr ($name + ".Clip") ("devud.Clip[" + $clip + "]");
            }
            addBomb bomb 0;
        )");
    }

    /// The bomb's push on a CV at that distance, whose wave front has passed it by `behindFront`.
    static double push(double distance, double behindFront) { return (1 - distance / 10) * behindFront / 20 * 8; }

    /// How far the CV that rests at (x, y) has moved in a layer, in the wall's object space.
    MVector offset(int x, int y, int layer = 0)
    {
        MPointArray cvs;
        MFnNurbsSurface(data("devud.Target[" + std::to_string(layer) + "]")).getCVs(cvs, MSpace::kObject);
        return cvs.length() == 25 ? cvs[(x + 2) * 5 + y + 2] - MPoint(x, y, 0) : MVector(1e9, 0, 0);
    }
};
