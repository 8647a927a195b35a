/*
 * Works out a normal for each corner, and the list of distinct normals that the corners refer to.
 * Corners are first grouped: by vertex if the mesh has no hard edges, and otherwise into fans
 * joined across smooth edges. One pass over the faces sums their area vectors by group, and a
 * second turns the sums into normals. The list is made separately, from the normals that the mesh
 * keeps.
 */
#include "geometry/mesh/Shading.h"

#include "geometry/mesh/Mesh.h"

#include <algorithm>
#include <numeric>

namespace host {
namespace {

/// Disjoint sets of corners.
class Fans {
public:
    explicit Fans(int cornerCount) : m_parent(cornerCount) { std::iota(m_parent.begin(), m_parent.end(), 0); }

    int find(int corner)
    {
        // Each corner passed is hung from its grandparent, which shortens the path for later
        // calls.
        while (m_parent[corner] != corner)
            corner = m_parent[corner] = m_parent[m_parent[corner]];
        return corner;
    }

    void join(int a, int b)
    {
        const int root = find(b);
        m_parent[find(a)] = root;
    }

    /// A number for each corner that is the same within a set.
    std::vector<int> labels() &&
    {
        // A root stays its own parent, so overwriting in place does not disturb the corners still
        // to come. Labels are corner numbers, and so below the corner count.
        for (int corner = 0; corner < std::ssize(m_parent); ++corner)
            m_parent[corner] = find(corner);
        return std::move(m_parent);
    }

private:
    std::vector<int> m_parent;
};

/// Labels the corners that reach each other across smooth edges without leaving their vertex.
std::vector<int> smoothFans(const Mesh& mesh)
{
    const auto topology = mesh.topology();
    Fans fans(mesh.cornerCount());
    std::vector<std::array<int, 2>> firstCorners(topology->edgeCount(), {-1, -1});
    for (int face = 0; face < mesh.faceCount(); ++face) {
        const int first = mesh.firstCorner(face);
        const int size = mesh.faceSize(face);
        for (int i = 0; i < size; ++i) {
            const int edge = topology->edgeAfter(first + i);
            if (!mesh.isEdgeSmooth(edge))
                continue;
            for (const int corner : {first + i, first + (i + 1) % size}) {
                // Each edge has one slot for each of its two vertices. The first corner met there
                // fills the slot, and those of later faces join it, however many faces the edge
                // has. Keeping the ends apart stops a fan from spreading to another vertex.
                int& partner = firstCorners[edge][mesh.cornerVertices()[corner] == topology->edge(mesh, edge)[1]];
                if (partner < 0)
                    partner = corner;
                fans.join(corner, partner);
            }
        }
    }
    return std::move(fans).labels();
}

} // namespace

std::vector<MFloatVector> shadeCorners(const Mesh& mesh)
{
    // Without hard edges all corners of a vertex share a normal, and the topology need not be built.
    const std::vector<int> fans = mesh.hasHardEdges() ? smoothFans(mesh) : mesh.cornerVertices();
    // Groups are numbered by corner or by vertex, so there is room for either.
    std::vector<MVector> sums(std::max(mesh.cornerCount(), mesh.vertexCount()));
    for (int face = 0; face < mesh.faceCount(); ++face) {
        const MVector area = mesh.areaVector(face);
        for (int corner = mesh.firstCorner(face); corner < mesh.firstCorner(face + 1); ++corner)
            sums[fans[corner]] += area;
    }

    std::vector<MFloatVector> normals(mesh.cornerCount());
    for (int face = 0; face < mesh.faceCount(); ++face) {
        for (int corner = mesh.firstCorner(face); corner < mesh.firstCorner(face + 1); ++corner) {
            const MVector& sum = sums[fans[corner]];
            // A locked normal replaces the result for its corner only; the face still counts in
            // the sum for the others. A sum can be zero, as when area vectors (0, 0, 2) and (0, 0,
            // -2) meet, and each corner then takes the normal of its own face.
            if (const MFloatVector* locked = mesh.lockedNormal(corner))
                normals[corner] = *locked;
            else
                normals[corner] = sum.length() > 0 ? sum.normal() : mesh.faceNormal(face);
        }
    }
    return normals;
}

NormalList normalList(const Mesh& mesh)
{
    const std::vector<MFloatVector>& corners = mesh.cornerNormals();
    NormalList list;
    list.cornerEntries.reserve(corners.size());
    // The entries of a vertex form a chain; most vertices have one entry.
    std::vector<int> firstEntry(mesh.vertexCount(), -1);
    std::vector<int> nextEntry;
    for (int corner = 0; corner < mesh.cornerCount(); ++corner) {
        const int vertex = mesh.cornerVertices()[corner];
        int entry = firstEntry[vertex];
        int previous = -1;
        // Leaves the end of the chain in previous, where a new entry is hooked on. Corners of one
        // vertex with normals n, m, n get entries 0, 1, 0 in an otherwise empty list.
        for (; entry >= 0 && !(list.normals[entry] == corners[corner]); entry = nextEntry[entry])
            previous = entry;
        if (entry < 0) {
            entry = static_cast<int>(list.normals.size());
            (previous < 0 ? firstEntry[vertex] : nextEntry[previous]) = entry;
            list.normals.push_back(corners[corner]);
            nextEntry.push_back(-1);
        }
        list.cornerEntries.push_back(entry);
    }
    return list;
}

} // namespace host
