#pragma once

#include "commands/kit/HookCommand.h"

struct RecordedTake;

/// The command `blasthook`: builds control surfaces with their debris networks, switches them, records them, and turns
/// a recording into keys.
class VoDevudHook : public HookCommand {
public:
    static void* creator() { return new VoDevudHook; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;
    MStatus undoIt() override;
    MStatus redoIt() override;

private:
    // ControlSurface.cpp
    void newControlSurface();
    void addTargetLayer(const MString& surfaceName);

    // Visibility.cpp
    void sourceVisibility(const MString& name, int mode);
    void targetVisibility(const MString& name, int mode);
    void mapVisibility(const MString& name, int layer, int on);

    // Switches.cpp
    void blockSolvers(const MString& name, int value);
    void setDebrisSolver(const MString& name, int value);
    void bake(const MString& surfaceName, int state);
    void applyModifier(int kind, const MString& attribute, double value);

    // keying/CleanScene.cpp
    void cleanScene(int deletesParticles, int deletesSources);
    void fixScene();

    // keying/KeyGlue.cpp, keying/KeyDebris.cpp
    void keyGlueDetail();
    bool keyGluedPiece(const SceneNode& glueObject);
    void keyDebris();
    bool keyEmitter(const SceneNode& emitter, unsigned& lastSetMember);
    bool checkStretch(const RecordedTake& take);

    MDGModifier m_keyedAway; ///< deletes what keys have replaced, after all else
    Network m_debrisNetwork; ///< hangs from `m_network`, so it is undone first and redone last
    double m_randomValue = 0;
};
