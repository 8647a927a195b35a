/*
 * Turns visible shapes into coloured triangles, lines and points in world space, appended to a
 * DrawList that many shapes can share. `addShape` picks a routine by the node's API type. Meshes
 * and NURBS surfaces share one path through PlacedMesh, which ends in lit triangles, or in
 * outlines while the shape is templated. Curves, particles, fluids and locators build their lines
 * and points directly.
 */
#include "viewport/ShapeDrawing.h"

#include "dynamics/Fluid.h"
#include "dynamics/ParticleArrays.h"
#include "geometry/Shapes.h"
#include "geometry/mesh/Triangulation.h"
#include "graph/Dag.h"
#include "viewport/FaceColors.h"
#include "viewport/PlacedMesh.h"

#include <algorithm>

namespace host {
namespace {

using Imath::V3f;
using Imath::V4f;

const V3f ParticleColor(1.0f, 0.93f, 0.75f);
const V3f SmokeColor(0.9f, 0.9f, 0.9f);

/// A smooth normal that leans further than this from its triangle (about 45 degrees) lies on a sharp edge, and would
/// shade a splinter like a pebble.
constexpr float LeastNormalAgreement = 0.7f;
constexpr int LeastCurveSegments = 96;

V4f withOpacity(const V3f& color, double opacity)
{
    return {color.x, color.y, color.z, static_cast<float>(opacity)};
}

void addLine(DrawList& list, const VisibleShape& shape, const V3f& from, const V3f& to)
{
    const V4f color = wireColorOf(shape);
    list.lines.insert(list.lines.end(), {{from, color}, {to, color}});
}

void addTriangle(DrawList& list, const PlacedMesh& placed, std::array<int, 3> corners, const ColorMap& color)
{
    const Mesh& mesh = placed.mesh();
    // A mirroring transform turns the winding round. Swapping two corners turns it back, and has
    // to come before the cross product, or `facing` would point inwards and disagree with the
    // smooth normals.
    if (placed.isMirrored())
        std::swap(corners[1], corners[2]);
    const auto point = [&](int corner) { return placed.points()[mesh.cornerVertices()[corner]]; };
    const V3f facing =
        (point(corners[1]) - point(corners[0])).cross(point(corners[2]) - point(corners[0])).normalized();

    for (const int corner : corners) {
        const V3f smooth = placed.normal(corner);
        // A negative id means that the corner has no UV; the colour is then looked up at a default
        // one.
        const Mesh::UV uv = mesh.uvId(corner) >= 0 ? mesh.uvs()[mesh.uvId(corner)] : Mesh::UV{};
        // With unit normals, a smooth normal 60 degrees off gives 0.5 and is replaced by the flat
        // one; at 30 degrees it gives 0.87 and stays.
        list.triangles.push_back(
            {point(corner), smooth.dot(facing) < LeastNormalAgreement ? facing : smooth, toDrawn(color(uv.u, uv.v))});
    }
}

void addShaded(DrawList& list, const VisibleShape& shape, const MVector& plainColor)
{
    const PlacedMesh placed(shape);
    const FaceColors colors(*shape.node, placed.mesh().faceCount(), plainColor);
    std::vector<int> corners;
    for (int face = 0; face < placed.mesh().faceCount(); ++face) {
        corners.clear();
        triangulateFace(placed.mesh(), face, corners);
        for (std::size_t first = 0; first < corners.size(); first += 3)
            addTriangle(list, placed, {corners[first], corners[first + 1], corners[first + 2]}, colors.of(face));
    }
}

void addWireframe(DrawList& list, const VisibleShape& shape)
{
    const PlacedMesh placed(shape);
    for (int face = 0; face < placed.mesh().faceCount(); ++face) {
        const std::span<const int> outline = placed.mesh().faceVertices(face);
        // The modulo closes the outline: a quad gives the edges 0-1, 1-2, 2-3 and 3-0. An edge
        // between two faces is added once for each.
        for (std::size_t index = 0; index < outline.size(); ++index)
            addLine(list, shape, placed.points()[outline[index]],
                    placed.points()[outline[(index + 1) % outline.size()]]);
    }
}

void addCurve(DrawList& list, const VisibleShape& shape)
{
    const NurbsCurve* curve = curveOf(shape.node->toMObject());
    if (!curve)
        return;
    // A curve drawn on a surface lives in the underworld of that surface, so the parent of its DAG
    // root is the surface's node. Its points are then the surface's parameters, with x and y as u
    // and v, and the surface's matrix places the result. Without a surface, the curve's own points
    // and matrix are used.
    Node* carrier = inUnderworld(*shape.node) ? dagRoot(*shape.node).parent() : nullptr;
    const NurbsSurface* surface = surfaceOf(toMObject(carrier));
    const MMatrix toWorld = surface ? worldMatrix(*carrier) : shape.toWorld;
    const auto pointAt = [&](double parameter) {
        const MPoint point = curve->point(parameter);
        return toDrawn((surface ? surface->point({point.x, point.y}) : point) * toWorld);
    };
    for (const Basis::Piece& piece : curve->basis().pieces(LeastCurveSegments))
        addLine(list, shape, pointAt(piece.start), pointAt(piece.end));
}

void addParticles(DrawList& list, const VisibleShape& shape)
{
    const ParticleArrays particles(*shape.node);
    const ParticleArray* colors = particles.find("rgbPP");
    const ParticleArray* opacities = particles.find("opacityPP");
    for (std::size_t index = 0; index < particles.count(); ++index) {
        // Colour and opacity for each particle are optional. An array that is absent, or holds the
        // other kind of data, gives way to ParticleColor or full opacity.
        const V4f color = withOpacity(colors && colors->vectors ? toDrawn((*colors->vectors)[index]) : ParticleColor,
                                      opacities && opacities->numbers ? (*opacities->numbers)[index] : 1);
        list.points.push_back({toDrawn(particles.positions()[index]), shape.templated ? TemplateColor : color});
    }
}

/// `toWorld` places the cube from 0 to 1.
void addBoxOutline(DrawList& list, const VisibleShape& shape, const Imath::M44f& toWorld)
{
    // Bits 0, 1 and 2 of the number are x, y and z, so corner 5 is (1, 0, 1).
    const auto corner = [&](int bits) { return V3f(Imath::V3i(bits & 1, bits >> 1 & 1, bits >> 2)) * toWorld; };
    for (int from = 0; from < 8; ++from)
        for (const int axis : {1, 2, 4})
            if (!(from & axis))
                addLine(list, shape, corner(from), corner(from | axis));
}

/// The container, and a dot in each voxel that holds something.
void addFluid(DrawList& list, const VisibleShape& shape, Fluid& fluid)
{
    // Imath multiplies row vectors, so this reads from left to right: centre the unit cube on the
    // origin, stretch it to the container's size, then place it in the world.
    const Imath::M44f toWorld = Imath::M44f().setTranslation(V3f(-0.5f)) *
                                Imath::M44f().setScale(toDrawn(fluid.dimensions())) * toDrawn(shape.toWorld);
    addBoxOutline(list, shape, toWorld);

    const auto [width, height, depth] = fluid.resolution();
    int index = 0;
    for (const Fluid::Voxel& voxel : fluid.voxels()) {
        // x runs fastest, then y, then z. In a grid of 10 by 20 by 5, index 437 is the cell x 7, y
        // 3, z 2.
        const V3f cell(Imath::V3i(index % width, index / width % height, index / (width * height)));
        const V3f color(voxel.color[0], voxel.color[1], voxel.color[2]);
        if (voxel.density > 0)
            list.points.push_back({(cell + V3f(0.5f)) / V3f(Imath::V3i(width, height, depth)) * toWorld,
                                   withOpacity(color == V3f(0) ? SmokeColor : color, std::min(voxel.density, 1.0f))});
        // Empty voxels count too, or the later ones would land in the wrong cells.
        ++index;
    }
}

void addCross(DrawList& list, const VisibleShape& shape)
{
    const Imath::M44f toWorld = toDrawn(shape.toWorld);
    for (const V3f& axis : {V3f(1, 0, 0), V3f(0, 1, 0), V3f(0, 0, 1)})
        addLine(list, shape, -axis * toWorld, axis * toWorld);
}

} // namespace

void addShape(DrawList& list, const VisibleShape& shape, const MVector& plainColor)
{
    // A plug-in's locator has an API type of its own, so it falls through to the default and adds
    // nothing here.
    switch (shape.node->apiType()) {
    case MFn::kMesh:
    case MFn::kNurbsSurface:
        return shape.templated ? addWireframe(list, shape) : addShaded(list, shape, plainColor);
    case MFn::kNurbsCurve:
        return addCurve(list, shape);
    case MFn::kParticle:
        return addParticles(list, shape);
    case MFn::kFluid:
        return addFluid(list, shape, *shape.node->as<Fluid>());
    case MFn::kLocator:
        return addCross(list, shape);
    default:
        return;
    }
}

} // namespace host
