#pragma once

#include "support/SceneTest.h"

#include "exchange/VoRigidBodyData.h"

#include <maya/MFnNurbsSurface.h>
#include <maya/MPointArray.h>

#include <functional>
#include <string>

/// Builds by hand the networks that `rbhook` makes. There are 24 frames a second, from frame 1.
class RigidScene : public support::PluginTest {
protected:
    RigidScene() { mel(procedures); }

    const VoRigidBodyData& description(const std::string& plugName) { return *pluginData<VoRigidBodyData>(plugName); }

    /// Changes the time and evaluates nothing.
    void setTime(double frame) { mel("currentTime " + std::to_string(frame)); }

private:
    // `addBody x` gives transform x the VoRigidBody xBody.
    static constexpr const char* procedures = R"(
        playbackOptions -ast 1 -min 1 -max 200; currentTime 1;
        global proc addBody(string $transform, string $matrix, string $shapes[]) {
            string $body = `createNode VoRigidBody -n ($transform + "Body")`;
            connectAttr time1.outTime ($body + ".Time");
            connectAttr ($transform + "." + $matrix) ($body + ".GeometryMatrix");
            for ($i = 0; $i < size($shapes); $i++)
                connectAttr ($shapes[$i] + ".message") ($body + ".GeometryShape[" + $i + "].GeometryShapeMsg");
        })";
};

/// Three planes "source", "deform" and "pressure" that face +z, the GlueSolver "glue" with the particles "dust", and
/// the VoSolver "solver". Brick n is the cube "brickN" under "holderN", with "brickNBody" and the GlueObject "moverN".
class GlueScene : public RigidScene {
protected:
    GlueScene() { mel(network); }

    /// A brick of 2 x 1 x 1 on element n of the glue and the solver.
    void addBrick(int n, const MVector& at)
    {
        mel("addBrick(" + std::to_string(n) + ", " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
            std::to_string(at.z) + ")");
    }

    void reshape(const std::string& surface, const std::function<MPoint(const MPoint&)>& change)
    {
        MFnNurbsSurface surfaceFn(path(surface + "Shape"));
        MPointArray cvs;
        surfaceFn.getCVs(cvs);
        for (unsigned i = 0; i < cvs.length(); ++i)
            cvs[i] = change(cvs[i]);
        surfaceFn.setCVs(cvs);
    }

    void push(const std::string& surface, const MVector& by)
    {
        reshape(surface, [&](const MPoint& cv) { return cv + by; });
    }

    const VoRigidBodyData& glued(int n) { return description("glue.OutDetailInfo[" + std::to_string(n) + "]"); }

    /// Where the viewport shows the middle of a brick.
    MVector place(int n) { return MVector(MPoint() * path("brick" + std::to_string(n)).inclusiveMatrix()); }

    int particleCount() { return integer("getAttr dust.count"); }

private:
    static constexpr const char* network = R"(
        for ($name in {"source", "deform", "pressure"})
            nurbsPlane -n $name -ax 0 0 1 -w 20 -ch 0;
        createNode particle -n dust;
        for ($name in {"event", "debrisType", "rigidID"})
            addAttr -ln $name -dt doubleArray dust;
        createNode GlueSolver -n glue;
        createNode VoSolver -n solver;
        connectAttr sourceShape.worldSpace[0] glue.SourceCG;
        connectAttr deformShape.worldSpace[0] glue.TargetCG[0];
        connectAttr pressureShape.worldSpace[0] glue.TargetCG[1];
        connectAttr dust.fieldData glue.ParticleData;
        connectAttr dust.event glue.ParticleEvent;
        connectAttr glue.OutParticleForce dust.inputForce[0];
        for ($plug in {"glue.Time", "solver.Time", "dust.currentTime"})
            connectAttr time1.outTime $plug;
        setAttr solver.MaxTimeStep (1.0 / 48);

        global proc addBrick(int $n, float $x, float $y, float $z) {
            string $brick = "brick" + $n, $body = $brick + "Body", $mover = "mover" + $n, $holder = "holder" + $n;
            string $at = "[" + $n + "]";
            polyCube -n $brick -w 2 -ch 0;
            setAttr ($brick + ".translate") $x $y $z;
            createNode transform -n $holder -p deform;
            parent -r $brick $holder;
            addBody($brick, "matrix", `listRelatives -s $brick`);
            connectAttr ($brick + ".rotatePivot") ($body + ".GeometryShapeRotPivot");
            createNode GlueObject -n $mover;
            connectAttr time1.outTime ($mover + ".Time");
            connectAttr ($body + ".RigidBodyInfo") ("glue.InDetailInfo" + $at);
            connectAttr ("glue.OutDetailInfo" + $at) ("solver.InDetailInfo" + $at);
            connectAttr ("solver.OutDetailInfo" + $at) ($mover + ".InDetailInfo");
            connectAttr ("glue.OutTranslate" + $at) ($mover + ".InTranslate");
            connectAttr ("glue.OutRotate" + $at) ($mover + ".InRotate");
            connectAttr ($mover + ".OutTranslate") ($holder + ".translate");
            connectAttr ($mover + ".OutRotate") ($holder + ".rotate");
        })";
};
