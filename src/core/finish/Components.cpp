/*
 * Picks faces and edges of a finished mesh by the kind of each face and outputs them as Maya
 * component lists. The flags of the node become small bit sets of kinds, which are matched against
 * the builder's `faceIds`. Those ids must hold one entry for each polygon, in the order of the
 * mesh. Side faces are what makes a border: a border face or edge is one where an upper or lower
 * face touches a side.
 */
#include "core/finish/MeshFinish.h"

#include "core/node/Inputs.h"

#include <maya/MFnComponentListData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshPolygon.h>

namespace {

/// The face kinds that a row of flags switches on.
class KindSet {
public:
    // Flag k stands for kind k, so the order of the array matters: with only flag 1 on, the bits
    // are 2 and `has(1)` holds. The constructor is left implicit so that a braced pair can be
    // passed as a `KindSet`.
    template <std::size_t Count>
    KindSet(const Inputs& in, const std::array<MObject, Count>& flags)
    {
        for (unsigned kind = 0; kind < Count; ++kind)
            m_bits |= static_cast<unsigned>(in.flag(flags[kind])) << kind;
    }

    bool isEmpty() const { return m_bits == 0; }
    bool has(int kind) const
    {
        // The cast turns a negative kind into a huge number, so one comparison rejects both ends
        // before the shift, which would be undefined for such a count.
        return static_cast<unsigned>(kind) < FinishAttributes::faceKindCount && (m_bits >> kind & 1);
    }

private:
    unsigned m_bits = 0;
};

bool isSide(int kind)
{
    // Relies on the side kinds coming last in `FaceKind`.
    return kind >= static_cast<int>(FaceKind::InnerSide);
}

bool holds(const MIntArray& values, int value)
{
    // A linear search is enough for the few neighbours of one face.
    for (unsigned i = 0; i < values.length(); ++i)
        if (values[i] == value)
            return true;
    return false;
}

/// The faces that share an edge with the polygon's, each once, edge by edge. Maya's own list of connected faces may
/// also hold those that meet it only at a corner, which are no neighbours here.
void getEdgeNeighbours(MItMeshPolygon& polygon, MItMeshEdge& edge, MIntArray& neighbours)
{
    MIntArray edges;
    MIntArray faces;
    polygon.getEdges(edges);
    neighbours.clear();
    for (unsigned e = 0; e < edges.length(); ++e) {
        int previous = 0;
        // Moves the caller's iterator, which is reused for every polygon instead of being built
        // anew. `previous` is only there because the call demands it.
        edge.setIndex(edges[e], previous);
        edge.getConnectedFaces(faces);
        // Two faces can share more than one edge, hence the search before adding.
        for (unsigned f = 0; f < faces.length(); ++f)
            if (faces[f] != static_cast<int>(polygon.index()) && !holds(neighbours, faces[f]))
                neighbours.append(faces[f]);
    }
}

/// The faces of the chosen kinds; for a border, every side face and its neighbours of the border's kind.
MIntArray selectFaces(MObject mesh, const MIntArray& kinds, const KindSet& chosen, const KindSet& borders)
{
    MIntArray faces;
    MIntArray neighbours;
    MItMeshEdge edge(mesh);
    for (MItMeshPolygon polygon(mesh); !polygon.isDone(); polygon.next()) {
        const int kind = kinds[polygon.index()];
        // As soon as one border flag is on, every side face is taken, even if its own kind is not
        // chosen.
        const bool isBorder = isSide(kind) && !borders.isEmpty();
        if (isBorder || chosen.has(kind))
            faces.append(static_cast<int>(polygon.index()));
        if (!isBorder)
            continue;
        getEdgeNeighbours(polygon, edge, neighbours);
        // A face can enter the list repeatedly, once for its own kind and once for each side face
        // next to it, so the length of the list is no count of faces.
        for (unsigned i = 0; i < neighbours.length(); ++i)
            if (borders.has(kinds[neighbours[i]]))
                faces.append(neighbours[i]);
    }
    return faces;
}

/// The edges where a side face meets a face of the border's kind.
MIntArray selectEdges(MObject mesh, const MIntArray& kinds, const KindSet& borders)
{
    MIntArray edges;
    MIntArray faces;
    // Without any border flag the loop ends before its first edge.
    for (MItMeshEdge edge(mesh); !borders.isEmpty() && !edge.isDone(); edge.next()) {
        bool touchesSide = false;
        bool touchesBorder = false;
        edge.getConnectedFaces(faces);
        for (unsigned i = 0; i < faces.length(); ++i) {
            // Both marks gather over all faces of the edge, so neither their order nor their
            // number matters.
            touchesSide |= isSide(kinds[faces[i]]);
            touchesBorder |= borders.has(kinds[faces[i]]);
        }
        if (touchesSide && touchesBorder)
            edges.append(edge.index());
    }
    return edges;
}

MObject componentList(MFn::Type type, MIntArray elements)
{
    // An empty `elements` still yields a valid list, holding a component without members.
    MFnSingleIndexedComponent componentFn;
    MObject component = componentFn.create(type);
    componentFn.addElements(elements);
    MFnComponentListData listFn;
    const MObject list = listFn.create();
    listFn.add(component);
    return list;
}

} // namespace

void outputComponents(MDataBlock& block, const FinishAttributes& attributes, const MObject& mesh,
                      const MeshBuilder& builder)
{
    const Inputs in(block);
    MIntArray faces;
    MIntArray edges;
    // With the flag off both lists stay empty but are still written below, so that no earlier
    // selection lingers on the outputs.
    if (in.flag(attributes.OutputComponentsFlag)) {
        faces =
            selectFaces(mesh, builder.faceIds, {in, attributes.CompFaceFlags}, {in, attributes.CompBorderFaceFlags});
        edges = selectEdges(mesh, builder.faceIds, {in, attributes.CompBorderEdgeFlags});
        // `OutFaceArray` is null unless the node has created that attribute, as
        // `declareComponents` does not.
        if (!attributes.OutFaceArray.isNull())
            block.outputValue(attributes.OutFaceArray).set(MFnIntArrayData().create(builder.faceIds));
    }
    block.outputValue(attributes.OutFaceComponent).set(componentList(MFn::kMeshPolygonComponent, faces));
    block.outputValue(attributes.OutEdgeComponent).set(componentList(MFn::kMeshEdgeComponent, edges));
}
