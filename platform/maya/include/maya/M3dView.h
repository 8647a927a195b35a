#pragma once

#include <maya/MStatus.h>

class MColor;

/// The view that locators draw into. Its calls fail unless a picture is being drawn.
class M3dView {
public:
    enum DisplayStyle { kBoundingBox, kFlatShaded, kGouraudShaded, kWireFrame, kPoints };

    enum DisplayStatus {
        kActive,
        kLive,
        kDormant,
        kInvisible,
        kHilite,
        kTemplate,
        kActiveTemplate,
        kActiveComponent,
        kLead,
        kIntermediateObject,
        kActiveAffected,
        kNoStatus
    };

    static M3dView active3dView(MStatus* status = nullptr);

    MStatus beginGL();
    MStatus endGL();
    MStatus setDrawColor(const MColor& color);
};
