/*
 * Builds a wall scene whose size in pieces is chosen by the caller. The constructor loads the
 * plug-in and leaves a complete scene with a slab and an explosive attached; the other methods
 * work on that scene by its fixed node names. A caller that wants rigid debris or a recording asks
 * for it after construction and before playing the frames concerned.
 */
#pragma once

#include "support/Scene.h"

#include <string>

/// The example wall, made larger and cut into square pieces that all come loose in the first few frames.
class Rubble : public support::Scene {
public:
    // A piece is 0.4 units square whatever its cell count. With 80 columns, 25 rows and 2 cells,
    // the wall is 32 by 10 units and the grid 160 by 50 cells. The factor 1.0 keeps the ratio at
    // 0.3125, where integer division would give 0.
    Rubble(int columns, int rows, int lastFrame, int cellsPerSide = 2)
    {
        loadPlugin();
        mel("int $columns = " + std::to_string(columns) + ", $rows = " + std::to_string(rows) +
            ", $last = " + std::to_string(lastFrame) + ", $cells = " + std::to_string(cellsPerSide) + R"(;
            playbackOptions -ast 1 -min 1 -max $last -aet $last -by 1;
            nurbsPlane -name wall -pivot 0 (0.2 * $rows) 0 -axis 0 0 1 -width (0.4 * $columns)
                       -lengthRatio (1.0 * $rows / $columns) -patchesU 12 -patchesV 12 -ch 0;
            select -r wall;
            blasthook -newblast;
            select -r wall_lyr1;
            damagehook -slab;
            setAttr wall_slab1.FractureSizeU ($columns * $cells);
            setAttr wall_slab1.FractureSizeV ($rows * $cells);
            setAttr wall_slab1.FractureBoxSizeU $cells;
            setAttr wall_slab1.FractureBoxSizeV $cells;
            setAttr wall_slab1.Thickness 0.3;
            setAttr wall_slab1.Tensile 0.01;
            setAttr wall_slab1.DebrisDamping 0.3;

            explosivehook -default;
            move 0 (0.2 * $rows) -10 BombLocator1;
            setAttr Explosive1.Magnitude 3;
            setAttr Explosive1.Velocity 200;
            setAttr Explosive1.Size 400;
            explosivehook -attach Explosive1 wall;)");
    }

    // The solver is created first because the later lines name it. The ground's top lies at y =
    // -0.2, just below the wall's lower edge at 0.
    void makeRigid()
    {
        mel(R"(rbhook -newsolver -attachsolver;
               blasthook -setdebrissolver wall_lyr1 1;
               setAttr VoSolver1.GravityFlag 1;
               polyCube -name ground -width 200 -height 2 -depth 200 -ch 0;
               move 0 -1.2 0 ground;
               select -r ground;
               rbhook -external;)");
    }

    void record()
    {
        mel("source \"" + (repository() / "examples/procs/recordTake.mel").string() + "\"; recordTake wall");
    }
    double pieceCount() { return get("DebrisSolver1.NumPrimaryDebris"); }
};
