/*
 * Gives particles the wind's sideways speed, and lets a buff icon rise for half a second before it
 * hides itself.
 */
#include "game/battle/wind/wind_effects.h"

#include "engine/render/effects/particle_system.h"
#include "game/battle/wind/wind_manager.h"

namespace {

constexpr int kFramesPerSystem = 3;
constexpr float kShownSeconds = 0.5f;
constexpr float kRiseSpeed = 0.1f;

}  // namespace

REGISTER_COMPONENT(WindEffect);
REGISTER_COMPONENT(WindBuffChangeAni);

Task WindEffect::Blow() {
  const Vec3 wind = WindManager::Instance().getActivatedWind();
  for (const Ref<ParticleSystem>& system : object()->ComponentsInChildren<ParticleSystem>()) {
    // The waits between systems leave time for a later one to be destroyed.
    if (!system) continue;
    // Only x changes: a wind with x = 3 gives 2 * 3 = 6.
    for (Particle& particle : system->particles()) particle.velocity.x = REV_WIND_FORCE * wind.x;
    co_await Frames(kFramesPerSystem);
  }
}

void WindBuffChangeAni::Describe(Type<WindBuffChangeAni>& type) {
  type.Field("initPos", &WindBuffChangeAni::initPos);
}

void WindBuffChangeAni::OnEnable() {
  // Corrects the height alone, which undoes the rise of the last showing.
  object()->Move(Vec3::Up() * (initPos->position().y - object()->position().y));
  CallAfter(kShownSeconds, Bind([this] { object()->SetActive(false); }));
}

void WindBuffChangeAni::Update() {
  object()->MoveAlongOwnAxes(Vec3::Up() * kRiseSpeed * Time::delta());
}
