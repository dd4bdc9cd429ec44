/*
 * Moves the battle's mode flags into the lobby's, where or-ing keeps a mark already set.
 */
#include "game/modes/mode_flags.h"

#include "game/lobby/ui_manager.h"

void EndModeBattle() {
  LobbyNavigation& lobby = UIManager::Navigation();
  lobby.fromRanking = std::exchange(RankingManager::IsRanking, false) || lobby.fromRanking;
  lobby.fromDungeon = std::exchange(DungonManager::IsDungon, false) || lobby.fromDungeon;
}
