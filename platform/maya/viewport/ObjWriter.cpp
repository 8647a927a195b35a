/*
 * Collects the visible shapes as OBJ text in memory, then writes it to the file in one go. For
 * each shape, addObject puts out points, UVs and normals before the faces that refer to them. The
 * totals in m_points, m_uvs and m_normals carry the numbering from one object to the next.
 */
#include "viewport/ObjWriter.h"

#include "viewport/PlacedMesh.h"

#include <charconv>
#include <fstream>

namespace host {
namespace {

/// OBJ numbers its points, UVs and normals from 1 through the whole file.
class ObjText {
public:
    const std::string& text() const { return m_text; }

    void addObject(const std::string& name, const PlacedMesh& placed)
    {
        const Mesh& mesh = placed.mesh();
        m_text += "o " + name + '\n';
        for (const Imath::V3f& point : placed.points())
            addLine("v", {point.x, point.y, point.z});
        for (const Mesh::UV& uv : mesh.uvs())
            addLine("vt", {uv.u, uv.v});
        // These ids already count through the whole file, whereas addFace has to add the point and
        // UV totals of the objects before.
        const std::vector<std::size_t> normalIds = addNormals(placed);
        for (int face = 0; face < mesh.faceCount(); ++face)
            addFace(placed, face, normalIds);

        // Raised only after the faces are written, since addFace needs the totals without this
        // object.
        m_points += placed.points().size();
        m_uvs += mesh.uvs().size();
    }

private:
    template <class Number>
    void addNumber(char separator, Number number)
    {
        // The separator takes the first place and the digits follow. to_chars ignores the locale
        // and writes the shortest text that reads back as the same number.
        char digits[32] = {separator};
        m_text.append(digits, std::to_chars(digits + 1, std::end(digits), number).ptr);
    }

    void addLine(const char* keyword, std::initializer_list<float> numbers)
    {
        m_text += keyword;
        for (const float number : numbers)
            addNumber(' ', number);
        m_text += '\n';
    }

    /// The id for each corner. The corners of a flat face share one normal.
    std::vector<std::size_t> addNormals(const PlacedMesh& placed)
    {
        std::vector<std::size_t> ids;
        Imath::V3f previous(0);
        for (int corner = 0; corner < placed.mesh().cornerCount(); ++corner) {
            const Imath::V3f normal = placed.normal(corner);
            // Only the normal just before is compared, so one that recurs later gets a new line.
            // The first corner writes one regardless, since it could equal the zero that previous
            // starts with.
            if (corner == 0 || normal != previous) {
                addLine("vn", {normal.x, normal.y, normal.z});
                ++m_normals;
            }
            ids.push_back(m_normals);
            previous = normal;
        }
        return ids;
    }

    void addFace(const PlacedMesh& placed, int face, const std::vector<std::size_t>& normalIds)
    {
        const Mesh& mesh = placed.mesh();
        const int size = mesh.faceSize(face);
        m_text += 'f';
        for (int step = 0; step < size; ++step) {
            // A mirrored face of 4 corners starting at 8 is taken as 11, 10, 9, 8.
            const int corner = mesh.firstCorner(face) + (placed.isMirrored() ? size - 1 - step : step);
            // With 8 points written for earlier objects, vertex 0 of this one is number 9.
            addNumber(' ', m_points + mesh.cornerVertices()[corner] + 1);
            // A corner without a UV keeps both slashes, as in 9//5.
            if (mesh.uvId(corner) >= 0)
                addNumber('/', m_uvs + mesh.uvId(corner) + 1);
            else
                m_text += '/';
            addNumber('/', normalIds[corner]);
        }
        m_text += '\n';
    }

    std::string m_text;
    std::size_t m_points = 0;
    std::size_t m_uvs = 0;
    std::size_t m_normals = 0;
};

} // namespace

void writeObj(const std::filesystem::path& file)
{
    ObjText obj;
    forEachVisibleShape([&](const VisibleShape& shape) {
        if (shape.templated)
            return;
        if (const PlacedMesh placed(shape); placed.mesh().faceCount() > 0)
            obj.addObject(shape.node->name(), placed);
    });

    std::ofstream stream(file, std::ios::binary);
    // Flushing within the test also catches errors that show only when buffered text reaches the
    // file.
    if (!(stream << obj.text()).flush())
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace host
