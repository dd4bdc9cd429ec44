// The tasks that count what the player does in a battle.
#include "game/battle/state/player_info.h"
#include "game/modes/tasks/task_manager.h"

namespace {

// Every bullet counts the moment it is spent, from the first battle of the process on.
bool ListenToBattles() {
  PlayerInfo::bulletSpent.Add([] {
    TaskManager::Instance().UpdateTaskPrograss(TaskManager::TaskConditionType::CostBullet);
  });
  return true;
}

[[maybe_unused]] const bool kListensToBattles = ListenToBattles();

}  // namespace
