/*
 * Reads the layer names once, on first use, and answers every later lookup from that table.
 */
#include "engine/core/layers.h"

#include <array>
#include <string>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"

namespace engine {
namespace {

using LayerNames = std::array<std::string, Layers::kCount>;

LayerNames ReadNames() {
  LayerNames names;
  // An error ends the reading and is logged; names stored before it stay, the others remain empty.
  Guarded(nullptr, [&] {
    const DataNode document = Content::Yaml("", "layers").value_or(DataNode());
    for (const auto& [name, number] : document.entries()) {
      names[detail::ReadInteger(number, 0, Layers::kCount - 1)] = name;
    }
  });
  return names;
}

const LayerNames& Names() {
  static const LayerNames names = ReadNames();
  return names;
}

}  // namespace

int Layers::Find(std::string_view name) {
  // An empty name would match the first unnamed layer, so it finds none.
  for (int layer = 0; layer < kCount && !name.empty(); ++layer) {
    if (Names()[layer] == name) return layer;
  }
  return -1;
}

std::string_view Layers::Name(int layer) {
  return layer >= 0 && layer < kCount ? std::string_view(Names()[layer]) : std::string_view();
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // Names of layers 2 and 5 give 4 | 32 = 36; an unknown one gives Of(-1), no bits.
  for (std::string_view name : names) mask = mask | LayerMask::Of(Find(name));
  return mask;
}

}  // namespace engine
