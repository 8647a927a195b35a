#pragma once

/// How `MFnNurbsSurface::tesselate` turns a surface into polygons. Only the standard fit with triangles is on offer.
class MTesselationParams {
public:
    enum TessFormat { kTriangleCountFormat, kStandardFitFormat, kGeneralFormat };
    enum PolyType { kTriangles, kQuads };

    constexpr MTesselationParams(TessFormat format = kStandardFitFormat, PolyType polyType = kTriangles)
        : m_format(format), m_polyType(polyType)
    {
    }

    static const MTesselationParams fsDefaultTesselationParams;

private:
    friend class MFnNurbsSurface;

    TessFormat m_format = kStandardFitFormat;
    PolyType m_polyType = kTriangles;
};
