// A module whose entry points have C linkage. Maya looks for them by their C++ names, and so finds none.

#include <maya/MObject.h>
#include <maya/MStatus.h>

extern "C" {
__attribute__((visibility("default"))) extern char MApiVersion[];
char MApiVersion[] = "200800";

__attribute__((visibility("default"))) MStatus initializePlugin(MObject)
{
    return MS::kSuccess;
}

__attribute__((visibility("default"))) MStatus uninitializePlugin(MObject)
{
    return MS::kSuccess;
}
}
