#include "commands/keying/RecordedTake.h"

#include "commands/blast/VoDevudHook.h"

#include <maya/MFnPluginData.h>

RecordedTake::RecordedTake(const SceneNode& recorder) : nodeName(recorder.name())
{
    int index = 0;
    MObject info;
    recorder["RecordIndex"].getValue(index);
    if (recorder["RecordInfo"].isConnected() && recorder["RecordInfo"].getValue(info) && !info.isNull())
        link = RecordLink(dynamic_cast<const RecordData*>(MFnPluginData(info).constData()), index);
    recorder["PlayBackStart"].getValue(start);
    recorder["TimeStretch"].getValue(stretch);
}

bool VoDevudHook::checkTake(const RecordedTake& take, bool wasRead)
{
    if (!wasRead)
        fail("the recording of " + take.nodeName + " cannot be read");
    else if (take.stretch == 0)
        fail(take.nodeName + " cannot be keyed while its TimeStretch is 0");
    return wasRead && take.stretch != 0;
}
