/*
 * Fills a target's effect and sound pools from the compact strings of its configuration, and loads
 * control clips from bundles. Effects are instantiated once, kept inactive and looked up by moment
 * or score index, while sounds are split into keyed clips and clips for a random draw. Names that
 * cannot be loaded are skipped, so a lookup may give an empty list or null.
 */
#include "game/targets/object/target_pools.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "game/app/util/kiln_utils.h"
#include "game/targets/manager/cached_manager.h"

namespace {

constexpr char kEffectFolder[] = "Prefabs/Effect/effects/";
constexpr char kSoundFolder[] = "Sound/";

}  // namespace

void TargetFx::load(TargetEffStatus status, std::string_view SpecOne) {
  if (status == TargetEffStatus::Hit) {
    onlyLoadHit(SpecOne);
  } else {
    generallyLoad(status, SpecOne);
  }
}

void TargetFx::generallyLoad(TargetEffStatus status, std::string_view SpecOne) {
  // An empty string returns before the lists are reset, so what was loaded earlier for this moment
  // stays.
  if (KilnUtils::isNullOrEmprty(SpecOne)) return;
  auto& samples = m_FxSampe[status] = {};
  auto& instances = m_FxGameObj[status] = {};
  for (const std::string& name : SplitNonEmpty(SpecOne, ',')) {
    const Ref<SceneObject> sample = Resources::Template(kEffectFolder + name);
    if (!sample) continue;
    const Ref<SceneObject> instance = Instantiate(sample);
    instance->SetActive(false);
    if (parent) KilnUtils::AddChild(instance, parent);
    // Template and instance are added together, so the two lists stay in step by index.
    samples.push_back(sample);
    instances.push_back(instance);
  }
}

// Score indexes may share an effect: "1,2,3&chips,sparks,chips" makes two instances, and indexes 1
// and 3 both lead to the one of "chips".
void TargetFx::onlyLoadHit(std::string_view SpecOne) {
  const std::vector<std::string> halves = Split(SpecOne, '&');
  if (halves.size() != 2 || KilnUtils::isNullOrEmprty(halves[1])) return;
  const std::vector<std::string> indices = Split(halves[0], ',');
  const std::vector<std::string> names = Split(halves[1], ',');

  std::vector<std::string> distinct;
  for (const std::string& name : names) {
    if (std::ranges::count(distinct, name) == 0) distinct.push_back(name);
  }
  generallyLoad(TargetEffStatus::Hit, Join(distinct, ","));

  const std::vector<Ref<SceneObject>> instances = getFxList(TargetEffStatus::Hit);
  // Surplus indexes or names without a partner are ignored.
  for (size_t i = 0; i < math::Min(indices.size(), names.size()); ++i) {
    const auto found = std::ranges::find_if(instances, [&](const Ref<SceneObject>& each) {
      return each->name().starts_with(names[i]);
    });
    // An index that is not a number becomes 0, the entry getHitFx falls back on.
    if (found != instances.end()) mHitFx[ParseInt(indices[i]).value_or(0)] = *found;
  }
}

std::vector<Ref<SceneObject>> TargetFx::getFxList(TargetEffStatus status) const {
  return m_FxGameObj.contains(status) ? m_FxGameObj.at(status) : std::vector<Ref<SceneObject>>();
}

Ref<SceneObject> TargetFx::getHitFx(int scoreIdx) const {
  auto found = mHitFx.find(scoreIdx);
  if (found == mHitFx.end()) found = mHitFx.find(0);
  return found == mHitFx.end() ? nullptr : found->second;
}

void TargetFx::clearAll() {
  for (const auto& [status, instances] : m_FxGameObj) {
    // Only instances are destroyed, as the samples are templates. mHitFx points at these same
    // instances, so it just needs emptying.
    for (const Ref<SceneObject>& instance : instances) Destroy(instance);
  }
  m_FxSampe.clear();
  m_FxGameObj.clear();
  mHitFx.clear();
}

void TargetAudioPool::load(TargetEffStatus status, std::string_view SpecOne) {
  if (KilnUtils::isNullOrEmprty(SpecOne)) return;
  auto& unkeyed = m_FxSampe[status] = {};
  auto& keyed = m_Audios[status] = {};
  for (const std::string& entry : Split(SpecOne, ',')) {
    if (KilnUtils::isNullOrEmprty(entry)) continue;
    const std::vector<std::string> parts = Split(entry, '@');
    const Asset<AudioClip> clip = Resources::Load<AudioClip>(kSoundFolder + parts[0]);
    if (!clip) continue;
    // "bang@3" is kept under key 3. "bang", "bang@0" and "bang@x" all give key 0 and join the
    // random draw, so 0 cannot serve as a key.
    if (const int key = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0) {
      keyed[key] = clip;
    } else {
      unkeyed.push_back(clip);
    }
  }
}

// Keyed clips are never part of the draw: if only "bang@3" is loaded, index 5 gives null.
Asset<AudioClip> TargetAudioPool::getTargetEffect(TargetEffStatus status, int index) const {
  const bool keyed = m_Audios.contains(status) && m_Audios.at(status).contains(index);
  return keyed ? m_Audios.at(status).at(index) : getRandomTargetEffect(status);
}

Asset<AudioClip> TargetAudioPool::getRandomTargetEffect(TargetEffStatus status) const {
  const std::vector<Asset<AudioClip>> clips = getTargetEffect(status);
  return clips.empty() ? nullptr : Random::Pick(clips);
}

void TargetAudioPool::clearAll() {
  m_FxSampe.clear();
  m_Audios.clear();
}

// "Birds#glide" asks for "glide" in "TargetsEtc/birds"; only the bundle part is lowered. The
// result is null if the text does not have two parts, or if the template lacks an Animation with
// at least one state.
Asset<Clip> TargetEventAnimClip::load(CachedManager& targetMgr, std::string_view SpecOne) {
  const std::vector<std::string> parts = Split(SpecOne, '#');
  if (parts.size() != 2) return {};
  const Ref<SceneObject> holder =
      targetMgr.loadAsset(Format("{0}/{1}", Eff_Base, ToLower(parts[0])), parts[1]);
  const Ref<Animation> player = holder ? holder->GetComponent<Animation>() : nullptr;
  return player && !player->states().empty() ? player->State().clip : nullptr;
}
