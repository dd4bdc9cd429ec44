/*
 * Switches the materials of a mate model's equipment pieces. OnInit paints them all from the
 * profile, and later SET_MATE_EQUIPMENT broadcasts repaint single pieces, but only after OnInit
 * has accepted the data.
 */
#include "game/mates/game_mate_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "engine/render/renderer.h"
#include "game/data/profile/player.h"
#include "game/mates/game_mate_panel.h"

namespace {

constexpr char kLightDir[] = "_LightDir";

}  // namespace

REGISTER_COMPONENT(GameMateCtrl);

void GameMateCtrl::Describe(Type<GameMateCtrl>& type) {
  type.Field("goEquipments", &GameMateCtrl::goEquipments)
      .Field("matCartoon", &GameMateCtrl::matCartoon)
      .Field("matStandard", &GameMateCtrl::matStandard)
      .Field("offsetW", &GameMateCtrl::offsetW);
}

void GameMateCtrl::OnCreate() {
  EventBus::AddPermanent<int, bool>(MateEvents::SET_MATE_EQUIPMENT,
                                    Bind(&GameMateCtrl::SetMateEquipmentInfo));
}

void GameMateCtrl::OnInit(int mateId) {
  curGameMate = Tables().GetGameMateByID(mateId);
  if (!curGameMate) return;
  // An owned mate keeps the materials of her template, and as isDataCorrect stays false, later
  // broadcasts do not repaint her.
  if (Profile().MateState(mateId) == pellam::MateState::MateOwn) return;
  // Pieces and objects are paired by index, so unequal counts would pair them wrongly or read past
  // the end.
  if (curGameMate->equipments.size() != goEquipments.size()) return;
  isDataCorrect = true;
  const Vec4 light = matStandard->GetVector(kLightDir);
  // The sketch takes its light direction from the plain material, but its own w.
  matCartoon->SetVector(kLightDir, {light.x, light.y, light.z, offsetW});
  for (size_t index = 0; index < goEquipments.size(); ++index) {
    const auto piece = Tables().GetMateEquipmentByID(curGameMate->equipments[index]);
    const bool complete = piece && IsPieceComplete(*piece);
    Paint(goEquipments[index], complete);
  }
}

void GameMateCtrl::SetMateEquipmentInfo(int pieceId, bool isComplete) {
  if (!isDataCorrect) return;
  const auto& pieces = curGameMate->equipments;
  const auto found = std::ranges::find(pieces, pieceId);
  // The broadcast carries no mate, so pieces of another mate end here.
  if (found == pieces.end()) return;
  Paint(goEquipments[static_cast<size_t>(found - pieces.begin())], isComplete);
}

void GameMateCtrl::Paint(const Ref<SceneObject>& piece, bool complete) {
  if (const auto renderer = piece->GetComponent<Renderer>())
    renderer->SetSharedMaterial(complete ? matStandard : matCartoon);
}
