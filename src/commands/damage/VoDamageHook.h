#pragma once

#include "commands/kit/HookCommand.h"
#include "commands/kit/SceneNode.h"

#include <array>
#include <optional>

/// The parts of a control surface that a slab or a sweep on one of its layers is wired to.
struct DamageSite {
    /// None unless the shape comes from a DevudSurface that has a handler, and its transform has a debris network.
    static std::optional<DamageSite> of(const SceneNode& layerShape);

    SceneNode layerTransform;
    SceneNode sourceShape;           ///< the layer shape itself when the DevudSurface has no source
    std::array<SceneNode, 4> layers; ///< the layer shape, then the first shapes on the other three targets, if any
    SceneNode debrisSolver;
    SceneNode dataHandler;
};

/// The command `damagehook`: builds slabs and sweeps on a control surface, and edits the meshes that show them.
class VoDamageHook : public HookCommand {
public:
    static void* creator() { return new VoDamageHook; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;
    MStatus undoIt() override;

private:
    // DamageNetwork.cpp
    void addSlabDamage();
    SceneNode buildDamageNetwork(const DamageSite& site, const MTypeId& producerType, const char* role);

    // Sweeps.cpp
    void sweepWithProfile(const MString& profileName);
    void createSweeps(const MString& profileName, int profileKind);
    SceneNode recoilCurve();
    void modifyProfile(const MString& profileName);
    void findProfile();

    // Meshes.cpp
    void hookEdges(const MString& attribute) { hookComponents("OutEdgeComponent", attribute); }
    void hookFaces(const MString& attribute) { hookComponents("OutFaceComponent", attribute); }
    void hookComponents(const char* components, const MString& attribute);
    void adjustSubMeshes(int count);
    void addSubMesh(const SceneNode& generator, const SceneNode& parent);
    void adjustPrimaryMeshes(int count);
    static void dropSubMeshElements(const SceneNode& generator, unsigned index);

    std::optional<MString> m_name; ///< the prefix of new nodes' names
    MString m_recoilCurveName;     ///< shared by all sweeps of the call
    std::vector<std::pair<SceneNode, unsigned>> m_addedSubMeshes;
};
