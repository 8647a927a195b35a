#pragma once

#include <maya/MObject.h>
#include <maya/MPxData.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MSyntax.h>
#include <maya/MTypeId.h>

#ifdef _WIN32
#define MAYA_PLUGIN_EXPORT __declspec(dllexport)
#else
#define MAYA_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/// The entry points that every module defines, with C++ linkage: Maya looks for them by their C++ names. Declared here
/// so that they are exported whatever the build's default.
MAYA_PLUGIN_EXPORT MStatus initializePlugin(MObject plugin);
MAYA_PLUGIN_EXPORT MStatus uninitializePlugin(MObject plugin);

// Exactly one source of a module includes this header without MNoVersionString, and so stamps the module.
#ifndef MNoVersionString
extern "C" {
MAYA_PLUGIN_EXPORT extern char MApiVersion[];
char MApiVersion[] = "200800";
}
#endif

/// Registers what a module offers. Valid inside initializePlugin and uninitializePlugin.
class MFnPlugin {
public:
    using MCreatorFunction = void* (*)();
    using MInitializeFunction = MStatus (*)();
    using MCreateSyntaxFunction = MSyntax (*)();

    MFnPlugin(MObject& object, const char* vendor = "Unknown", const char* version = "Unknown",
              const char* requiredApiVersion = "Any", MStatus* status = nullptr);

    MStatus registerCommand(const MString& name, MCreatorFunction creator, MCreateSyntaxFunction syntax = nullptr);
    MStatus deregisterCommand(const MString& name);

    MStatus registerData(const MString& name, const MTypeId& id, MCreatorFunction creator,
                         MPxData::Type type = MPxData::kData);
    MStatus deregisterData(const MTypeId& id);

    MStatus registerNode(const MString& name, const MTypeId& id, MCreatorFunction creator,
                         MInitializeFunction initialize, MPxNode::Type type = MPxNode::kDependNode,
                         const MString* classification = nullptr);
    MStatus deregisterNode(const MTypeId& id);

    /// Names the MEL procedures that run after loading and before unloading.
    MStatus registerUI(const MString& creationProcedure, const MString& deletionProcedure,
                       const MString& creationBatchProcedure = "", const MString& deletionBatchProcedure = "");

private:
    MObject m_module;
};
