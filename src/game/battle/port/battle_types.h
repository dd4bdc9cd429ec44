#pragma once

// The values that the battle's pieces pass to one another.

// How a hit is shown over its target: plain, on a home-made target, or as poison.
enum class HitType { Normal, Home, Poison };
