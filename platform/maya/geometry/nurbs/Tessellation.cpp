#include "geometry/nurbs/Tessellation.h"

#include "geometry/mesh/MeshBuilder.h"

#include <algorithm>
#include <map>

namespace host {
namespace {

/// How far the surface may stand off a chord, as a share of the chord: a circle gets a side for about every 9 degrees.
constexpr double ChordHeight = 0.02;
/// Rows and columns of the grid, at least. A trim's outline is only as fine as the grid.
constexpr int PlainSteps = 4;
constexpr int TrimmedSteps = 48;

/// How far the piece strays from its chords along the other direction's CVs, as a share of a chord.
/// `pointAt` takes the piece's parameter first.
template <class PointAt>
double bendOf(const Basis::Piece& piece, const Basis& other, PointAt pointAt)
{
    double bend = 0;
    for (int cv = 0; cv < other.cvCount(); ++cv) {
        const auto at = [&](double share) { return MVector(pointAt(piece.at(share), other.greville(cv))); };
        const MVector start = at(0);
        const MVector chord = at(1) - start;
        // Two probes, as the middle of an S lies on its chord.
        for (const double share : {1.0 / 3, 2.0 / 3}) {
            const MVector offset = at(share) - start;
            if (offset.length() > 1e-9 * start.length())
                bend = std::max(bend, (offset ^ chord).length() / std::max(chord * chord, offset * offset));
        }
    }
    return bend;
}

/// The parameters of the grid lines of one direction. `pointAt` takes this direction's parameter first.
template <class PointAt>
std::vector<double> gridLines(const Basis& basis, const Basis& other, int atLeast, PointAt pointAt)
{
    const std::vector<Basis::Piece> pieces = basis.pieces(atLeast);
    const double mostCuts = std::clamp(128.0 / static_cast<double>(pieces.size()), 2.0, 16.0);
    std::vector<double> lines;
    for (const Basis::Piece& piece : pieces) {
        const double bend = bendOf(piece, other, pointAt);
        const int cuts = static_cast<int>(std::clamp(std::ceil(bend / ChordHeight), 1.0, std::floor(mostCuts)));
        for (int cut = 0; cut < cuts; ++cut)
            lines.push_back(piece.at(1.0 * cut / cuts));
    }
    lines.push_back(basis.end());
    return lines;
}

class Tessellator {
public:
    explicit Tessellator(const NurbsSurface& surface) : m_surface(surface)
    {
        const int steps = surface.trim().isWhole() ? PlainSteps : TrimmedSteps;
        m_u = gridLines(surface.u(), surface.v(), steps, [&](double u, double v) { return surface.point({u, v}); });
        m_v = gridLines(surface.v(), surface.u(), steps, [&](double v, double u) { return surface.point({u, v}); });
    }

    Mesh run() &&
    {
        layOutNodes();
        for (int i = 0; i + 1 < std::ssize(m_u); ++i) {
            for (int j = 0; j + 1 < std::ssize(m_v); ++j) {
                addTriangle({nodeAt(i, j), nodeAt(i + 1, j), nodeAt(i + 1, j + 1)});
                addTriangle({nodeAt(i, j), nodeAt(i + 1, j + 1), nodeAt(i, j + 1)});
            }
        }
        Mesh mesh = std::move(m_builder).finish();
        hardenCreases(mesh);
        return mesh;
    }

private:
    using Corner = MeshBuilder::Corner;

    /// A crossing of grid lines. It gets its ids when a triangle first needs it.
    struct Node {
        SurfaceParameter place;
        bool isKept = true;
        int twin = 0; ///< The node whose vertex it shares across a seam, or itself.
        Corner corner{-1, -1};
    };

    int nodeAt(int i, int j) const { return i * static_cast<int>(m_v.size()) + j; }

    void layOutNodes()
    {
        const auto wrapped = [](int line, const std::vector<double>& lines, const Basis& basis) {
            return basis.form() == Form::Periodic && line + 1 == std::ssize(lines) ? 0 : line;
        };
        for (int i = 0; i < std::ssize(m_u); ++i) {
            for (int j = 0; j < std::ssize(m_v); ++j) {
                const SurfaceParameter place{m_u[i], m_v[j]};
                const int twin = nodeAt(wrapped(i, m_u, m_surface.u()), wrapped(j, m_v, m_surface.v()));
                m_nodes.push_back({place, m_surface.trim().contains(place), twin});
            }
        }
    }

    int addVertex(const SurfaceParameter& place)
    {
        m_vertexPlaces.push_back(place);
        return m_builder.addPoint(m_surface.point(place));
    }

    int addUV(const SurfaceParameter& place)
    {
        const auto share = [](const Basis& b, double t) { return (t - b.start()) / (b.end() - b.start()); };
        return m_builder.addUV(share(m_surface.u(), place.u), share(m_surface.v(), place.v));
    }

    Corner cornerAt(int index)
    {
        Node& node = m_nodes[index];
        if (node.corner.uv < 0) {
            Node& twin = m_nodes[node.twin];
            if (twin.corner.vertex < 0)
                twin.corner.vertex = addVertex(twin.place);
            node.corner = {twin.corner.vertex, addUV(node.place)};
        }
        return node.corner;
    }

    /// Where the trim crosses the line from a kept node to a lost one, by bisection.
    Corner cornerOnTrim(int kept, int lost)
    {
        const auto [entry, isNew] = m_crossings.try_emplace({kept, lost});
        if (!isNew)
            return entry->second;

        const SurfaceParameter from = m_nodes[kept].place;
        const SurfaceParameter to = m_nodes[lost].place;
        SurfaceParameter place = from;
        double reach = 0;
        for (double step = 0.5; step > 1e-5; step /= 2) {
            const SurfaceParameter probe{std::lerp(from.u, to.u, reach + step), std::lerp(from.v, to.v, reach + step)};
            if (m_surface.trim().contains(probe)) {
                place = probe;
                reach += step;
            }
        }
        return entry->second = reach > 0 ? Corner{addVertex(place), addUV(place)} : cornerAt(kept);
    }

    /// Adds what the trim leaves of a triangle: all, nothing, a smaller one, or a quad as two.
    void addTriangle(const std::array<int, 3>& nodes)
    {
        m_outline.clear();
        for (int i = 0; i < 3; ++i) {
            const int from = nodes[i];
            const int to = nodes[(i + 1) % 3];
            if (m_nodes[from].isKept)
                m_outline.push_back(cornerAt(from));
            if (m_nodes[from].isKept != m_nodes[to].isKept)
                m_outline.push_back(m_nodes[from].isKept ? cornerOnTrim(from, to) : cornerOnTrim(to, from));
        }
        for (std::size_t i = 2; i < m_outline.size(); ++i) {
            const Corner a = m_outline[0], b = m_outline[i - 1], c = m_outline[i];
            if (a.vertex != b.vertex && b.vertex != c.vertex && c.vertex != a.vertex)
                m_builder.addFace({a, b, c});
        }
    }

    void hardenCreases(Mesh& mesh) const
    {
        const auto hasCrease = [](const Basis& basis, const std::vector<double>& lines) {
            return std::any_of(lines.begin() + 1, lines.end() - 1, [&](double t) { return basis.isCrease(t); });
        };
        if (!hasCrease(m_surface.u(), m_u) && !hasCrease(m_surface.v(), m_v))
            return;
        const auto topology = mesh.topology();
        for (int edge = 0; edge < topology->edgeCount(); ++edge) {
            const SurfaceParameter& a = m_vertexPlaces[topology->edge(mesh, edge)[0]];
            const SurfaceParameter& b = m_vertexPlaces[topology->edge(mesh, edge)[1]];
            if ((a.u == b.u && m_surface.u().isCrease(a.u)) || (a.v == b.v && m_surface.v().isCrease(a.v)))
                mesh.setEdgeSmooth(edge, false);
        }
    }

    const NurbsSurface& m_surface;
    std::vector<double> m_u;
    std::vector<double> m_v;
    std::vector<Node> m_nodes;
    std::map<std::pair<int, int>, Corner> m_crossings;
    std::vector<Corner> m_outline;
    std::vector<SurfaceParameter> m_vertexPlaces;
    MeshBuilder m_builder;
};

} // namespace

Mesh tessellate(const NurbsSurface& surface)
{
    return Tessellator(surface).run();
}

} // namespace host
