/*
 * Builds a small scene around one Sweep node and turns the node's outputs into plain arrays that
 * tests can check. The constructor wires time, four floors, a path and a profile; tests then
 * change attributes, cuts or layer heights. frame() moves the time before it copies the debris
 * out, while mesh() and railPoints() read at whatever time is current. Debris and the node's own
 * mesh both become a PlainMesh, so the same checks serve either.
 */
#include "SweepTest.h"

#include <maya/MFloatArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>

#include <algorithm>
#include <cmath>
#include <numeric>

bool PlainMesh::isWatertight() const
{
    // Counts directed edges. Two neighbours wound alike use a shared edge as (3, 7) and (7, 3),
    // once each. A missing reverse is an open border, and a count of 2 means a flipped or doubled
    // face. A mesh without faces passes.
    std::map<std::pair<int, int>, int> uses;
    for (const Polygon& face : faces) {
        for (size_t corner = 0; corner < face.size(); ++corner)
            ++uses[{face[corner], face[(corner + 1) % face.size()]}];
    }
    return std::ranges::all_of(uses, [&](const auto& use) {
        return use.second == 1 && uses.contains({use.first.second, use.first.first});
    });
}

// Sums signed tetrahedra from the origin, so outward winding gives a positive result. For a unit
// cube about the origin, each face's cross products add up to length 2, and 0.5 * 2 / 6 over six
// faces gives 1.
double PlainMesh::volume() const
{
    // Fanning from the centroid treats a warped face alike from both sides.
    double volume = 0.0;
    for (const Polygon& face : faces) {
        MVector centroid;
        for (const int vertex : face)
            centroid += MVector(points[vertex]) / static_cast<double>(face.size());
        for (size_t corner = 0; corner < face.size(); ++corner)
            volume +=
                centroid * (MVector(points[face[corner]]) ^ MVector(points[face[(corner + 1) % face.size()]])) / 6;
    }
    return volume;
}

bool PlainMesh::isFinite() const
{
    // One NaN or infinite component makes the length non-finite, so a single test covers all
    // three.
    const auto finite = [](const MVector& vector) { return std::isfinite(vector.length()); };
    return std::ranges::all_of(points, finite) &&
           std::ranges::all_of(uvs, [&](const auto& corners) { return std::ranges::all_of(corners, finite); });
}

PlainMesh meshOf(const DebrisData& debris, int piece)
{
    const PieceMesh& source = *debris.pieceMeshes[piece];
    PlainMesh mesh;
    for (unsigned point = 0; point < source.pointCount(); ++point)
        mesh.points.push_back(source.points[point]);
    // Runs on across faces because the corner arrays are flat: with counts 4 and 3, the second
    // face takes corners 4 to 6.
    unsigned corner = 0;
    for (unsigned face = 0; face < source.polygonCount(); ++face) {
        mesh.faces.emplace_back();
        mesh.uvs.emplace_back();
        for (const unsigned end = corner + source.polygonVertexCounts[face]; corner < end; ++corner) {
            const int uv = source.uvIds[corner];
            mesh.faces.back().push_back(source.polygonConnects[corner]);
            mesh.uvs.back().emplace_back(source.uValues[uv], source.vValues[uv]);
        }
    }
    return mesh;
}

SweepTest::SweepTest()
{
    // The knots equal the coordinates, so u = 3, v = -1.5 lies at x = -1.5, z = 3.
    std::string floor = "surface -du 1 -dv 1 -kv -4 -kv 4";
    for (int z = 0; z < sectionCount; ++z)
        floor += " -ku " + std::to_string(z) + " -p -4 0 " + std::to_string(z) + " -p 4 0 " + std::to_string(z);

    mel("playbackOptions -ast 1 -min 1; createNode Sweep -n sweep; connectAttr time1.outTime sweep.Time");
    for (const auto& [layer, input] : std::map<std::string, std::string>{{"source", "SourceCG"},
                                                                         {"deform", "TargetCG[0]"},
                                                                         {"pressure", "TargetCG[1]"},
                                                                         {"secondary", "TargetCG[2]"}}) {
        mel(floor + " -name " + layer + "Layer");
        mel("connectAttr " + layer + "LayerShape.worldSpace[0] sweep." + input);
    }
    useCurve("InCurve", "-d 1 -p 0 0 0 -p 1 0 0 -p 2 0 0 -p 3 0 0 -p 4 0 0 -p 5 0 0");
    useCurve("InProfile", "-d 1 -per on -p 0.5 0.5 0 -p -0.5 0.5 0 -p -0.5 -0.5 0 -p 0.5 -0.5 0 -p 0.5 0.5 0 "
                          "-k -1 -k 0 -k 1 -k 2 -k 3");
    configure({{"CutsOption", 2}, {"CracksPerLength", 0}});
}

void SweepTest::configure(const std::map<std::string, double>& attributes)
{
    for (const auto& [attribute, value] : attributes)
        set("sweep." + attribute, value);
}

void SweepTest::cutAfter(const std::string& sections)
{
    // setAttr wants the element count first. "1 3" has one blank and gives 2, so numbers need
    // exactly one blank between them and none at the ends.
    const auto count = std::ranges::count(sections, ' ') + 1;
    mel("setAttr sweep.ArrayCut -type Int32Array " + std::to_string(count) + " " + sections);
}

std::string SweepTest::useCurve(const std::string& input, const std::string& flags)
{
    const std::string transform = text("curve " + flags);
    // The -f flag replaces an existing connection, which lets a test swap out the constructor's
    // curves.
    mel("connectAttr -f " + texts("listRelatives -shapes " + transform).at(0) + ".worldSpace[0] sweep." + input);
    return transform;
}

void SweepTest::lift(const std::string& layer, const std::vector<double>& heights)
{
    // Keeps the constructor's CV order, x = -4 before x = 4 at each z; another order would twist
    // the floor. Too few heights throw.
    MPointArray cvs;
    for (int z = 0; z < sectionCount; ++z) {
        cvs.append(-4, heights.at(z), z);
        cvs.append(4, heights.at(z), z);
    }
    MFnNurbsSurface surface(path(layer + "LayerShape"));
    surface.setCVs(cvs, MSpace::kObject);
}

DebrisData SweepTest::frame(double time)
{
    goTo(time);
    return *pluginData<DebrisData>("sweep.NewDebris");
}

PlainMesh SweepTest::mesh()
{
    MObject meshData = data("sweep.OutMesh");
    MFnMesh meshFn(meshData);
    MIntArray counts, connects, uvCounts, uvIds;
    MFloatArray us, vs;
    meshFn.getVertices(counts, connects);
    // Shares the corner order of getVertices, so one index serves both, provided every face has
    // UVs; a face without them would shift the later ids.
    meshFn.getAssignedUVs(uvCounts, uvIds);
    meshFn.getUVs(us, vs);

    PlainMesh mesh{meshPoints("sweep.OutMesh"), {}, {}};
    int corner = 0;
    for (const int count : valuesOf(counts)) {
        mesh.faces.emplace_back();
        mesh.uvs.emplace_back();
        for (const int end = corner + count; corner < end; ++corner) {
            mesh.faces.back().push_back(connects[corner]);
            mesh.uvs.back().emplace_back(us[uvIds[corner]], vs[uvIds[corner]]);
        }
    }
    return mesh;
}

std::vector<MPoint> SweepTest::railPoints()
{
    MObject curve = data("sweep.OutCurve");
    MPointArray cvs;
    MFnNurbsCurve(curve).getCVs(cvs);
    return valuesOf(cvs);
}

std::vector<int> SweepTest::releasedOf(const DebrisData& debris)
{
    std::vector<int> pieces;
    for (int piece = 0; piece < debris.count; ++piece) {
        // A piece from section 2 to 3 has its middle at 2.5 and is named 5. Rounding keeps a value
        // such as 4.9999 from becoming 4.
        if (debris.debrisTypes[piece] == DebrisType::Primary)
            pieces.push_back(static_cast<int>(std::lround(2 * debris.pieceU[piece])));
    }
    return pieces;
}
