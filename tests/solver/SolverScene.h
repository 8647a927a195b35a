/*
 * Sets up a scene with a VoSolver node whose inputs and outputs are connected to plain transform
 * nodes. The add functions create such partners, connect them and hand back references to the
 * input data, which a test may go on changing between frames. simulate() then moves the time and
 * asks the solver for a result, and detail() and debris() read what came out. Partners are
 * numbered in the order they are made, and some tests delete them by that number.
 */
#pragma once

#include "support/SceneTest.h"

#include "exchange/DebrisPiece.h"
#include "exchange/DebrisSolverData.h"
#include "exchange/VoRigidBodyData.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnPluginData.h>
#include <maya/MFnTypedAttribute.h>

/// A solver in the module with both engines, whose partners are plain nodes holding values that the test fills in.
/// The parameter is the engine. There are 24 frames a second and two sub-steps in each.
class SolverScene : public support::SceneTest, public testing::WithParamInterface<Backend> {
protected:
    SolverScene()
    {
        loadPlugin("physx");
        mel("playbackOptions -ast 1 -min 1 -max 200");
        addSolver("solver", GetParam());
    }

    void addSolver(const std::string& name, Backend engine)
    {
        mel("createNode VoSolver -n " + name + "; connectAttr time1.outTime " + name + ".Time");
        set(name + ".SolverOption", static_cast<int>(engine));
        set(name + ".MaxTimeStep", 1.0 / 48);
    }

    // Picks the value expected from the engine under test, for results in which the two engines
    // differ.
    double either(double bullet, double physx) const { return GetParam() == Backend::Bullet ? bullet : physx; }

    /// Makes a node with a plug "value" of that type, and gives the plug's name.
    template <class Type>
    std::string addPartner(const Type& type)
    {
        // Maya replaces the # with a number that makes the name unique, so the first partners are
        // partner1 and partner2.
        const std::string name = text("createNode transform -n \"partner#\"");
        MFnDependencyNode(node(name)).addAttribute(MFnTypedAttribute().create("value", "val", type));
        return name + ".value";
    }

    // The plug holds the data object, and the returned reference points into it. It must not be
    // used after the partner is deleted. Writing through it does not tell Maya of a change; the
    // next change of time makes the solver look again.
    template <class Data>
    Data& feed(const std::string& input)
    {
        const std::string source = addPartner(Data::id);
        MFnPluginData dataFn;
        MObject data = dataFn.create(Data::id);
        plug(source).setValue(data);
        mel("connectAttr " + source + " " + input);
        return *static_cast<Data*>(dataFn.data());
    }

    static MMatrix at(const MVector& position)
    {
        MMatrix matrix;
        // Maya multiplies row vectors, so the translation is the last row. Only its first three
        // numbers are written, and the 1 in the corner stays.
        position.get(matrix[3]);
        return matrix;
    }

    /// A held unit box whose motion is reported in world space.
    VoRigidBodyData& addBody(const std::string& input, int id, const MVector& position)
    {
        auto& body = feed<VoRigidBodyData>(input);
        body.valid = body.collisionFlag = body.responseFlag = body.enableFlag = true;
        body.rigidBodyID = id;
        body.standInOption = BodyStandIn::Box;
        body.standInBoxDimX = body.standInBoxDimY = body.standInBoxDimZ = 0.5f;
        body.bounciness = 0;
        body.maxLinearVelocity = -1;
        body.maxAngularVelocity = 100;
        body.geometryMatrix = at(position);
        return body;
    }

    VoRigidBodyData& addDetail(int element, const MVector& position, const std::string& solver = "solver")
    {
        const std::string index = "[" + std::to_string(element) + "]";
        // The output is connected before the input is fed, so the first body takes partner1 for
        // its output and partner2 for its input, the second partner3 and partner4. The connection
        // also creates the output element that simulate() looks for.
        mel("connectAttr " + solver + ".OutDetailInfo" + index + " " + addPartner(VoRigidBodyData::id));
        return addBody(solver + ".InDetailInfo" + index, 100 + element, position);
    }

    DebrisSolverData& addDebrisLink()
    {
        mel("connectAttr solver.DebrisEmitInfo[0] " + addPartner(DebrisSolverData::id));
        auto& request = feed<DebrisSolverData>("solver.DebrisNodeInfo[0]");
        request.hasPieces = true;
        // addPiece() puts its pieces into this list, so it has to exist first.
        request.pieceList = std::make_shared<DebrisPieceList>();
        return request;
    }

    static PieceMesh unitCube()
    {
        // The bits of a point's number give its x, y and z side: point 5 is 101 in binary and lies
        // at (0.5, -0.5, 0.5). The corners run so that the faces look outwards.
        const int counts[] = {4, 4, 4, 4, 4, 4};
        const int connects[] = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
        PieceMesh cube;
        for (int i = 0; i < 8; ++i)
            cube.points.append(MPoint((i & 1) - 0.5, (i >> 1 & 1) - 0.5, (i >> 2) - 0.5));
        cube.polygonVertexCounts = MIntArray(counts, 6);
        cube.polygonConnects = MIntArray(connects, 24);
        return cube;
    }

    /// A unit cube that has been handed over.
    static DebrisPiece& addPiece(DebrisSolverData& request, const MVector& position)
    {
        // The count is the next free place and goes up below, so pieces get the indices 10, 11 and
        // so on. Tests keep references to earlier pieces while they add more.
        DebrisPiece& piece = request.pieceList->getPiece(request.count);
        piece.pieceIndex = 10 + request.count++;
        piece.handedOver = true;
        piece.position = position;
        piece.rigid.bounciness = piece.rigid.angularDamping = 0;
        piece.boxHalfExtents = {0.5f, 0.5f, 0.5f};
        piece.mesh = unitCube();
        return piece;
    }

    const VoRigidBodyData& detail(int element, const std::string& solver = "solver")
    {
        return *pluginData<VoRigidBodyData>(solver + ".OutDetailInfo[" + std::to_string(element) + "]");
    }

    const DebrisSolverData& debris() { return *pluginData<DebrisSolverData>("solver.DebrisEmitInfo[0]"); }

    /// Evaluates the solver once in each of these frames.
    void simulate(int first, int last)
    {
        for (int frame = first; frame <= last; ++frame) {
            mel("currentTime " + std::to_string(frame));
            // One output is enough to make the solver compute. Scenes with debris alone have no
            // detail elements, so the debris output is asked for instead. Only the node named
            // solver is evaluated here; a second solver has to be read by the test.
            data(plug("solver.OutDetailInfo").numElements() > 0 ? "solver.OutDetailInfo[0]"
                                                                : "solver.DebrisEmitInfo[0]");
        }
    }
};
