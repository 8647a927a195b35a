/*
 * Builds planes, boxes and spheres by feeding points, UVs and faces to a MeshBuilder. Quads are
 * laid out by one grid helper, which gets its corners from a callback. The plane and the box add
 * points and UVs inside that callback, so the grid's order numbers them; the sphere adds those of
 * its rings beforehand, and its callback only works out their numbers. The box sets its edges hard
 * or smooth last, on the finished mesh.
 */
#include "geometry/mesh/Primitives.h"

#include "geometry/mesh/MeshBuilder.h"

#include <map>
#include <numbers>

namespace host {
namespace {

using Corner = MeshBuilder::Corner;
using Lattice = std::array<int, 3>;

/// Quads over (columns + 1) x (rows + 1) corners, which are asked for once each, row by row.
template <class MakeCorner>
void addGrid(MeshBuilder& builder, int columns, int rows, MakeCorner makeCorner)
{
    std::vector<Corner> corners;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            corners.push_back(makeCorner(column, row));
    }
    // A row has one corner more than it has quads: with 3 columns, column 1 of row 2 is at 2 * 4 +
    // 1 = 9.
    const auto at = [&](int column, int row) { return corners[row * (columns + 1) + column]; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            builder.addFace({at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)});
    }
}

double share(int step, int steps)
{
    return static_cast<double>(step) / steps;
}

struct CubeSide {
    Lattice start;  ///< The corner where it begins, 0 or 1 on each axis; it runs from there to the other end.
    int across = 0; ///< The axis along u
    int up = 0;     ///< The axis along v
    double u = 0;
    double v = 0;
};

// Across and then up turn counterclockwise as seen from outside the box, so that the quads of
// addGrid face outwards. The right side, for one, starts at x = 1, z = 1 and runs towards -z and
// +y.
constexpr CubeSide CubeSides[] = {
    {{0, 0, 1}, 0, 1, 0.375, 0.0},  {{0, 1, 1}, 0, 2, 0.375, 0.25}, {{0, 1, 0}, 0, 1, 0.375, 0.5},
    {{0, 0, 0}, 0, 2, 0.375, 0.75}, {{1, 0, 1}, 2, 1, 0.625, 0.0},  {{0, 0, 0}, 2, 1, 0.125, 0.0},
};

// Needs one entry in sideOfFace for each face, in the order the faces were added. An edge of the
// closed box lies between two faces, so the first and last of its list are both of them.
void hardenEdgesBetweenSides(Mesh& cube, const std::vector<const CubeSide*>& sideOfFace)
{
    const auto topology = cube.topology();
    for (int edge = 0; edge < topology->edgeCount(); ++edge) {
        const std::span<const int> faces = topology->facesAtEdge(edge);
        cube.setEdgeSmooth(edge, sideOfFace[faces.front()] == sideOfFace[faces.back()]);
    }
}

} // namespace

Mesh makePolyPlane(double width, double depth, int columns, int rows)
{
    MeshBuilder builder;
    addGrid(builder, columns, rows, [&](int column, int row) {
        const double u = share(column, columns);
        const double v = share(row, rows);
        return Corner{builder.addPoint({(u - 0.5) * width, 0, (0.5 - v) * depth}), builder.addUV(u, v)};
    });
    return std::move(builder).finish();
}

Mesh makePolyCube(const MVector& size, const std::array<int, 3>& divisions)
{
    MeshBuilder builder;
    std::map<Lattice, int> vertices;
    const auto vertexAt = [&](const Lattice& place) {
        const auto along = [&](unsigned axis) { return (share(place[axis], divisions[axis]) - 0.5) * size[axis]; };
        // Sides meet at the same places, and a place seen before gives back its vertex: with one
        // division each way, 24 corners share 8 points.
        const auto [entry, isNew] = vertices.try_emplace(place);
        if (isNew)
            entry->second = builder.addPoint({along(0), along(1), along(2)});
        return entry->second;
    };

    std::vector<const CubeSide*> sideOfFace;
    for (const CubeSide& side : CubeSides) {
        const int columns = divisions[side.across];
        const int rows = divisions[side.up];
        addGrid(builder, columns, rows, [&](int column, int row) {
            Lattice place{side.start[0] * divisions[0], side.start[1] * divisions[1], side.start[2] * divisions[2]};
            // Counts up from 0 or down from the far end: with 4 divisions, column 1 lands on 1 for
            // a side that starts at 0, and on |4 - 1| = 3 for one that starts at 1.
            place[side.across] = std::abs(place[side.across] - column);
            place[side.up] = std::abs(place[side.up] - row);
            return Corner{vertexAt(place),
                          builder.addUV(side.u + share(column, columns) / 4, side.v + share(row, rows) / 4)};
        });
        sideOfFace.resize(sideOfFace.size() + static_cast<std::size_t>(columns) * rows, &side);
    }
    Mesh cube = std::move(builder).finish();
    hardenEdgesBetweenSides(cube, sideOfFace);
    return cube;
}

Mesh makePolySphere(double radius, int around, int up)
{
    using std::numbers::pi;
    MeshBuilder builder;
    const int rings = up - 1;
    for (int ring = 0; ring < rings; ++ring) {
        const double rise = pi * share(ring + 1, up);
        for (int step = 0; step < around; ++step) {
            const double turn = 2 * pi * share(step + 1, around);
            const MVector outward(std::cos(turn), 0, -std::sin(turn));
            builder.addPoint((outward * std::sin(rise) - MVector::yAxis * std::cos(rise)) * radius);
        }
        for (int step = 0; step <= around; ++step)
            builder.addUV(share(step, around), share(ring + 1, up));
    }
    // A ring closes on its first vertex but has one UV more, so that u reaches 1 at the seam: with
    // 8 around, step 8 of ring 1 is vertex 8 and UV 17. The numbers hold only if the rings go into
    // the builder before the poles.
    const auto onRing = [&](int step, int ring) {
        return Corner{ring * around + step % around, ring * (around + 1) + step};
    };
    addGrid(builder, around, rings - 1, onRing);

    const int bottom = builder.addPoint({0, -radius, 0});
    const int top = builder.addPoint({0, radius, 0});
    const auto onPole = [&](int pole, int step) {
        return Corner{pole, builder.addUV((step + 0.5) / around, pole == top ? 1 : 0)};
    };
    // The steps run backwards because the quad above runs along the same edge forwards; both then
    // face outwards.
    for (int step = 0; step < around; ++step)
        builder.addFace({onRing(step + 1, 0), onRing(step, 0), onPole(bottom, step)});
    for (int step = 0; step < around; ++step)
        builder.addFace({onRing(step, rings - 1), onRing(step + 1, rings - 1), onPole(top, step)});
    return std::move(builder).finish();
}

} // namespace host
