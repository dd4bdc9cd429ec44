#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "game/data/tables/data_manager.h"

// On a mate's model for her screen ("Prefabs/GameMate/<name>"): each piece of her equipment is one
// renderer, drawn plainly once the piece is complete and as a sketch until then.
class GameMateCtrl : public Component {
 public:
  static void Describe(Type<GameMateCtrl>& type);

  void OnInit(int mateId);
  void SetMateEquipmentInfo(int pieceId, bool isComplete);

 private:
  void OnCreate() override;

  void Paint(const Ref<SceneObject>& piece, bool complete);

  // In the order of the mate's pieces.
  std::vector<Ref<SceneObject>> goEquipments;
  Asset<Material> matCartoon;
  Asset<Material> matStandard;
  float offsetW = 0.35f;

  Row<pellam::GameMateDefine> curGameMate;
  bool isDataCorrect = false;
};
