/*
 * Lays out all points and UVs of a sweep in one fixed sequence: the rings, a crack line for each
 * cut, the centres of the two end rings, then the cap UVs. Faces refer to these entries by index,
 * so the sequence must stay the same for as long as a cut's faces are in use. Each row records
 * where its points and UVs start, and the ring and crack rows are built as polylines before they
 * are appended. Only the positions within a crack line are random.
 */
#include "sweep/mesh/SweepVertices.h"

#include "core/math/ShuffledRandom.h"

#include <maya/MVector.h>

namespace {

// Ring polylines have one UV more than points, for the seam.
struct Polyline {
    std::vector<MPoint> points;
    std::vector<SweepUV> uvs;
};

// The plain mean of the points, which needs at least one of them.
MPoint centroid(std::span<const MPoint> points)
{
    MVector sum;
    for (const MPoint& point : points)
        sum += MVector(point);
    return MPoint(sum / static_cast<double>(points.size()));
}

/// Puts a point at random between each pair of corresponding points of two subdivided rings, within `depth` / 2 of
/// the middle.
Polyline crackLine(const Polyline& below, const Polyline& above, bool closed, double depth, int seed)
{
    ShuffledRandom random;
    random.seed(seed);

    // One fraction per point is drawn up front and used for both position and UV, so the texture
    // follows the crack. With depth 0.4, a draw of 0.75 gives 0.5 + 0.4 * 0.25 = 0.6; depth 0
    // gives the exact middle.
    std::vector<double> fractions(below.points.size());
    for (double& fraction : fractions)
        fraction = 0.5 + depth * (random.next() - 0.5);

    Polyline crack;
    for (size_t index = 0; index < fractions.size(); ++index)
        crack.points.push_back(below.points[index] + (above.points[index] - below.points[index]) * fractions[index]);

    // The seam UV belongs to the first point.
    if (closed)
        fractions.push_back(fractions.front());
    // A closed line gets a seam UV through the fraction added above. An open line gets as many UVs
    // as points, without the repeated last one that its rings carry.
    for (size_t index = 0; index < fractions.size(); ++index)
        crack.uvs.push_back(below.uvs[index] +
                            (above.uvs[index] - below.uvs[index]) * static_cast<float>(fractions[index]));
    return crack;
}

// Gathers the vertices while it is built up, and is spent by a single call to build, which moves
// them out.
class VertexLayout {
public:
    VertexLayout(const SweepRings& rings, const SweepProfile& profile, const SweepTexture& texture,
                 const SweepSettings& settings)
        : m_rings(rings), m_profile(profile), m_texture(texture), m_settings(settings)
    {
    }

    SweepVertices build(std::span<const SweepSectionRun> pieces) &&
    {
        // With quad cracks the rings carry the crack vertices too, so a ring and a crack line have
        // equally many points. Otherwise the rings stay plain.
        const bool quad = m_settings.build.cracks.quad;
        for (int section = 0; section < m_rings.count(); ++section)
            m_vertices.rings.push_back(appendRow(quad ? subdividedRing(section) : plainRing(section), quad));
        // The first piece has no cut below it. For runs 0 to 3 and 4 to 9, one crack is laid
        // between sections 3 and 4, with the frame's seed plus 1.
        for (size_t piece = 1; piece < pieces.size(); ++piece)
            appendCrack(pieces[piece].first, m_settings.frame.seed + static_cast<int>(piece));

        // The rows are passed by reference, so the centre index lands in the stored rows. These
        // centres are added for open profiles as well.
        appendCentre(m_vertices.rings.front());
        appendCentre(m_vertices.rings.back());
        m_vertices.topCapUVs = appendCapUVs();
        m_vertices.bottomCapUVs = appendCapUVs();
        return std::move(m_vertices);
    }

private:
    Polyline plainRing(int section) const
    {
        const std::span<const MPoint> ring = m_rings.ring(section);
        return {{ring.begin(), ring.end()}, m_texture.ringUVs(section, m_settings.frame.ends.tilted)};
    }

    Polyline subdividedRing(int section) const
    {
        const Polyline ring = plainRing(section);
        return {m_profile.outline.subdivideRing(ring.points), m_profile.outline.subdivideRing(ring.uvs)};
    }

    // The starts are taken before anything is inserted. `size` counts points, so it must not be
    // used as the number of UVs.
    SweepRow appendRow(const Polyline& line, bool subdivided)
    {
        const SweepRow row{.firstPoint = static_cast<int>(m_vertices.points.size()),
                           .firstUV = static_cast<int>(m_vertices.uvs.size()),
                           .size = static_cast<int>(line.points.size()),
                           .subdivided = subdivided};
        m_vertices.points.insert(m_vertices.points.end(), line.points.begin(), line.points.end());
        m_vertices.uvs.insert(m_vertices.uvs.end(), line.uvs.begin(), line.uvs.end());
        return row;
    }

    // sectionAbove must be at least 1, as the section below it is read too. Both rings are
    // subdivided here even when the stored rings are plain.
    void appendCrack(int sectionAbove, int seed)
    {
        const SweepCrackSettings& cracks = m_settings.build.cracks;
        const bool closed = m_profile.outline.closed;
        const Polyline line =
            crackLine(subdividedRing(sectionAbove - 1), subdividedRing(sectionAbove), closed, cracks.depth, seed);

        SweepRow row = appendRow(line, true);
        if (closed)
            appendCentre(row);
        // An ordinary cut ends with one more centroid, which no face uses.
        if (!cracks.quad)
            m_vertices.points.push_back(centroid(std::span(m_vertices.points).subspan(row.firstPoint)));
        // Stored last because `row` is a copy, and appendCentre has to set its centre first.
        m_vertices.cracks.push_back(row);
    }

    void appendCentre(SweepRow& row)
    {
        row.centre = static_cast<int>(m_vertices.points.size());
        // The span stops at row.size, so points appended after the row do not shift its centre.
        m_vertices.points.push_back(centroid(std::span(m_vertices.points).subspan(row.firstPoint, row.size)));
    }

    // Braced initialisers run left to right, so the plain block always precedes the subdivided
    // one.
    SweepCapUVStarts appendCapUVs()
    {
        return {.plain = appendCapUVBlock(m_profile.endCap), .subdivided = appendCapUVBlock(m_profile.interiorCap)};
    }

    // The centre's UV follows the outline's, at the returned start plus cap.uvs.size().
    int appendCapUVBlock(const SweepCapShape& cap)
    {
        const int start = static_cast<int>(m_vertices.uvs.size());
        m_vertices.uvs.insert(m_vertices.uvs.end(), cap.uvs.begin(), cap.uvs.end());
        m_vertices.uvs.push_back(cap.centreUV());
        return start;
    }

    // Held by reference, so the arguments must outlive the layout.
    const SweepRings& m_rings;
    const SweepProfile& m_profile;
    const SweepTexture& m_texture;
    const SweepSettings& m_settings;
    SweepVertices m_vertices;
};

} // namespace

SweepVertices buildCrackVertices(const SweepRings& rings, const SweepProfile& profile, const SweepTexture& texture,
                                 std::span<const SweepSectionRun> pieces, const SweepSettings& settings)
{
    // The temporary lets the rvalue-only build be called, and lasts until its result has been
    // returned.
    return VertexLayout(rings, profile, texture, settings).build(pieces);
}
