/*
 * Raises solid pieces from flat outlines and finds, for the vertices inside a piece, the outline
 * points in line with them. buildPiece fills an outline with faces, doubles that flat layer into
 * an upper and a lower one, joins them with walls and measures the result. Each step reads what
 * earlier ones stored, so their order matters. The face counter runs on across pieces, so
 * buildPieces takes them by number with a single builder.
 */
#include "slab/solid/SlabSolidBuilder.h"

#include "slab/outline/PieceOutline.h"
#include "slab/solid/SideWalls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace {

/// In parameter units.
constexpr double tolerance = 0.0001;

/// Finds the outline points on the grid rows, or on the grid columns, without scanning the whole outline.
class OutlineLines {
public:
    using Coordinate = double SlabUV::*;

    OutlineLines(const std::vector<SlabOutlinePoint>& outline, Coordinate along, Coordinate across)
        : m_outline(outline), m_along(along), m_across(across), m_byLine(outline.size())
    {
        std::iota(m_byLine.begin(), m_byLine.end(), 0);
        // Sorted by the coordinate across the line, so that collectLine can find a line by binary
        // search.
        std::ranges::sort(m_byLine, {}, [this](int point) { return lineOf(point); });
    }

    /// The high and the low bound. Of just two points on the line, they are the first and second on the outline.
    std::pair<int, int> boundsOf(SlabUV uv)
    {
        collectLine(uv);
        // With 0 or 1 points on the line the missing bounds are -1; with 2, their side of the
        // vertex is not looked at.
        if (m_line.size() < 3)
            return {m_line.empty() ? -1 : m_line[0], m_line.size() < 2 ? -1 : m_line[1]};
        return {nearestOnSide(uv, 1), nearestOnSide(uv, -1)};
    }

private:
    double lineOf(int point) const { return m_outline[point].uv.*m_across; }
    double distanceAlong(int point, SlabUV from) const { return m_outline[point].uv.*m_along - from.*m_along; }

    void collectLine(SlabUV uv)
    {
        m_line.clear();
        auto point =
            std::ranges::partition_point(m_byLine, [&](int k) { return lineOf(k) - uv.*m_across <= -tolerance; });
        for (; point != m_byLine.end() && lineOf(*point) - uv.*m_across < tolerance; ++point) {
            if (std::abs(distanceAlong(*point, uv)) >= tolerance)
                m_line.push_back(*point);
        }
        // The points came in order across the line; outline order decides which of two is first
        // and which of equally near ones wins.
        std::ranges::sort(m_line);
    }

    int nearestOnSide(SlabUV uv, int side) const
    {
        int nearest = -1;
        double shortest = std::numeric_limits<double>::infinity();
        for (const int point : m_line) {
            const double distance = side * distanceAlong(point, uv);
            // At u = 0.5 with points at 0.1, 0.4 and 0.9, side 1 finds 0.9 and side -1 finds 0.4;
            // a side without points yields -1.
            if (distance > 0 && distance < shortest) {
                shortest = distance;
                nearest = point;
            }
        }
        return nearest;
    }

    // Held by reference: the outline must outlive this object and keep its points in place, as
    // m_byLine stores their indices.
    const std::vector<SlabOutlinePoint>& m_outline;
    Coordinate m_along = nullptr;
    Coordinate m_across = nullptr;
    std::vector<int> m_byLine;
    /// The points in line with the last vertex asked about, in outline order.
    std::vector<int> m_line;
};

SlabPiece deadPiece()
{
    SlabPiece piece;
    piece.dead = piece.removed = true;
    return piece;
}

void addOutline(SlabPiece& piece, const FlatLayer& layer)
{
    piece.outline.reserve(layer.rim.size());
    for (const auto& [vertex, sharedId, neighbour] : layer.rim)
        piece.outline.push_back({piece.uvAt(vertex), vertex, sharedId, neighbour});
    piece.outlineCracks = BitSet(piece.outlineSize());
    piece.outlineMarks = BitSet(piece.outlineSize());
}

bool layersCoincide(const SlabPiece& piece)
{
    // An exact comparison, along the outline only; inner vertices do not count.
    return std::ranges::all_of(piece.outline, [&](const SlabOutlinePoint& point) {
        return piece.restPoints[point.vertex] == piece.restPoints[piece.below(point.vertex)];
    });
}

void findUVBox(SlabPiece& piece)
{
    piece.uvMin = piece.uvMax = piece.outline.front().uv;
    for (const SlabOutlinePoint& point : piece.outline) {
        piece.uvMin = {std::min(piece.uvMin.u, point.uv.u), std::min(piece.uvMin.v, point.uv.v)};
        piece.uvMax = {std::max(piece.uvMax.u, point.uv.u), std::max(piece.uvMax.v, point.uv.v)};
    }
}

/// The first pair of outline points that lie farthest apart in parameter space.
void findChord(SlabPiece& piece)
{
    const auto squaredLength = [](double du, double dv) { return du * du + dv * dv; };
    double longest = -1;
    for (auto a = piece.outline.begin(); a != piece.outline.end(); ++a) {
        const SlabUV uv = a->uv;
        // No outline point is farther from this one than the farthest corner of the box, so
        // findUVBox must have run. In a unit box a point at (0.5, 0.5) reaches a squared length of
        // 0.5 at most and is skipped once a pair with 2 is known.
        const double farthestBoxCorner = squaredLength(std::max(uv.u - piece.uvMin.u, piece.uvMax.u - uv.u),
                                                       std::max(uv.v - piece.uvMin.v, piece.uvMax.v - uv.v));
        for (auto b = a + 1; b != piece.outline.end() && farthestBoxCorner > longest; ++b) {
            const double length = squaredLength(b->uv.u - uv.u, b->uv.v - uv.v);
            // Strictly longer, so the first of equal pairs stays; starting from -1 lets even a
            // pair at the same place count.
            if (length > longest) {
                longest = length;
                piece.chordStart = a->vertex;
                // The chord starts on the upper layer and ends on the lower.
                piece.chordEnd = piece.below(b->vertex);
            }
        }
    }
}

/// The mean of the cell centres, for each piece number that has cells.
std::vector<SlabUV> findUVCentres(const SlabCells& cells)
{
    std::vector<SlabUV> centres(cells.nextPiece + 1);
    for (int y = 0; y < cells.grid.height; ++y) {
        for (int x = 0; x < cells.grid.width; ++x) {
            if (const int number = cells.at(x, y); number > 0) {
                const SlabUV centre = cells.grid.cellCentre(x, y);
                centres[number].u += centre.u;
                centres[number].v += centre.v;
            }
        }
    }

    const std::vector<int> sizes = cells.countCells();
    for (std::size_t number = 1; number < centres.size(); ++number) {
        if (sizes[number] > 0)
            centres[number] = {centres[number].u / sizes[number], centres[number].v / sizes[number]};
    }
    return centres;
}

} // namespace

std::vector<SlabOutlineBounds> findOutlineBounds(const SlabPiece& piece)
{
    std::vector<SlabOutlineBounds> bounds(piece.layerVertexCount());
    // Backwards, so that a vertex which the outline passes twice gets the first of its points.
    for (int point = piece.outlineSize() - 1; point >= 0; --point)
        bounds[piece.outline[point].vertex] = {point, point, point, point};

    // Points on one row share v and are told apart by u; on a column it is the reverse.
    OutlineLines rows(piece.outline, &SlabUV::u, &SlabUV::v);
    OutlineLines columns(piece.outline, &SlabUV::v, &SlabUV::u);
    for (int vertex = 0; vertex < piece.layerVertexCount(); ++vertex) {
        if (bounds[vertex].rowHigh >= 0)
            continue;
        const auto [rowHigh, rowLow] = rows.boundsOf(piece.vertexParams[vertex]);
        const auto [columnHigh, columnLow] = columns.boundsOf(piece.vertexParams[vertex]);
        bounds[vertex] = {rowHigh, rowLow, columnHigh, columnLow};
    }
    return bounds;
}

// Settings, layers and grid are kept by reference and must outlive the builder. The offsets and
// the profile are set up once, for all pieces.
SlabSolidBuilder::SlabSolidBuilder(const RockSettings& settings, const SlabLayers& layers, const SlabGrid& grid)
    : m_settings(settings), m_layers(layers), m_grid(grid), m_quads(hasQuads(settings.meshType)),
      m_offsets(*layers.deform, grid.range), m_profile(sideProfile(settings))
{
}

SlabPiece SlabSolidBuilder::buildPiece(const PieceOutline& outline, SlabUV uvCenter)
{
    // Fewer than 3 points enclose no area; such a piece uses up no face numbers.
    if (outline.size() < 3)
        return deadPiece();

    const FlatLayer layer = m_quads ? buildQuadLayer(outline, m_grid) : buildSimpleLayer(outline, m_grid);
    // A negative rim vertex is an outline point without a vertex in the filled layer. With 10
    // faces in that layer the counter still moves on by 20; walls are not counted, as none were
    // built.
    if (std::ranges::any_of(layer.rim, [](const FlatLayer::RimPoint& point) { return point.vertex < 0; })) {
        // Its layers' faces keep their numbers.
        m_faceCounter += 2 * static_cast<int>(layer.faceVertexCounts.size());
        return deadPiece();
    }

    SlabPiece piece;
    piece.uvCenter = uvCenter;
    addLayerVertices(piece, layer);
    addLayerFaces(piece, layer);
    addOutline(piece, layer);
    addWalls(piece);
    measure(piece);
    // Only now does faceCount() include the walls: 10 faces per layer, 4 edges and 3 rows give 20
    // + 12 = 32 numbers.
    piece.firstFaceId = m_faceCounter;
    m_faceCounter += piece.faceCount();
    return piece;
}

void SlabSolidBuilder::addLayerVertices(SlabPiece& piece, const FlatLayer& layer) const
{
    // Set first, because the vertex counts below are taken from it.
    piece.vertexParams = layer.vertices;
    const int count = piece.sideVertexStart();
    piece.restPoints.resize(count);
    piece.restNormals.resize(piece.layerVertexCount());
    piece.uValues.resize(count);
    piece.vValues.resize(count);

    for (int upper = 0; upper < piece.layerVertexCount(); ++upper) {
        const int lower = piece.below(upper);
        const SlabUV uv = layer.vertices[upper];
        const MPoint point = pointAt(*m_layers.deform, uv);
        const auto [direction, factor] = m_offsets.offsetDirection(uv);
        const MVector lift = direction * (factor * m_settings.solid.normalOffset);
        piece.restPoints[upper] = point + lift;
        // The lift moves both layers alike and leaves their distance as it is: with factor 1,
        // offset 0.1 and thickness 0.3 they lie at 0.1 and -0.2 times the direction from the
        // surface.
        piece.restPoints[lower] = point - direction * (factor * m_settings.solid.thickness) + lift;
        piece.restNormals[upper] = direction;
        piece.uValues[upper] = piece.uValues[lower] = static_cast<float>(uv.u);
        piece.vValues[upper] = piece.vValues[lower] = static_cast<float>(uv.v);
    }
}

void SlabSolidBuilder::addLayerFaces(SlabPiece& piece, const FlatLayer& layer) const
{
    piece.layerFaceCount = static_cast<int>(layer.faceVertexCounts.size());
    piece.faceVertexCounts = layer.faceVertexCounts;
    piece.faceVertices = piece.faceUVIds = layer.faceVertices;

    int faceStart = 0;
    for (const int count : layer.faceVertexCounts) {
        piece.faceVertexCounts.push_back(count);
        // Reversed corners make the lower face look the opposite way from the upper one: 0, 1, 2
        // becomes the vertices below 2, 1, 0.
        for (int corner = faceStart + count - 1; corner >= faceStart; --corner) {
            const int upper = layer.faceVertices[corner];
            piece.faceVertices.push_back(piece.below(upper));
            // With quads both layers share one set of UV ids; otherwise the lower layer uses its
            // own entries, which hold equal values.
            piece.faceUVIds.push_back(m_quads ? upper : piece.below(upper));
        }
        faceStart += count;
    }

    piece.faceKinds.assign(piece.layerFaceCount, FaceKind::Upper);
    piece.faceKinds.resize(piece.faceCount(), FaceKind::Lower);
    piece.faceFlags.assign(piece.faceCount(), true);
}

void SlabSolidBuilder::addWalls(SlabPiece& piece) const
{
    const SlabProfileOption option = m_settings.solid.profileOption;
    const bool followsRamp = option == SlabProfileOption::OuterRamp || option == SlabProfileOption::InnerRamp;
    // Where the layers meet along the whole outline, a bevel profile is dropped and each wall is a
    // single row of faces; a ramp keeps its rows even there.
    if (followsRamp || !layersCoincide(piece))
        piece.sideWeights = m_profile;
    buildSideWalls(piece, m_grid.range, m_settings.solid.texThickness);
}

void SlabSolidBuilder::measure(SlabPiece& piece) const
{
    const Surface& control = m_layers.control(m_settings.release.tensileOption);
    piece.restCenter = MVector(pointAt(control, piece.uvCenter));
    piece.restCenterNormal = normalAt(control, piece.uvCenter);
    // Taken on the deform layer, while the centre and its normal come from the control surface
    // that the tensile option selects.
    piece.refDirection =
        pointAt(*m_layers.deform, piece.outline.front().uv) - pointAt(*m_layers.deform, piece.uvCenter);
    findUVBox(piece);
    findChord(piece);
}

SlabPieces buildPieces(const SlabCells& cells, const RockSettings& settings, const SlabLayers& layers)
{
    std::vector<PieceOutline> outlines = traceOutlines(cells);
    simplifyOutlines(outlines, cells, settings.optimizeOuterEdges);
    const std::vector<SlabUV> centres = findUVCentres(cells);

    SlabSolidBuilder builder(settings, layers, cells.grid);
    SlabPieces pieces;
    pieces.reserve(outlines.size());
    // Ascending numbers keep the face numbers in piece order, and each piece at the index of its
    // number.
    for (std::size_t number = 0; number < outlines.size(); ++number)
        pieces.push_back(builder.buildPiece(outlines[number], centres[number]));
    return pieces;
}
