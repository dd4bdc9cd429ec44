#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class AudioClip;
class Clip;
}  // namespace engine
class CachedManager;

// The moment that an effect or a sound belongs to.
enum class TargetEffStatus { Active, Hit, HitBase, Death };

// The effect templates or sounds of one target, by moment.
template <class T>
class TargetEffectObject {
 public:
  std::vector<T> getTargetEffect(TargetEffStatus status) const {
    const auto found = m_FxSampe.find(status);
    return found == m_FxSampe.end() ? std::vector<T>() : found->second;
  }

 protected:
  std::map<TargetEffStatus, std::vector<T>> m_FxSampe;
};

// A target's own effects, made once and shown again and again.
class TargetFx : public TargetEffectObject<Ref<SceneObject>> {
 public:
  // Names joined by commas. For Hit, the score indexes come first: "1,2,3&chips,sparks,chips".
  void load(TargetEffStatus status, std::string_view SpecOne);
  std::vector<Ref<SceneObject>> getFxList(TargetEffStatus status) const;
  // The hit effect of that score index, or else that of index 0.
  Ref<SceneObject> getHitFx(int scoreIdx) const;
  void clearAll();

  // Without one, the effects are roots of the scene.
  Ref<SceneObject> parent;

 private:
  void generallyLoad(TargetEffStatus status, std::string_view SpecOne);
  void onlyLoadHit(std::string_view SpecOne);

  std::map<TargetEffStatus, std::vector<Ref<SceneObject>>> m_FxGameObj;
  std::map<int, Ref<SceneObject>> mHitFx;
};

// A target's own sounds: some to draw from, and some kept under a key.
class TargetAudioPool : public TargetEffectObject<Asset<AudioClip>> {
 public:
  using TargetEffectObject::getTargetEffect;

  // Entries joined by commas, each "name" or "name@key".
  void load(TargetEffStatus status, std::string_view SpecOne);
  // The clip with that key, or else a random one.
  Asset<AudioClip> getTargetEffect(TargetEffStatus status, int index) const;
  Asset<AudioClip> getRandomTargetEffect(TargetEffStatus status) const;
  void clearAll();

 private:
  std::map<TargetEffStatus, std::map<int, Asset<AudioClip>>> m_Audios;
};

// Loads control clips that are kept in bundles.
class TargetEventAnimClip {
 public:
  static constexpr char Eff_Base[] = "TargetsEtc";

  // "bundle#name": the default clip of that template of the bundle.
  static Asset<Clip> load(CachedManager& targetMgr, std::string_view SpecOne);
};
