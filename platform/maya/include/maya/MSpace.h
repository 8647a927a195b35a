#pragma once

// Maya declares MSpace among its basic types.
#include <maya/MTypes.h>
