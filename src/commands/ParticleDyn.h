#pragma once

#include "commands/kit/HookCommand.h"

/// The command `ParticleDyn`: selects or names the child of a node whose name begins with "DParticle".
class ParticleDyn : public HookCommand {
public:
    static void* creator() { return new ParticleDyn; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;

private:
    void findParticle(const MString& parentName, bool select);
};
