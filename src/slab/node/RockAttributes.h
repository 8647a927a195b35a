/*
 * Holds the handles of the node's attributes as static members, shared by all Slab nodes.
 * `initialize()` fills them once, when the node type is registered; until then they are null and
 * can't be used to reach a value. `RockSettingsReader` derives from the class to use the handles
 * by their bare names. The groups that have a type of their own, such as `SecDebris` and `Topo`,
 * bring their handles and part of the declaring or reading with them.
 */
#pragma once

#include "core/DebrisLaunchSettings.h"
#include "core/node/AttributeTable.h"
#include "core/secondary/SecondaryDebrisSettings.h"
#include "exchange/DebrisSettings.h"
#include "slab/node/TopoAttributes.h"
#include "slab/topology/TopoLayer.h"

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

/// The attributes of the Slab node.
class RockAttributes {
public:
    // Has the signature Maya expects of a node's initializer: static, without arguments, returning
    // a status. A failed status makes the registration of the node fail.
    static MStatus initialize();

    /// The name of an image file.
    static AttributeTable::Row declareFile(AttributeTable& table, MObject& attribute, const MString& longName,
                                           const MString& shortName);
    /// A colour that is never read: it only names the shading node that is connected to it.
    static AttributeTable::Row declareMap(AttributeTable& table, MObject& attribute, const MString& longName,
                                          const MString& shortName);

    // Time, surfaces and mesh.
    static inline MObject MeshType;
    static inline MObject Seed;
    // Read as a distance on each evaluation, as are `Thickness` and `Tensile`.
    static inline MObject NormalOffset;
    static inline MObject Time;
    static inline MObject SourceCG;
    static inline MObject TargetCG; ///< elements 0 to 3: the deform, pressure, secondary and cracks layer
    // A request only: the reader turns cracks on if the cracks layer is there too.
    static inline MObject CracksFlag;
    static inline MObject OutTranslation; ///< never written
    // The trims count from the two ends of each direction. The reader raises negative ones to 0.
    static inline MObject TrimEndU;
    static inline MObject TrimStartU;
    static inline MObject TrimStartV;
    static inline MObject TrimEndV;
    // Read with the release settings, not with the surfaces it is declared among.
    static inline MObject EdgeDeltaFlag;
    static inline MObject OutMesh;

    // Thickness, release and the motion of debris.
    static inline MObject Thickness;
    static inline MObject TexThickness;
    static inline MObject Tensile;
    static inline MObject OptimizeOuterEdgesFlag;
    static inline MObject DebrisTensileOption;
    static inline MObject DebrisTrajectoryOption;
    static inline MObject DebrisSnapOption;
    // The main switch of the release settings, on by default.
    static inline MObject DebrisFlag;
    // Its attributes are declared one by one in `declareRelease` but read together by the group's
    // own `read`.
    static inline DebrisLaunchAttributes DebrisLaunch;

    // Debris outputs.
    static inline MObject NewDebris;
    // Dirtied by time and by the pattern settings, but not by the thickness or the relaxing.
    static inline MObject BakeInfo;

    // Fracture pattern.
    static inline MObject FractureFile;
    static inline MObject FractureMap;
    static inline MObject FractureSizeU;
    static inline MObject FractureSizeV;
    static inline MObject FractureOption;
    static inline MObject FractureThreshold;
    static inline MObject AutoFractureThresholdFlag;
    static inline MObject NormFractureThresholdFlag;
    // When on, the reader sets `piecesAreDark`, which swaps the side of the threshold that makes
    // up the pieces.
    static inline MObject FractureHiLoThresholdFlag;
    static inline MObject FractureBoxSizeU;
    static inline MObject FractureBoxSizeV;
    static inline MObject FractureBoxWrapOption;

    // Secondary debris, and the flag that lets the secondary layer shed it.
    static inline SecondaryDebrisAttributes SecDebris;

    // Cracks and relaxation.
    static inline MObject CrackThreshold;
    static inline MObject CrackUpperAmount;
    static inline MObject CrackLowerAmount;
    static inline MObject CrackNormalizeFlag;
    static inline MObject RelaxLower;
    static inline MObject RelaxUpper;

    // Regions.
    static inline MObject RigidOption;
    static inline MObject RigidFile;
    static inline MObject RigidMap;
    static inline MObject StickyOption;
    static inline MObject StickyFile;
    static inline MObject StickyMap;
    static inline MObject CracksOption;
    static inline MObject CracksFile;
    static inline MObject CracksMap;
    static inline MObject ReleaseOption;
    static inline MObject ReleaseFile;
    static inline MObject ReleaseMap;

    // Topology layers.
    static inline PerTopoLayer<TopoAttributes> Topo;
    // Ignored for soft pieces, along with the bevel and edge settings below.
    static inline MObject TopoRampPointsOption;

    // Edges and bevels.
    static inline MObject BevelSegments;
    static inline MObject BevelOffset;
    // The reader raises a negative count to 0.
    static inline MObject EdgeSegments;

    // Damage matrix, shared vertices and smallest debris.
    static inline MObject DamageMatrix;
    static inline MObject UseSharedVertices;
    static inline MObject UnSharedOption;
    static inline MObject SharedTensile;
    // Goes with `MinDebrisPercentage`; both are read as part of the pattern and so take effect at
    // a rebuild.
    static inline MObject UseMinDebrisSize;
    static inline MObject MinDebrisPercentage;

    // Texture placement.
    static inline MObject TexUOffset;
    static inline MObject TexVOffset;
    static inline MObject TexULength;
    static inline MObject TexVLength;

    // Rigid bodies.
    static inline MObject RBID;
    static inline DebrisRigidAttributes RigidBody;

private:
    // These are steps of `initialize()`, which calls them in the order listed here.
    static void declareSurfaces(AttributeTable& table);
    static void declareRelease(AttributeTable& table);
    static void declareDebrisOutputs(AttributeTable& table);
    static void declarePattern(AttributeTable& table);
    static void declareSecondaryDebris(AttributeTable& table);
    static void declareCracks(AttributeTable& table);
    static void declareRegions(AttributeTable& table);
    static void declareTopology(AttributeTable& table);
    static void declareEdges(AttributeTable& table);
    static void declareSharing(AttributeTable& table);
    static void declareTexture(AttributeTable& table);
    static void declareRigidBody(AttributeTable& table);
    // Adds no attribute, only the dirtying between those declared above.
    static void declareRelations(AttributeTable& table);
};
