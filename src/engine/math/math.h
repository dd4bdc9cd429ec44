#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/mat4.h"
#include "engine/math/quat.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/math/scalar.h"
#include "engine/math/vec.h"
