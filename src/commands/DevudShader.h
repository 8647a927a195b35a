#pragma once

#include "commands/kit/HookCommand.h"

/// The command `blastshader n`: gives the faces of kind n in the selected damage and debris meshes the selected
/// material, through an object group that the generator fills anew in every frame.
class DevudShader : public HookCommand {
public:
    static void* creator() { return new DevudShader; }
    MStatus doIt(const MArgList& arguments) override;

private:
    void assign(const SceneNode& mesh, const SceneNode& generator, unsigned faceKind, const SceneNode& shadingEngine);
    void cutFromFirstDestination(MDGModifier& modifier, const MPlug& source);
    void connectWithMel(const SceneNode& from, const MString& source, const SceneNode& to, const MString& destination);
};
