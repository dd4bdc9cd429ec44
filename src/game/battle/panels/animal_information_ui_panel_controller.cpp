/*
 * Copies the looked-at object's name and score from BattleDataSource into two labels, on entering
 * and again on each InitFrisbeeData message, so data that comes after the panel still shows.
 */
#include "game/battle/panels/animal_information_ui_panel_controller.h"

#include "game/battle/state/battle_data_source.h"

void AnimalInformationUIPanelController::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  s_nameText = root->ComponentAt<Text>("Panel/Name");
  s_scoreText = root->ComponentAt<Text>("Panel/Score");
  Listen(Tarsk::GlobalConstans::UIMessageContent::InitFrisbeeData,
         &AnimalInformationUIPanelController::SetData);
}

void AnimalInformationUIPanelController::SetData() {
  s_nameText->SetText(BattleDataSource::Instance().lookObjectName);
  s_scoreText->SetText(BattleDataSource::Instance().lookObjectScore);
}
