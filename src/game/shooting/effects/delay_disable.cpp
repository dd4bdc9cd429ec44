/*
 * Gets particle effects from the object pool by name, plays them and stops them after a delay. The
 * two functions installed in Global share PopEffect: one places the effect, plays it and leaves it
 * to stop itself; the other starts it where it is and returns it without a timer, so its caller
 * has to call StopEff. StopEff is also where a pooled object goes back to the pool.
 */
#include "game/shooting/effects/delay_disable.h"

#include "engine/render/effects/particle_system.h"
#include "game/app/global.h"
#include "game/app/kit/object_pool.h"

namespace {

constexpr int kRollDegrees = 180;
constexpr float kDefaultPreviewSeconds = 2;

Ref<DelayDisable> PopEffect(std::string_view name, bool usePool) {
  const Ref<Tarsk::ObjectPool> pool = Tarsk::ObjectPool::Instance();
  const Ref<SceneObject> made =
      pool ? pool->Pop(Tarsk::ObjectPool::PoolType::UI_Game, name) : nullptr;
  // A missing pool and a pool that returns nothing end alike: the first factory plays nothing and
  // the second returns null.
  if (!made) return nullptr;
  const Ref<DelayDisable> effect = made->GetComponent<DelayDisable>();
  effect->usePool = usePool;
  return effect;
}

}  // namespace

REGISTER_COMPONENT(DelayDisable);

[[maybe_unused]] static const bool kSuppliesEffect =
    Global::CreateEffect.Install([](std::string_view effectName, Vec3 position) {
      if (const Ref<DelayDisable> effect = PopEffect(effectName, true)) effect->PlayEff(position);
    });

[[maybe_unused]] static const bool kSuppliesMountEffect =
    Global::CreateMountEffect.Install([](std::string_view effectName, bool usePool) {
      const Ref<DelayDisable> effect = PopEffect(effectName, usePool);
      if (effect) effect->PlayEffOnly(false);
      return effect;
    });

void DelayDisable::Describe(Type<DelayDisable>& type) {
  type.Field("delay", &DelayDisable::delay)
      .Field("z", &DelayDisable::z)
      .Field("EnableZ", &DelayDisable::EnableZ)
      .Field("shotMark", &DelayDisable::shotMark)
      .Field("mPs", &DelayDisable::mPs)
      .Field("usePool", &DelayDisable::usePool)
      .Field("isZombieFire", &DelayDisable::isZombieFire)
      .Method("PlayEffectForTest", &DelayDisable::PlayEffectForTest);
}

void DelayDisable::Place(Vec3 pos, std::optional<Vec3> hitNormal, bool local) {
  // The fixed depth applies in whichever space `local` selects: with z = 5, a request for (1, 2,
  // 9) becomes (1, 2, 5).
  if (EnableZ) pos.z = z;
  if (local) {
    object()->SetLocalPosition(pos);
  } else {
    object()->SetPosition(pos);
  }
  if (!hitNormal) return;
  object()->SetForward(*hitNormal);
  // The roll follows SetForward, which would otherwise overwrite it.
  object()->Rotate({0, 0, static_cast<float>(Random::Range(0, kRollDegrees))});
}

void DelayDisable::PlayEff(Vec3 pos, std::optional<Vec3> hitNormal, bool local) {
  if (!isZombieFire) Place(pos, hitNormal, local);
  if (shotMark) shotMark->SetActive(true);
  if (mPs.empty()) return;
  isPlaying = true;
  PlayEffOnly(true);
}

void DelayDisable::PlayEffOnly(bool needAutoStop) {
  for (const Ref<ParticleSystem>& system : mPs) system->Play();
  if (needAutoStop) CallAfter(delay, Bind(&DelayDisable::StopEff));
}

void DelayDisable::StopEff() {
  if (mPs.empty()) return;
  for (const Ref<ParticleSystem>& system : mPs) system->Stop();
  isPlaying = false;
  if (isZombieFire) object()->SetParent(nullptr);
  // The pool is looked up again because it may have gone during the delay.
  if (usePool && Tarsk::ObjectPool::Instance()) Tarsk::ObjectPool::Instance()->Push(object());
}

void DelayDisable::PlayEffectForTest() {
  // The longest duration wins over a shorter delay: delay 1 with durations 0.5 and 3 gives 3. If
  // all are zero, the preview lasts 2 seconds.
  for (const Ref<ParticleSystem>& system : mPs) delay = std::max(delay, system->duration);
  if (delay <= 0) delay = kDefaultPreviewSeconds;
  PlayEffOnly(false);
  CallAfter(delay, Bind(&DelayDisable::StopEffectForTest));
}

void DelayDisable::StopEffectForTest() {
  for (const Ref<ParticleSystem>& system : mPs) system->Stop();
  Destroy(object());
}
