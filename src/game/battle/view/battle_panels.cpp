/*
 * Starts a battle on BattleDataSource, then opens the kit's panels if the constraint type is
 * Count. Open takes that type from its caller, while OpenForLevel reads it from the current
 * level's challenge row and sets further conditions for the overlay.
 */
#include "game/battle/view/battle_panels.h"

#include "game/app/global_data_source.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/panels/battle_normal_panel_ui_ctrl.h"
#include "game/battle/panels/frisbee_ui_panel_controller.h"
#include "game/battle/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"

namespace {

using Tarsk::UIBaseController;
using Tarsk::GlobalConstans::UITag;

void OpenBattlePanel() {
  UIBaseController::Instance()->OpenControllerr<BattleNormalPanelUICtrl>(UITag::BattleNormal);
}

void OpenTargetOverlay() {
  UIBaseController::Instance()->OpenControllerr<FrisbeeUIPanelController>(UITag::FrisbeeUI);
}

}  // namespace

void BattlePanels::Open(Global::Enum_ConstraintType constraintType) {
  BattleDataSource::Instance().OpenBattleUI(constraintType);
  // For the other types OpenBattleUI has still run; just the panels are left out.
  if (constraintType != Global::Enum_ConstraintType::Count) return;
  OpenBattlePanel();
  OpenTargetOverlay();
}

void BattlePanels::OpenForLevel() {
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.OpenBattleUI();
  const int id = GlobalDataSource::currentLevelID();
  if (Tables().GetChallengeDataByID(id)->ConstraintType !=
      static_cast<int>(Global::Enum_ConstraintType::Count))
    return;
  OpenBattlePanel();
  const auto level = Tables().GetLevelByID(id);
  // A bar in roundTargetIds separates the rounds, so "5|8" can open the overlay and "5" can't.
  if (level->fittedWeapon != static_cast<int>(Global::WeaponType::Shotgun) ||
      !Contains(level->roundTargetIds, "|"))
    return;
  // Waves count from 0, and the wave is set before the overlay opens.
  battle.SetWave(0);
  OpenTargetOverlay();
}
