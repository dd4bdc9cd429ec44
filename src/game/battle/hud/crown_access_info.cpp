/*
 * Shows the progress towards a crown in one of two ways, chosen by Init from the level's fitted
 * weapon: a heart that can break, or pips that react as energy arrives. Init also reads
 * crownPower, which energyCount is measured against, so it has to run before a pip flight. The
 * flights end in tween callbacks, and the state changes there, not at launch.
 */
#include "game/battle/hud/crown_access_info.h"

#include "game/app/app.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/tables/data_manager.h"

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBeforeCollected = 0.5f;

Tween Fly(const Ref<SceneObject>& icon, const Ref<SceneObject>& place) {
  Tween::Scale(icon, 1, kFlightSeconds);
  return FlyOnto(icon, place, kFlightSeconds);
}

}  // namespace

REGISTER_COMPONENT(CrownAccessInfo);

void CrownAccessInfo::Describe(Type<CrownAccessInfo>& type) {
  type.Field("go_heart_red", &CrownAccessInfo::go_heart_red)
      .Field("go_heart_gray", &CrownAccessInfo::go_heart_gray)
      .Field("energyParent", &CrownAccessInfo::energyParent)
      .Field("go_heart", &CrownAccessInfo::go_heart)
      .Field("go_energy", &CrownAccessInfo::go_energy)
      .Field("ani", &CrownAccessInfo::ani)
      .Field("heart_red", &CrownAccessInfo::heart_red)
      .Field("heart_gray", &CrownAccessInfo::heart_gray);
}

Global::WeaponType CrownAccessInfo::Init(int lv) {
  const auto level = Tables().GetLevelByID(lv);
  const auto weaponType = static_cast<Global::WeaponType>(level->fittedWeapon);
  crownPower = level->crownPower;

  if (weaponType == Global::WeaponType::Riflt) {
    go_heart_red->SetSprite(heart_red);
    go_heart_gray->SetSprite(heart_gray);
    go_heart->SetActive(true);
    go_energy->SetActive(false);
    ShowWholeHeart();
  } else if (weaponType == Global::WeaponType::Shotgun) {
    go_heart->SetActive(false);
    go_energy->SetActive(true);
    // With a crownPower of 3 and five children, children 0 to 2 show and the other two are hidden.
    for (int i = 0; i < energyParent->childCount(); ++i)
      energyParent->Child(i)->SetActive(i < crownPower);
  } else {
    Log::Error("Crown  Access  Info  Error");
  }
  return weaponType;
}

void CrownAccessInfo::ShowWholeHeart() {
  go_heart_red->object()->SetActive(true);
  go_heart_gray->object()->SetActive(false);
}

void CrownAccessInfo::OnShootFinished(Global::WeaponType weaponType, bool isBelleDie) {
  // The exchange stands last, so isDie is set only by a rifle call with the belle dead, and the
  // heart breaks once.
  if (weaponType != Global::WeaponType::Riflt || !isBelleDie || std::exchange(isDie, true)) return;
  PlaySound("SE_HEART_BROKEN");
  ani->Play("HeartBrokenAni");
}

// The pips fill from the last one.
Ref<SceneObject> CrownAccessInfo::NextPip() const {
  // With a crownPower of 3, an energyCount of 0, 1 and 2 gives child 2, 1 and 0. Once all are
  // filled, 3 - 3 - 1 = -1 is clamped to 0.
  return energyParent->Child(
      math::Clamp(crownPower - energyCount - 1, 0, energyParent->childCount() - 1));
}

void CrownAccessInfo::PlayFlyAnimation(const Ref<SceneObject>& go) {
  Fly(go, NextPip()).OnComplete(BindWeak([this, go] {
    Destroy(go);
    OnGetEnergon();
  }));
}

void CrownAccessInfo::OnGetEnergon() {
  // The pip has to be fetched before the increment below, which moves NextPip on to the following
  // one.
  NextPip()->GetComponent<Animation>()->Play("EneryAni");
  // Testing for equality lets the collected animation start only on the landing that completes the
  // set.
  if (++energyCount != crownPower) return;
  CallAfter(kSecondsBeforeCollected, Bind([this] {
              PlaySound("SE_PITH_ON");
              ani->Play("EnergyCollectedAni");
            }));
}

void CrownAccessInfo::PlayFlyTargetLogoAni(const Ref<SceneObject>& go) {
  Fly(go, go_heart_red->object()).OnComplete(BindWeak([this, go] {
    PlaySound("SE_GETCURRENCY");
    Destroy(go);
    ShowWholeHeart();
  }));
}
