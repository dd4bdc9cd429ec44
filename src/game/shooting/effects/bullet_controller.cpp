/*
 * Switches a bullet's model and flying effects on when a rifle fires and off when the flight ends.
 * OnFire keeps the shot data, which OnDone uses to tell whether there is anything to hide; OnReuse
 * drops it and hides everything for the next flight.
 */
#include "game/shooting/effects/bullet_controller.h"

#include "engine/render/renderer.h"
#include "game/app/tasks/game.h"
#include "game/battle/state/battle_data_source.h"

REGISTER_COMPONENT(pellam::BulletController);

namespace pellam {

namespace {

constexpr float kShowDelay = 0.01f;

}  // namespace

void BulletController::Describe(Type<BulletController>& type) {
  type.Field("commonFlyingEffect", &BulletController::commonFlyingEffect)
      .Field("commonConeEffect", &BulletController::commonConeEffect)
      .Field("bulletModel", &BulletController::bulletModel)
      .Field("specTailingEffect", &BulletController::specTailingEffect)
      .Field("specConeEffect", &BulletController::specConeEffect);
}

void BulletController::OnCreate() {
  ShowCommonEffects(false);
  HideSpecEffects();
}

void BulletController::ShowCommonEffects(bool shown) const {
  commonFlyingEffect->SetActive(shown);
  commonConeEffect->SetActive(shown);
}

void BulletController::ShowSpecEffects(bool shown) const {
  specTailingEffect->SetEnabled(shown);
  specConeEffect->SetActive(shown);
}

void BulletController::OnFire(const ShootDataPtr& data) {
  currShootData = data;
  if (data->weaponType != Global::WeaponType::Riflt) return;
  // The weak binding lets the delayed call lapse if this component is gone by then.
  showing = Game::DelayedCall(BindWeak([this] { object()->SetActive(true); }), kShowDelay);
  if (!data->isLongHit()) return;
  // A long hit shows one set of effects: the special one when a level item is active, otherwise
  // the common one.
  const bool special = BattleDataSource::Instance().activeLevelItemID > 0;
  ShowCommonEffects(!special);
  ShowSpecEffects(special);
}

void BulletController::OnMiss() {
  // Without this, a flight that ends within the delay would have its bullet shown again after it
  // was hidden.
  showing.Stop();
  commonFlyingEffect->SetActive(false);
  object()->SetActive(false);
}

void BulletController::OnDone() {
  ShowCommonEffects(false);
  if (!currShootData) return;
  HideSpecEffects();
  OnMiss();
}

void BulletController::OnReuse() {
  currShootData = nullptr;
  ShowCommonEffects(false);
  HideSpecEffects();
  OnMiss();
}

}  // namespace pellam
