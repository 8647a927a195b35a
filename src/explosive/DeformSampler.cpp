/*
 * Samples the distance between two surfaces on a parameter grid, turns it into grey pixels and
 * saves them. sampleDeformation fills m_image and raises m_maxDeform, the largest distance of the
 * run; exportTiff then writes the image and drops it. restart moves that maximum to
 * m_previousMaxDeform, which brightness divides by, so a run's images are graded against the run
 * before.
 */
#include "explosive/DeformSampler.h"

#include "core/math/Conversions.h"
#include "core/node/Console.h"

#include <maya/MFnNurbsSurface.h>
#include <maya/MGlobal.h>
#include <maya/MPoint.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

float gridStep(double from, double to, int size)
{
    // The last sample lands on the far edge: 5 samples over 0 to 1 step by 0.25. A single sample
    // has no step, which avoids dividing by zero.
    return size > 1 ? static_cast<float>((to - from) / (size - 1)) : 0;
}

double distanceAt(const MFnNurbsSurface& a, const MFnNurbsSurface& b, double u, double v)
{
    MPoint onA;
    MPoint onB;
    a.getPointAtParam(u, v, onA, MSpace::kObject);
    b.getPointAtParam(u, v, onB, MSpace::kObject);
    return onA.distanceTo(onB);
}

std::string melText(const char* command)
{
    MString result;
    MGlobal::executeCommand(command, result, false, false);
    return result.asChar();
}

std::string imagePath(int frame, const MString& nodeName, const MString& folder)
{
    const std::string directory = folder.length() > 0 ? folder.asChar() : melText("workspace -q -fn") + "/images";
    const std::string scene = melText("file -q -sceneName -shn -wcn");
    // A scene name without a dot is kept whole, as substr then gets npos.
    return directory + "/" + scene.substr(0, scene.rfind('.')) + "_" + nodeName.asChar() + "." + std::to_string(frame) +
           ".tiff";
}

} // namespace

void DeformSampler::restart()
{
    m_previousMaxDeform = std::exchange(m_maxDeform, 0);
}

SampleGrid DeformSampler::sampleDeformation(const MObject& source, const MObject& deformed, int sizeU, int sizeV)
{
    const MFnNurbsSurface sourceFn(source);
    const MFnNurbsSurface deformedFn(deformed);
    double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
    sourceFn.getKnotDomain(uMin, uMax, vMin, vMax);

    SampleGrid grid{std::max(sizeU, 1), std::max(sizeV, 1), gridStep(uMin, uMax, sizeU), gridStep(vMin, vMax, sizeV)};
    m_image = TiffImage::create(static_cast<std::uint32_t>(grid.sizeU), static_cast<std::uint32_t>(grid.sizeV));
    if (!m_image)
        return grid;

    auto pixel = m_image->pixels.begin();
    // Rows are stored from the largest V down to the smallest, with three equal channels to a
    // pixel.
    for (int row = grid.sizeV - 1; row >= 0; --row) {
        for (int column = 0; column < grid.sizeU; ++column) {
            const double distance = distanceAt(sourceFn, deformedFn, uMin + static_cast<float>(column) * grid.stepU,
                                               vMin + static_cast<float>(row) * grid.stepV);
            grid.max = std::max(grid.max, distance);
            pixel = std::fill_n(pixel, 3, brightness(distance));
        }
    }
    m_maxDeform = std::max(m_maxDeform, grid.max);
    return grid;
}

std::uint8_t DeformSampler::brightness(double distance) const
{
    if (m_previousMaxDeform == 0)
        return 0;
    // With a previous maximum of 2, a distance of 1 gives 127; a distance of 3 would give 382 and
    // is held at 255, the most a byte takes.
    return static_cast<std::uint8_t>(std::min(truncateToInt(distance / m_previousMaxDeform * 255), 255));
}

void DeformSampler::exportTiff(int frame, const MString& nodeName, const MString& folder)
{
    const std::string path = imagePath(frame, nodeName, folder);
    if (!m_image || !m_image->write(path.c_str()))
        printMessage("ERROR: Bad File Name: ", path, "\n");
    m_image.reset();
}
