#pragma once

// The engine's core, for game code. Widgets, physics and the other modules have their own headers.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/math/math.h"

using namespace engine;
