/*
 * Turns the recorded motion of glued pieces into keys on the pieces themselves. `keyGlueDetail`
 * freezes the scene and passes the glue objects one by one to `keyGluedPiece`, which finds the
 * nodes around it, reads the recording, frees the piece from its control and keys it. The tests
 * come before the first change to a rig, so a skipped or refused one keeps its wiring. Controls
 * and rigid bodies are only queued for deletion, and go after the scene has been unfrozen.
 */
#include "commands/blast/VoDevudHook.h"
#include "commands/keying/RecordedTake.h"
#include "commands/kit/Search.h"
#include "core/math/Conversions.h"
#include "core/node/Console.h"
#include "core/node/PluginBusy.h"
#include "core/node/TypeIds.h"
#include "record/VoGlueRec.h"
#include "record/file/RecordBlock.h"

#include <maya/MFnTransform.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>

#include <string>

namespace {

bool require(bool condition, const char* complaint, const SceneNode& node)
{
    if (!condition)
        printMessage("ERROR: ", complaint, ": ", node.name(), "\n");
    return condition;
}

/// The nodes around a GlueObject, which drives the control that lies between the piece and the parent.
struct GlueRig {
    explicit GlueRig(const SceneNode& glueObject)
        : glueObject(glueObject), control(firstDestination(glueObject["OutTranslate"])),
          piece(control.firstChild(MFn::kTransform)), parent(control.parent()),
          body(firstDestination(piece["matrix"], TypeIds::voRigidBody))
    {
    }

    bool requireWhole() const
    {
        return require(control.is(MFn::kTransform), "OutTranslate not connected to", glueObject) &&
               require(piece.is(MFn::kTransform), "Child Object not found on", control) &&
               require(parent.is(MFn::kTransform), "Parent Object not found on", control);
    }

    void print() const
    {
        const std::string rule = std::string(72, '-') + "\n";
        printMessage(rule, "GlueObj : ", glueObject.name(), "\nParent  : ", parent.name(), "\nChild   : ", piece.name(),
                     "\nControl : ", control.name(), "\nRB      : ", body.name(), "\n", rule);
    }

    // The constructor finds each node through earlier ones (control from glue object, piece and
    // parent from control, body from piece), so this order of declaration must stay.
    SceneNode glueObject, control, piece, parent, body;
};

// Dereferences `take.file()`, so the caller must have ruled out null.
bool readGlueTake(const RecordedTake& take, VoGlueRec& record)
{
    return readRecordBlock(*take.file(), BlockKind::Glue, take.link.fileId, take.link.index,
                           BlockComplaints{take.nodeName, "ERROR: ", "ERROR: ", ""},
                           [&](RecordReader& in) { record.readBody(in); });
}

/// The first translation or rotation that no curve could be connected to, or null.
MPlug takenChannel(const SceneNode& transform)
{
    // The compound is tested as well as its children, because a wire may sit on `translate` as a
    // whole or on `translateX` alone.
    for (const MPlug& channel : {transform["translate"], transform["rotate"]})
        for (const MPlug& plug : {channel, channel.child(0), channel.child(1), channel.child(2)})
            if (plug.isLocked() || !sourcePlug(plug).isNull())
                return plug;
    return {};
}

void freePiece(Network& network, const GlueRig& rig)
{
    for (const MPlug& plug : {rig.control["translate"], rig.control["rotate"], rig.glueObject["InDetailInfo"]})
        if (const MPlug source = sourcePlug(plug); !source.isNull())
            network.cut(source, plug);
    network.wires.doIt();
    // The piece has to leave the control here, since deleting a transform later takes its children
    // along.
    network.dag.reparentNode(rig.piece.object(), rig.parent.object());
    network.dag.doIt();
}

/// The record holds the control's motion; the keys join it with the piece's own place below the control.
void keyPiece(Network& network, const GlueRig& rig, const VoGlueRec& record, const RecordedTake& take)
{
    MObject pieceObject = rig.piece.object();
    const MFnTransform piece(pieceObject);
    const MVector ownTranslation = piece.translation(MSpace::kTransform);
    const MVector pivot = MVector(piece.rotatePivot(MSpace::kObject)) + ownTranslation;
    MEulerRotation rotation;
    piece.getRotation(rotation);
    const MMatrix ownTurn = rotation.asMatrix();

    PoseCurves curves(network, "animCurveTL", rig.glueObject.name(), rig.piece);
    network.wires.doIt();
    for (int frame = 0; frame < record.frameCount(); ++frame) {
        const MMatrix turn = MEulerRotation(toDouble(record.rotations()[frame])).asMatrix();
        // `pivot` is the rotate pivot p plus the piece's own translation t. Under a control that
        // turns by T and moves by c, the pivot lands at (p + t) * T + c; the piece adds p by
        // itself, which leaves (p + t) * T + c - p to key. With p = 0, t = (1, 0, 0), a quarter
        // turn about Z and c = (0, 5, 0), the key is (0, 6, 0).
        const MFloatVector translation = record.translations()[frame] + toFloat(ownTranslation + pivot * turn - pivot);
        // Maya multiplies row vectors, so the piece's own turn stands on the left and acts first.
        const MEulerRotation joined = MEulerRotation::decompose(ownTurn * turn, rotation.order);
        // A matrix does not tell full turns apart. After a key at 179 degrees, a decomposed -179
        // becomes 181, so the curve goes on by 2 degrees and does not swing back by 358.
        const MEulerRotation continuous = frame == 0 ? joined : joined.closestSolution(rotation);
        rotation = MEulerRotation(toDouble(toFloat(continuous.asVector())), rotation.order);
        curves.addKeys(take.timeOf(frame), toDouble(translation), rotation);
    }
}

} // namespace

void VoDevudHook::keyGlueDetail()
{
    const BusyScope busy;
    m_freeze.freeze(Freeze::Reach::AllNodes);

    const SceneNodes glueObjects = allNodes(TypeIds::glueObject);
    printMessage("Num Glue Objects Found: ", glueObjects.size(), "\n");
    bool anyDrives = false;
    bool allSkipped = true;
    for (const SceneNode& glueObject : glueObjects) {
        anyDrives |= glueObject["OutTranslate"].isConnected();
        // `&=` still makes the call once the flag is false; `&&` would pass over the remaining
        // pieces.
        allSkipped &= keyGluedPiece(glueObject) == Keying::Skipped;
    }

    m_freeze.unfreeze(Freeze::Reach::AllNodes);
    m_keyedAway.doIt();
    // A refused piece has already reported its own failure and cleared `allSkipped`. Glue objects
    // that drive nothing are no error.
    if (anyDrives && allSkipped)
        fail("no glued piece could be keyed; each needs a finished recording that is playing");
}

VoDevudHook::Keying VoDevudHook::keyGluedPiece(const SceneNode& glueObject)
{
    if (!require(glueObject["RecordInfo"].isConnected(), "RecordInfo not connected to", glueObject))
        return Keying::Skipped;
    const RecordedTake take(glueObject);
    const GlueRig rig(glueObject);
    if (!take.file() || !require(glueObject["RecordIndex"].isConnected(), "RecordIndex not connected to", glueObject) ||
        !rig.requireWhole())
        return Keying::Skipped;
    rig.print();

    VoGlueRec record;
    if (!checkTake(take, readGlueTake(take, record)))
        return Keying::Refused;
    if (record.frameCount() == 0)
        return Keying::Skipped;
    if (const MPlug channel = takenChannel(rig.piece); !channel.isNull()) {
        fail(channel.name() + " is locked or driven, so it cannot take keys");
        return Keying::Refused;
    }

    freePiece(m_network, rig);
    keyPiece(m_network, rig, record, take);
    if (rig.body)
        m_keyedAway.deleteNode(rig.body.object());
    m_keyedAway.deleteNode(rig.control.object());
    return Keying::Done;
}
