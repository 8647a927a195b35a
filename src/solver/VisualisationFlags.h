/*
 * One table describes the debug-view switches for two users: the node's initialize makes an
 * attribute from each row, and the PhysX setup sends each switch to the parameter in its row. Both
 * find a switch by its index.
 */
#pragma once

#include <array>

/// One of the solver's switches for PhysX's debug view.
struct VisualisationFlag {
    const char* longName = nullptr;
    const char* shortName = nullptr;
    // A row that leaves this out gets 0. Its attribute is still created, so scenes that set it
    // keep working, but nothing is sent to the engine.
    int parameter = 0; ///< the SDK's number for it; 0 for a switch that the SDK no longer has
    bool isOnByDefault = false;
};

// The order matters: row i belongs to VisFlags[i] and also numbers the attribute's tag, so a row
// inserted in the middle renumbers those after it. The size of VisFlags follows the table by
// itself.
inline constexpr auto visualisationFlags = std::to_array<VisualisationFlag>({
    {"VisWorldAxes", "vwa", 10},
    {"VisBodyAxes", "vba", 11},
    {"VisBodyMassAxes", "vbma", 12},
    {"VisBodyLinVelocity", "vblv", 13},
    {"VisBodyAngVelocity", "vbav", 14},
    {"VisBodyLinMomentum", "vblm"},
    {"VisBodyAngMomentum", "vbam"},
    {"VisBodyLinAccel", "vbla"},
    {"VisBodyAngAccel", "vbaa"},
    {"VisBodyLinForce", "vblf"},
    {"VisBodyAngForce", "vbaf"},
    {"VisBodyReduced", "vbr"},
    {"VisBodyJointGroups", "vbjg", 22},
    {"VisBodyContactList", "vbcl"},
    {"VisBodyJointList", "vbjl"},
    {"VisBodyDamping", "vbd"},
    {"VisBodySleep", "vbs"},
    {"VisJointLocalAxes", "vjla", 27},
    {"VisJointWorldAxes", "vjwa", 28},
    {"VisJointLimits", "vjl", 29},
    {"VisJointError", "vje"},
    {"VisJointForce", "vjf"},
    {"VisJointReduced", "vjr"},
    {"VisContactPoint", "vcp", 33},
    {"VisContactNormal", "vcn", 34},
    {"VisContactError", "vce", 35},
    {"VisContactForce", "vcf", 36},
    {"VisActorAxes", "vae", 37},
    {"VisCollisionAABBs", "vcab", 38},
    {"VisCollisionShapes", "vcs", 39, true},
    {"VisCollisionAxes", "vca", 40},
    {"VisCollisionCompounds", "vcc", 41},
    {"VisCollisionVNormals", "vcvn", 42},
    {"VisCollisionFNormals", "vcfn", 43},
    {"VisCollisionSpheres", "vcsp", 45},
    {"VisCollisionSAP", "vsap"},
    {"VisCollisionStatic", "vcst", 47},
    {"VisCollisionDynamic", "vcd", 48},
    {"VisCollisionFree", "vcfr", 49},
    {"VisCCTTriangles", "vcct"},
    {"VisCCTContacts", "vccc"},
    {"VisAdaptiveForce", "vaf", 68},
});
