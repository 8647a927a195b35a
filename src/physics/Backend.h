#pragma once

/// The physics engines, numbered as a VoSolver's `SolverOption`.
enum class Backend : short { Bullet, Physx };
