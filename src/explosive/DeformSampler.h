#pragma once

#include "explosive/TiffImage.h"

#include <maya/MObject.h>
#include <maya/MString.h>

/// A regular grid of surface parameters, and the largest distance measured on it.
struct SampleGrid {
    int sizeU = 0;
    int sizeV = 0;
    float stepU = 0;
    float stepV = 0;
    double max = 0;
};

/// Measures how far the deform layer has moved from the source, and writes that as a grey image.
class DeformSampler {
public:
    /// Begins a new run. The largest distance of the run that ends becomes the white of the coming images, which is
    /// why the first run's are black.
    void restart();

    /// Both surfaces are read in object space. A grid too large for an image is not measured.
    SampleGrid sampleDeformation(const MObject& source, const MObject& deformed, int sizeU, int sizeV);

    /// Writes the latest sampling as <folder>/<scene>_<node>.<frame>.tiff, by default among the workspace's images.
    void exportTiff(int frame, const MString& nodeName, const MString& folder);

    double maxDeform() const { return m_maxDeform; }

private:
    std::uint8_t brightness(double distance) const;

    std::optional<TiffImage> m_image; ///< from a sampling until its export
    double m_maxDeform = 0;
    double m_previousMaxDeform = 0;
};
