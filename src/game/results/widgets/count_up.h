#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

// Runs a label through the whole numbers between two amounts. It ends with the label.
Tween CountUp(const Ref<Text>& label, int from, int to, float seconds);
