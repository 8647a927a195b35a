#pragma once

#include "core/containers/VoArray.h"

#include <maya/MObject.h>

/// Maya's own triangulation of a mesh, polygon by polygon: three vertex indices a triangle.
Vo::VoArray<int> triangleVertices(MObject mesh);
