#pragma once

#include <unordered_map>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/component.h"

namespace engine {

// Ties the tracks of clips to the objects under one player, and blends them into a pose.
class Puppet {
 public:
  explicit Puppet(Ref<SceneObject> root) : root_(std::move(root)) {}

  // Finds what the clip drives, and takes the present values of anything new as its rest pose.
  void Bind(const Asset<Clip>& clip);
  // Reports the clip's dead tracks and unknown event methods.
  void Check(const Asset<Clip>& clip);

  void Add(const Asset<Clip>& clip, float time, float weight);
  // Replaces what was added before on the channels that the clip drives.
  void Override(const Asset<Clip>& clip, float time);
  // Writes the blend of what was added. With `relax`, a value that is short of full weight makes
  // up the remainder with its rest pose.
  void Apply(bool relax);
  // Calls the method on the nearest object at or above the root that has it.
  void Raise(const Clip& clip, const Clip::TimedCall& event) const;

 private:
  enum class Kind {
    At,
    X,
    Y,
    Z,
    Move,
    Rotation,
    Turn,
    Scale,
    Grow,
    Size,
    Number,
    Pair,
    Triple,
    Colour,
    // These jump from key to key.
    Active,
    Enabled,
    OtherField,
  };

  struct Channel {
    Kind kind;
    Ref<SceneObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    Vec4 rest;
    Vec3 restVector;
    Quat restRotation;

    Vec4 sum;
    float weight = 0;
    const Clip::Key* key = nullptr;
    bool posed = false;
  };

  struct BoundClip {
    Asset<Clip> clip;
    // For each track; -1 for a dead one.
    std::vector<int> channels;
  };

  int BindTrack(const Clip::Track& track);
  Ref<SceneObject> Receiver(std::string_view method) const;
  static void FindField(const Clip::Track& track, Channel& channel);
  static void TakeRestPose(Channel& channel);
  static void Write(const Channel& channel, Vec4 value);
  static void WriteKey(const Channel& channel, const DataNode& value);

  Ref<SceneObject> root_;
  std::vector<Channel> channels_;
  std::unordered_map<const Clip*, BoundClip> clips_;
};

}  // namespace engine
