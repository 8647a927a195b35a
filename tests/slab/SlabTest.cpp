/*
 * Builds a small Maya scene around one Slab node and turns its results into plain points and faces
 * that tests can check. buildOn() makes the node and its surfaces, the layer and map helpers
 * change its inputs, and restart() or step() moves the time and asks for a new result. The surface
 * at rest, the current frame and the number of images written are kept between calls. A layer has
 * to be added before it can be warped.
 */
#include "SlabTest.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMesh.h>

#include <algorithm>
#include <cmath>

bool Solid::isClosed() const
{
    // An edge is stored with its smaller vertex first and counts +1 when walked upwards, -1 when
    // walked downwards. In a cube one face walks from 0 to 1 and its neighbour from 1 to 0, so the
    // edge ends at 0; an edge on a border keeps +1 or -1.
    std::map<std::pair<int, int>, int> balance;
    for (const std::vector<int>& face : faces) {
        for (std::size_t i = 0; i < face.size(); ++i) {
            const int a = face[i];
            const int b = face[(i + 1) % face.size()];
            balance[{std::min(a, b), std::max(a, b)}] += (a < b) - (b < a);
        }
    }
    // all_of() is true for an empty map, so a solid without faces is ruled out separately.
    return !faces.empty() && std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

double Solid::volume() const
{
    double sum = 0;
    for (const std::vector<int>& face : faces) {
        // The face is cut into a fan of triangles at its first vertex. Each triple product is six
        // times the signed volume of the tetrahedron between the origin and a triangle, hence the
        // division by 6. The result is independent of the origin only for a closed solid.
        for (std::size_t i = 2; i < face.size(); ++i)
            sum += MVector(points[face[0]]) * (MVector(points[face[i - 1]]) ^ MVector(points[face[i]]));
    }
    return sum / 6;
}

bool Solid::isFinite() const
{
    // One NaN or infinite coordinate spoils the sum, since even opposite infinities add up to NaN.
    return std::ranges::all_of(points, [](const MPoint& p) { return std::isfinite(p.x + p.y + p.z); });
}

bool Solid::hasPoint(const MPoint& point, double tolerance) const
{
    return std::ranges::any_of(points, [&](const MPoint& p) { return p.distanceTo(point) <= tolerance; });
}

Solid solidOf(const DebrisData& debris, int piece)
{
    const PieceMesh& mesh = *debris.pieceMeshes[piece];
    Solid solid;
    for (unsigned i = 0; i < mesh.pointCount(); ++i)
        solid.points.push_back(mesh.points[i]);
    // The corners of all faces lie one after another in polygonConnects, so this index runs on
    // from face to face.
    unsigned corner = 0;
    for (unsigned face = 0; face < mesh.polygonCount(); ++face) {
        for (int& vertex : solid.faces.emplace_back(mesh.polygonVertexCounts[face]))
            vertex = mesh.polygonConnects[corner++];
    }
    return solid;
}

SlabTest::SlabTest()
{
    mel("playbackOptions -ast 1 -min 1 -max 100");
    buildOn(square());
}

SlabTest::Nurbs SlabTest::square()
{
    // Evenly spaced control vertices on a single cubic span make the position linear in the
    // parameter: 0, 4, 8, 12 gives x = 12 u.
    Nurbs surface;
    for (int u = 0; u < 4; ++u) {
        for (int v = 0; v < 4; ++v)
            surface.cvs.emplace_back(4 * u, 4 * v, 0);
    }
    return surface;
}

void SlabTest::buildOn(const Nurbs& surface)
{
    for (const std::string name : {"slab", "source", "deform", "pressure", "secondary", "cracks"}) {
        if (exists(name))
            mel("delete " + name);
    }
    // addSurface() and warp() read the shape from here, so it is set before any surface is made.
    rest = surface;
    mel("createNode Slab -name slab; connectAttr time1.outTime slab.Time");
    addSurface("source", "SourceCG");
    addSurface("deform", "TargetCG[0]");
    setSlab({{"FractureSizeU", 4},
             {"FractureSizeV", 2},
             {"FractureBoxSizeU", 2},
             {"FractureBoxSizeV", 2},
             {"FractureBoxWrapOption", 0}});
}

void SlabTest::addLayer(const std::string& name)
{
    addSurface(name, name == "pressure" ? "TargetCG[1]" : name == "secondary" ? "TargetCG[2]" : "TargetCG[3]");
}

void SlabTest::addSurface(const std::string& name, const std::string& input)
{
    mel("createNode transform -name " + name);
    MPointArray cvs;
    for (const MPoint& cv : rest.cvs)
        cvs.append(cv);
    const MDoubleArray knotsU(rest.knotsU.data(), rest.knotsU.size());
    const MDoubleArray knotsV(rest.knotsV.data(), rest.knotsV.size());
    MObject transform = node(name);
    const MObject shape = MFnNurbsSurface().create(cvs, knotsU, knotsV, rest.degreeU, rest.degreeV, rest.formU,
                                                   rest.formV, false, transform);
    // The connection below and warp() find the shape by this name.
    MFnDependencyNode(shape).setName((name + "Shape").c_str());
    mel("connectAttr " + name + "Shape.worldSpace[0] slab." + input);
}

void SlabTest::setSlab(const Settings& settings)
{
    for (const auto& [attribute, value] : settings)
        set("slab." + attribute, value);
}

void SlabTest::setText(const std::string& attribute, const std::string& value)
{
    mel("setAttr slab." + attribute + " -type \"string\" \"" + value + "\"");
}

void SlabTest::warp(const std::string& layer, const Warp& function)
{
    // Starting from the surface at rest keeps calls from adding up: lifting a layer by 0.5 twice
    // leaves it at 0.5.
    MPointArray cvs;
    for (const MPoint& cv : rest.cvs)
        cvs.append(function(cv));
    MFnNurbsSurface(path(layer + "Shape")).setCVs(cvs);
}

void SlabTest::lift(const std::string& layer, double height)
{
    warp(layer, [=](MPoint p) { return p + MVector(0, 0, height); });
}

std::string SlabTest::writeImage(int width, int height, const std::function<int(int, int)>& brightness)
{
    std::string content = "P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    // A PGM file begins with its top row, so the rows are written from the highest down to 0.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            content += static_cast<char>(brightness(x, y));
    }
    return writeFile("image" + std::to_string(images++) + ".pgm", content).string();
}

std::string SlabTest::connectMap(const std::string& attribute, const std::string& image)
{
    const std::string texture = text("createNode file");
    mel("setAttr " + texture + ".fileTextureName -type \"string\" \"" + image + "\"");
    mel("connectAttr -force " + texture + ".outColor slab." + attribute);
    return texture;
}

void SlabTest::restart()
{
    // Setting the counter to 0 lets step() arrive at frame 1, and later steps count on from there.
    goTo(frame = 0);
    step();
}

void SlabTest::step(double frames)
{
    goTo(frame += frames);
    // Maya computes an output on demand, so without this request the frame would pass without an
    // evaluation.
    data("slab.OutMesh");
}

Solid SlabTest::mesh()
{
    Solid solid{meshPoints("slab.OutMesh"), {}};
    const MFnMesh meshFn(data("slab.OutMesh"));
    MIntArray counts;
    MIntArray connects;
    meshFn.getVertices(counts, connects);
    unsigned corner = 0;
    for (unsigned face = 0; face < counts.length(); ++face) {
        for (int& vertex : solid.faces.emplace_back(counts[face]))
            vertex = connects[corner++];
    }
    return solid;
}

int SlabTest::visibleFaces(FaceKind kind)
{
    const BakeData& info = bake();
    int count = 0;
    for (unsigned face = 0; face < info.meshFaceKinds.length(); ++face)
        count += info.faceKind(face) == kind && info.isFaceKept(face);
    return count;
}
