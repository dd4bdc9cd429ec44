#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of layers, one bit each. In content: a list of layer names or numbers, or `all`.
struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : bits(bits) {}
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }

  constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return bits | other.bits; }
  constexpr LayerMask operator&(LayerMask other) const { return bits & other.bits; }
  constexpr LayerMask operator~() const { return ~bits; }
  constexpr bool operator==(const LayerMask&) const = default;
};

// The 32 layers that cameras and physics sort objects by. content/layers.yaml names them.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRays = 2;
  static constexpr int kUi = 5;

  // -1 for an unknown name.
  static int Find(std::string_view name);
  static std::string_view Name(int layer);
  // Unknown names add nothing.
  static LayerMask Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
