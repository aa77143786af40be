#pragma once

// All of the maths. Space is left-handed with y up and z forward, and angles are in degrees.

#include "platform/runtime/Color.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Matrix.h"
#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Scalar.h"
#include "platform/runtime/Vector.h"
