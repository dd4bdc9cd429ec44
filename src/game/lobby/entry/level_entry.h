#pragma once

#include "engine/prelude.h"
#include "game/data/local/battle_parameters.h"
#include "game/data/tables/table_data.h"

class EnterViewPanelForUseItem;

// What a map cell, a result screen or a task wants to start: a level, or else a stage.
struct StageWrapperData {
  Row<pellam::ChallengeDataDefine> challengeData;
  int stageID = 0;
  // The level after which a stage stands on the map.
  int stageInsertIndex = 0;
};

// Starts the battle once the player has confirmed it.
using LevelWorker = Action<StageWrapperData>;

// The steps from choosing a level to loading it, which every screen with a way into one shares.
namespace LevelEntry {

struct Battle {
  int level = 0;
  GameType type = GameType::TargetPractice;
  // Else the hand of the last battle.
  std::optional<Hand> hand;
  bool isRankLv = false;
  int dungonCellIndex = 0;
};

// Fills the battle parameters and loads the field. False while another start is under way.
bool Start(const Battle& battle);
// The usual LevelWorker.
void worker(StageWrapperData record);

StageWrapperData RecordOf(int level);
Ref<EnterViewPanelForUseItem> OpenPanel(const StageWrapperData& record, LevelWorker work = worker);
// After the short pause that lets the closing screen go. Nothing opens if the player has meanwhile
// opened another level or left the scene.
void OpenPanelSoon(int level, LevelWorker work = worker);

// Ranking groups do not charge stamina for levels.
bool HasStamina();
void OfferStamina(int level);

}  // namespace LevelEntry
