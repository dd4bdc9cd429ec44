#pragma once

#include "engine/prelude.h"

namespace pellam {

// Puts one level straight into play, past the lobby and the entry panels, as target practice: it
// waits for the framework and the tables, sets the battle parameters for `targetChallengeId` and
// loads the field, the rig and the weapon that the profile uses for the level's type, owning that
// type's first weapon when it has none. Its object survives the scene loads and it runs once.
class EditorBattleLevelProxy : public Component {
 public:
  static void Describe(Type<EditorBattleLevelProxy>& type);

  // Stops after the error line of a missing row, or of a type without any weapon.
  Task AutoBattleLevel();

  bool finished() const { return finished_; }
  // Waiting or loading.
  bool busy() const { return busy_; }

  int targetChallengeId = 0;

 private:
  void Start() override;

  bool finished_ = false;
  bool busy_ = false;
};

}  // namespace pellam
