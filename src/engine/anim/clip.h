#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/tween/easing.h"

namespace engine {

// What a clip does at its end. Hold stays on the last pose and goes on counting as playing.
enum class WrapMode { Once, Loop, PingPong, Hold };

// Keyed values for the objects under a player, and events. From content/clips, or written inline.
class Clip {
 public:
  struct Key {
    float time = 0;
    // Up to four numbers; a single one fills all four.
    Vec4 value;
    Vec4 slope;
    // How the key is reached; none for a smooth curve through all keys.
    std::optional<Easing> ease;
    DataNode written;
  };

  struct Track {
    Vec4 ValueAt(float time) const;
    // The last key at or before that time, or else the first.
    const Key& KeyAt(float time) const;

    std::string path;
    // Empty for a property of the object itself.
    std::string component;
    std::string property;
    std::vector<Key> keys;
    SourceLocation where;
  };

  struct TimedCall {
    float time = 0;
    std::string method;
    std::string argument;
    SourceLocation where;
  };

  static Asset<Clip> Load(std::string_view path);
  static Asset<Clip> FromData(const DataNode& data);

  // The moment of the clip that a player's ever-running time stands for.
  float Wrapped(float time, WrapMode mode) const;
  // The events that lie on the way, in the order they are met. One at `from` itself counts only at
  // the start of playing.
  std::vector<const TimedCall*> EventsBetween(float from, float to, WrapMode mode,
                                              bool starting) const;

  std::string name;
  float length = 0;
  WrapMode wrap = WrapMode::Once;
  // Tracks without an object and events without a receiver are skipped silently, for clips that
  // many different models share.
  bool optional = false;
  std::vector<Track> tracks;
  std::vector<TimedCall> events;
};

}  // namespace engine
