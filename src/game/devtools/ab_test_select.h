#pragma once

#include "engine/prelude.h"

// Grants for trying the game out: every weapon of the catalogue, or the equipment fragments of the
// companions. It removes itself when it starts, so that a scene which carries it by mistake grants
// nothing; a template can keep it with `keep`. The fragment grants end the game afterwards, as the
// profile is only read again at the next start.
class ABTestSelect : public Component {
 public:
  static void Describe(Type<ABTestSelect>& type);

  // Owns every weapon whose `isCommon` is above 0.
  void GetAllWeapon();
  // Fills the equipment fragments of one mate, or of all of them for -1, and ends the game.
  // Nothing happens, and the game goes on, for a mate without a row or without equipment.
  void UnLockMate(int mateId);
  // Adds fragments of one mate equipment and ends the game. Nothing happens without its row.
  void UnLockEquip(int equipId, int count);

  bool keep = false;

 private:
  void Start() override;
};
