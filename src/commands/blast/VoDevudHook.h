#pragma once

#include "commands/kit/HookCommand.h"

#include <array>
#include <string_view>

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
    /// What became of one recording node. One that is `Refused` has failed the command with its own reason.
    enum class Keying { Done, Skipped, Refused };
    void keyGlueDetail();
    Keying keyGluedPiece(const SceneNode& glueObject);
    void keyDebris();
    Keying keyEmitter(const SceneNode& emitter, unsigned& lastSetMember);

    // keying/RecordedTake.cpp
    bool checkTake(const RecordedTake& take, bool wasRead);

    MDGModifier m_keyedAway; ///< deletes what keys have replaced, after all else
    Network m_debrisNetwork; ///< hangs from `m_network`, so it is undone first and redone last
    double m_randomValue = 0;
};

/// How one of a layer's four shapes is known by its name.
struct LayerShapeName {
    std::string_view ending; ///< of a shape that `blasthook` made
    std::string_view word;   ///< anywhere in a name that the user gave
    std::string_view capitalisedWord;
};

/// In the order of a DevudSurface's `Target`.
inline constexpr std::array<LayerShapeName, 4> layerShapeNames = {{
    {"_deformShape", "deform", "Deform"},
    {"_pressureShape", "pressure", "Pressure"},
    {"_secondaryShape", "secondary", "Secondary"},
    {"_cracksShape", "cracks", "Cracks"},
}};
