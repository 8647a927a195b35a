#pragma once

/// A position in the parameter space of the slab's surfaces.
struct SlabUV {
    double u = 0;
    double v = 0;
};

/// The parameter range of the deform layer, which every layer surface is taken to share.
struct SlabRange {
    double uStart = 0;
    double uEnd = 1;
    double vStart = 0;
    double vEnd = 1;
    bool periodicU = false;
    bool periodicV = false;

    double uLen() const { return uEnd - uStart; }
    double vLen() const { return vEnd - vStart; }
    SlabUV normalized(SlabUV uv) const { return {(uv.u - uStart) / uLen(), (uv.v - vStart) / vLen()}; }
};

/// Cells laid over the parameter range. Grid coordinates count cells: x from 0 to `width` along U, y from 0 to
/// `height` along V. Cells and grid vertices are both stored row by row.
struct SlabGrid {
    SlabRange range;
    int width = 0;
    int height = 0;

    double du() const { return range.uLen() / width; }
    double dv() const { return range.vLen() / height; }

    int cellCount() const { return width * height; }
    bool hasCell(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    int cellIndex(int x, int y) const { return y * width + x; }
    SlabUV cellCentre(int x, int y) const;

    int vertexCount() const { return (width + 1) * (height + 1); }
    int vertexId(int x, int y) const { return y * (width + 1) + x; }
    /// The same for the vertices on both sides of a periodic seam.
    int seamlessVertexId(int x, int y) const;

    /// The surface parameters at a point in grid coordinates.
    SlabUV paramsAt(double x, double y) const;

    /// Whether an int can number every grid vertex and the two edges that leave it.
    bool idsFitAnInt() const;
};
