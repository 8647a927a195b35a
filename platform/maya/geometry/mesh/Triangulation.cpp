/*
 * Cuts faces into triangles, for lists of corners and for areas. A triangle passes through as it
 * is, a face whose corners all turn the right way becomes a fan around its first corner, and any
 * other face goes to an ear clipper. All three give triangles as places within the face, which the
 * callers turn into mesh corners or points. Lists and areas thus rest on the same cuts.
 */
#include "geometry/mesh/Triangulation.h"

#include "geometry/mesh/Mesh.h"

namespace host {
namespace {

using Triangle = std::array<int, 3>;

/// A face as seen from the side that it faces.
class Outline {
public:
    Outline(const Mesh& mesh, int face)
        : m_points(mesh.points()), m_vertices(mesh.faceVertices(face)), m_normal(mesh.areaVector(face))
    {
    }

    int size() const { return static_cast<int>(m_vertices.size()); }
    MVector point(int i) const { return m_points[m_vertices[i]]; }
    /// Positive when a, b, c wind as the face does.
    double turn(int a, int b, int c) const { return ((point(b) - point(a)) ^ (point(c) - point(a))) * m_normal; }

    bool isStrictlyConvex() const
    {
        // Begins with the corner before place 0 and goes round once. A straight corner fails too,
        // as a fan could make a triangle without area from it: (0, 0), (1, 0), (2, 0) has a turn
        // of 0.
        for (int a = size() - 2, b = size() - 1, c = 0; c < size(); a = b, b = c++) {
            if (!(turn(a, b, c) > 0))
                return false;
        }
        return true;
    }

private:
    const std::vector<MFloatVector>& m_points;
    std::span<const int> m_vertices;
    MVector m_normal;
};

/// Cuts triangles off an outline, one corner at a time.
class EarClipper {
public:
    explicit EarClipper(const Outline& outline) : m_outline(outline), m_ring(outline.size())
    {
        const int size = outline.size();
        for (int i = 0; i < size; ++i)
            m_ring[i] = {(i + size - 1) % size, (i + 1) % size};
        for (int i = 0; i < size; ++i) {
            if (!(turnAt(i) > 0))
                m_dents.push_back(i);
        }
    }

    Triangle clip()
    {
        const int tip = findEar();
        const auto [before, after] = m_ring[tip];
        m_ring[before].next = after;
        m_ring[after].previous = before;
        m_cursor = after;
        // Only the two neighbours of the tip have a new turn, so only they are tested again. This
        // must follow the relinking, since turnAt reads the links.
        std::erase_if(m_dents, [&](int i) { return i == tip || ((i == before || i == after) && turnAt(i) > 0); });
        return {before, tip, after};
    }

private:
    struct Link {
        int previous = 0;
        int next = 0;
    };

    double turnAt(int i) const { return m_outline.turn(m_ring[i].previous, i, m_ring[i].next); }

    /// An outline that crosses itself or has no area may have no ear; it loses its flattest corner instead.
    int findEar() const
    {
        int flattest = m_cursor;
        int i = m_cursor;
        do {
            if (isEar(i))
                return i;
            // Being strictly less, this keeps the first of equals; on a face without area that is
            // the corner at the cursor.
            if (std::abs(turnAt(i)) < std::abs(turnAt(flattest)))
                flattest = i;
            i = m_ring[i].next;
        } while (i != m_cursor);
        return flattest;
    }

    bool isEar(int b) const
    {
        if (!(turnAt(b) > 0))
            return false;
        const auto [a, c] = m_ring[b];
        for (const int dent : m_dents) {
            const MVector point = m_outline.point(dent);
            // Compares positions rather than places, as a face may pass through one point twice.
            // Such a dent touches the triangle's corner, and the test below would count it as
            // inside.
            if (point == m_outline.point(a) || point == m_outline.point(b) || point == m_outline.point(c))
                continue;
            if (m_outline.turn(a, b, dent) >= 0 && m_outline.turn(b, c, dent) >= 0 && m_outline.turn(c, a, dent) >= 0)
                return false;
        }
        return true;
    }

    const Outline& m_outline;
    std::vector<Link> m_ring;
    std::vector<int> m_dents; ///< The corners that are not convex; only they can spoil an ear.
    // Starting at 1 and moving on to the next corner gives the triangles of a fan while each
    // corner tried is an ear: 0 1 2, then 0 2 3.
    int m_cursor = 1;
};

/// Hands each triangle to `visit` as three places in the face.
template <class Visit>
void forEachTriangle(const Mesh& mesh, int face, Visit visit)
{
    const int size = mesh.faceSize(face);
    if (size == 3)
        return visit(Triangle{0, 1, 2});

    const Outline outline(mesh, face);
    if (outline.isStrictlyConvex()) {
        for (int i = 2; i < size; ++i)
            visit(Triangle{0, i - 1, i});
    } else {
        // An outline of n corners takes n - 2 cuts, the last of which uses up the three that
        // remain. If place 3 of a quad is a dent inside 0 1 2, the cuts are 1 2 3 and then 1 3 0.
        EarClipper clipper(outline);
        for (int i = 2; i < size; ++i)
            visit(clipper.clip());
    }
}

} // namespace

void triangulateFace(const Mesh& mesh, int face, std::vector<int>& corners)
{
    forEachTriangle(mesh, face, [&](const Triangle& places) {
        for (const int place : places)
            corners.push_back(mesh.firstCorner(face) + place);
    });
}

std::vector<int> triangulate(const Mesh& mesh)
{
    std::vector<int> corners;
    // A face of n corners gives n - 2 triangles: two quads make 3 * (8 - 2 * 2) = 12 entries.
    corners.reserve(3 * static_cast<std::size_t>(mesh.cornerCount() - 2 * mesh.faceCount()));
    for (int face = 0; face < mesh.faceCount(); ++face)
        triangulateFace(mesh, face, corners);
    return corners;
}

double faceArea(const Mesh& mesh, int face)
{
    const auto point = [&](int place) { return MVector(mesh.points()[mesh.faceVertices(face)[place]]); };
    double area = 0;
    forEachTriangle(mesh, face, [&](const Triangle& t) {
        area += ((point(t[1]) - point(t[0])) ^ (point(t[2]) - point(t[0]))).length() / 2;
    });
    return area;
}

} // namespace host
