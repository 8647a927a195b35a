#pragma once

#include "commands/kit/Network.h"
#include "debris/DebrisEmitPiece.h"

#include <array>
#include <vector>

class MeshBuilder;

/// Rebuilds an emitter's recorded pieces as ordinary meshes, each with a reference copy, in groups under a parent.
class DebrisModels {
public:
    /// With a `subMeshCount` of 0 a piece is one mesh; otherwise it is one for each class of faces that it has.
    DebrisModels(Network& network, const SceneNode& parent, unsigned subMeshCount);

    /// Gives the piece's transform.
    SceneNode add(const DebrisEmitPiece& piece);

    /// Queues what remains once all pieces are there. `shadingEngines` goes by class, and may hold nulls.
    /// `lastSetMember` is the index of `dagSetMembers` that the command used last.
    void finish(const SceneNodes& shadingEngines, unsigned& lastSetMember);

private:
    /// A node of the visible model, and its counterpart in the reference model.
    struct Pair {
        SceneNode shown;
        SceneNode reference;
    };

    Pair addMeshes(const MeshBuilder& mesh, const Pair& transforms, unsigned faceClass);
    void addWholePiece(const MeshBuilder& mesh, const Pair& transforms, const MString& name);
    void addSubMeshes(const MeshBuilder& whole, const Pair& transforms);

    Network& m_network;
    unsigned m_subMeshCount = 0;
    Pair m_primaryGroups;
    Pair m_secondaryGroups;
    std::vector<std::pair<Pair, unsigned>> m_shapes; ///< with their class, which is 0 for a whole piece
};
