/*
 * Keeps the figures of one battle and the record of its shots. CreateSimulate sets the budget and
 * the magazine from the level, the weapon and the kind of game; after that, CostBullet moves both
 * with each shot. What is left is computed on demand from the budget or the dungeon stock, and
 * changes of score or bullets are sent to the panels.
 */
#include "game/battle/state/player_info.h"

#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/mode_flags.h"
#include "game/data/tables/data_manager.h"

namespace {

using Tarsk::GlobalConstans::UIMessageContent;

constexpr int kTopRing = 10;
constexpr int kFallbackClip = 10;

// Rounds up, so a small share still counts: 10 percent of 15 is 1.5 and gives 2.
int PercentOf(int whole, float percent) {
  return math::CeilToInt(static_cast<double>(whole) * percent / 100);
}

}  // namespace

void Statistic::addRound(const ShootDataPtr& sd) {
  roundShootResult.push_back(sd);
  multiTarget = multiTarget || sd->listResults.size() > 1;
  // Once set, multiTarget stays set and x10Combo freezes at its last value. Until then, first hits
  // of 10, 10 and 9 take it to 1, 2 and 0.
  if (multiTarget) return;
  x10Combo = sd->getHited() && sd->listResults.front()->hitScore >= kTopRing ? x10Combo + 1 : 0;
}

ShootDataPtr Statistic::getCurRound() const {
  return roundShootResult.empty() ? nullptr : roundShootResult.back();
}

std::vector<ShootDataPtr> Statistic::GetShootDataList(int round) const {
  std::vector<ShootDataPtr> shots;
  std::ranges::copy_if(roundShootResult, std::back_inserter(shots),
                       [round](const ShootDataPtr& shot) { return shot->round == round; });
  return shots;
}

Owned<PlayerInfo> PlayerInfo::CreateSimulate(const Orv::Data::PlayerParameter& param,
                                             Row<pellam::ChallengeDataDefine> challenge,
                                             GameType gameType, int weaponId, int mateShots) {
  Owned<PlayerInfo> player = MakeOwned<PlayerInfo>();
  player->_weapon = Tables().GetWeaponByid(weaponId);
  player->arm_id = param.arm_id;
  player->bow_id = param.bow_id;
  player->crosshair_id = param.crosshair_id;
  player->arrow_id = param.arrow_id;
  player->choosenFieldID = param.choosenFieldID;
  player->curHand = param.hand;
  player->mode = param.mode;
  player->gameType = gameType;
  player->ConstraintType = static_cast<Global::Enum_ConstraintType>(challenge->ConstraintType);

  // A room battle takes its magazine from the weapon's clip and ignores the level's limit, hence
  // the early return.
  if (gameType == GameType::ActualCombat) {
    player->ModifyBulletsClip(GetWeaponClipSpec(player->_weapon->id));
    player->initedArrowCnt = kUnlimited;
    return player;
  }
  // A capacity below 1 stands for a weapon without a magazine.
  const int capacity = player->_weapon->clipCapcity;
  player->currClipCapcity = capacity;
  player->bulletsInClip =
      capacity < 1 ? kUnlimited : std::min(challenge->ConstraintValue, capacity);
  if (player->ConstraintType == Global::Enum_ConstraintType::Count) {
    player->initedArrowCnt = challenge->ConstraintValue + mateShots;
  } else {
    player->initedSecord = challenge->ConstraintValue;
  }
  // The cell overrides the level's count; bulletsLeft then reads the gun's own stock.
  if (param.cellIndex != 0) {
    player->initedArrowCnt = kUnlimited;
    player->inDungeonCell = true;
  }
  return player;
}

int PlayerInfo::GetWeaponClipSpec(int weaponID) {
  if (const auto row = Tables().GetWeaponByid(weaponID)) return row->clip;
  Log::Error("can not found this weapon data");
  return kFallbackClip;
}

void PlayerInfo::SetCurArrow(int used) {
  // The new value is already stored when the message goes out, and an equal one sends nothing.
  if (std::exchange(s_curArrow, used) != used)
    BattleDataSource::Send(UIMessageContent::UpdateBattleButtle);
}

void PlayerInfo::SetCurScore(int score) {
  if (std::exchange(s_curScore, score) != score)
    BattleDataSource::Send(UIMessageContent::UpdateBattleScore);
}

void PlayerInfo::CostBullet() {
  SetCurArrow(s_curArrow + 1);
  --bulletsInClip;
  // Raised last, so listeners find the count and the magazine already updated.
  bulletSpent();
}

int PlayerInfo::bulletsLeft() const {
  return inDungeonCell ? ModeFlags::DungonBulletsLeft(_weapon->id) : initedArrowCnt - s_curArrow;
}

void PlayerInfo::SetWeapon(Row<pellam::WeaponDefine> row) {
  _weapon = row;
  OnWeaponChanged();
  // In a cell the bullets left depend on the gun, so a swap changes the number shown though no
  // shot was fired.
  if (inDungeonCell) BattleDataSource::Send(UIMessageContent::UpdateBattleButtle);
}

void PlayerInfo::OnWeaponChanged() {
  if (weaponType() == Global::WeaponType::Shotgun) return;
  // A timed level sets no shot budget, so bulletsLeft can't limit the magazine there. Otherwise a
  // magazine of 6 with 4 bullets left loads 4.
  const int remaining =
      ConstraintType == Global::Enum_ConstraintType::Time ? kUnlimited : bulletsLeft();
  bulletsInClip = currClipCapcity < 1 ? kUnlimited : std::min(currClipCapcity, remaining);
}

void PlayerInfo::AddBulletsClip(float percent) {
  ModifyBulletsClip(currClipCapcity + PercentOf(currClipCapcity, percent));
}

ShootResultPtr PlayerInfo::getFinalShoot() const {
  return curShoot() ? curShoot()->getFinalHitTarget() : nullptr;
}

void PlayerInfo::AddHpValue(int points) {
  // Zero or negative points are ignored. Capping them at MaxHp before the sum keeps a huge value
  // from overflowing.
  if (points > 0) curHp = math::Clamp(curHp + std::min(points, MaxHp), 0, MaxHp);
}

// The answer is the full share, even if less was needed: 25 percent at 90 of 100 health answers 25
// and heals 10.
int PlayerInfo::AddHpPercent(float rate) {
  const int points = PercentOf(MaxHp, rate);
  AddHpValue(points);
  return points;
}
