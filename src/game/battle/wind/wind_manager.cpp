/*
 * Draws a round's wind at random and works out what share of it the player's mate and talent
 * cancel. CalcWind sets the force and then has UpdateWind refresh that share. The getters subtract
 * the share on reading, so the stored force stays whole.
 */
#include "game/battle/wind/wind_manager.h"

#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/services/contrast_test.h"

namespace {

constexpr float kForcePerPower = 0.005f;
constexpr float kMostTiltDegrees = 30;
constexpr float kStrongSquared = 2.25f;
constexpr int kWindTalent = 1;

}  // namespace

WindManager::WindPower WindManager::getWindPower(Vec3 wind) {
  if (wind.sqrLength() <= 0) return WindPower::None;
  // The limit is 1.5 squared, which spares a square root; a length of exactly 1.5 is Strong.
  return wind.sqrLength() < kStrongSquared ? WindPower::Weak : WindPower::Strong;
}

void WindManager::handleWindSound() { PlaySound(Tarsk::GlobalConstans::UI_WIND_CHANGE); }

void WindManager::Init(int count) {
  Clear();
  scriptRandom.Init(count);
}

void WindManager::Clear() {
  m_activatedWindForce = {};
  scriptRandom.Clear();
}

void WindManager::CalcWind(const RoundFactorGCfg& cfg) {
  m_activatedWindForce = {};
  if (cfg.MaxWindPower < 1) return;
  const int power = scriptRandom.GetRange(cfg.MinWindPower, cfg.MaxWindPower);
  const float tilt = scriptRandom.GetRange(-kMostTiltDegrees, kMostTiltDegrees);
  // A tilt of 10 with the flip gives 190 degrees: the wind blows left, still within 30 degrees of
  // level.
  const float flip = scriptRandom.GetRange(0, 2) == 0 ? 180 : 0;
  m_activatedWindForce =
      Quat::AngleAxis(tilt + flip, Vec3::Forward()) * Vec3::Right() * (power * kForcePerPower);
  UpdateWind();
  handleWindSound();
}

void WindManager::UpdateWind() {
  const auto mate =
      UIManager::GetGameMateBySkillType(static_cast<int>(Global::MateSkillType::AddWindResistance));
  windResistance = mate ? mate->skillResult : 0;
  const auto talent = Tables().GetTalentByID(kWindTalent);
  if (talent && pellam::ContrastTest::AddDungeonExpedition()) {
    windResistance +=
        std::max(0, Profile().GetTalentSkills(kWindTalent)) * talent->increaseParam * 0.01f;
  }
  // Kept so that OnOpenOrCloseWind can restore it after a close has set the resistance to 1.
  originBuff = windResistance;
}
