/*
 * Shows the gold of a room battle in a box and brings the map back afterwards. showWinOrLose works
 * out the amount and puts it into the box, whose OnReceivedGolds leads to EnterMainPanel. That
 * destroys the screen, and OnDestroy starts the entry clip of the map. The map is taken to be the
 * first child of this screen's parent, so the order of the children matters.
 */
#include "game/results/settlement/settle_panel_of_golds.h"

#include "game/app/app.h"
#include "game/app/framework/kiln_facade.h"
#include "game/data/local/player_proxy.h"
#include "game/data/save/entries.h"
#include "game/lobby/ui_manager.h"
#include "game/results/settlement/open_gold_box_ctrl.h"
#include "game/results/widgets/settle_fx.h"

namespace {

constexpr char kMapEntryClip[] = "EnterMapViewAni";
constexpr float kMapEntrySpeed = 0.7f;

}  // namespace

REGISTER_COMPONENT(SettlePanelOfGolds);

void SettlePanelOfGolds::Describe(Type<SettlePanelOfGolds>& type) {
  using Self = SettlePanelOfGolds;
  type.Field("goFx", &Self::goFx)
      .Field("openGoldBoxCtrl", &Self::openGoldBoxCtrl)
      .Method("PlaySettleFx", &Self::PlaySettleFx)
      .Method("EnterMainPanel", &Self::EnterMainPanel);
}

int SettlePanelOfGolds::GoldsOf(const Orv::Data::PlayerShootParam& result) {
  // Five kills and two head shots give 50 + 40 = 90 golds.
  const int kills = pellam::data::Sum(0, result.killEnemeys * kGoldsPerKill);
  return pellam::data::Sum(kills, result.headShot * kGoldsPerHeadShot);
}

void SettlePanelOfGolds::Start() {
  openGoldBoxCtrl->OnReceivedGolds = BindWeak(&SettlePanelOfGolds::EnterMainPanel);
}

void SettlePanelOfGolds::showWinOrLose(const Orv::Data::PlayerShootParam& param, Action<> tryMore) {
  DoJob = std::move(tryMore);
  if (openGoldBoxCtrl) openGoldBoxCtrl->golds = GoldsOf(param);
}

void SettlePanelOfGolds::EnterMainPanel() {
  // The map is switched on before the screen goes, because OnDestroy plays a clip on it.
  if (const Ref<SceneObject> parent = object()->parent(); parent && parent->childCount() > 0)
    parent->Child(0)->SetActive(true);
  DestroyNow(object());
  SettleFx::DestroyPair(go_fx_left, go_fx_right);
  Notify(OrvCore::EventsEnum::LOBBY_READY);
}

void SettlePanelOfGolds::PlaySettleFx() { SettleFx::PlayPair(goFx, go_fx_left, go_fx_right); }

void SettlePanelOfGolds::Worker(StageWrapperData wrapperData) {
  LevelEntry::worker(std::move(wrapperData));
}

void SettlePanelOfGolds::OnDestroy() {
  SettleFx::DestroyPair(go_fx_left, go_fx_right);
  DoJob = nullptr;
  const Ref<SceneObject> parent = object()->parent();
  // Without a parent or its first child there is no map to animate.
  if (!parent || parent->childCount() == 0) return;
  if (const Ref<Animation> map = parent->Child(0)->GetComponent<Animation>()) {
    map->Restart(kMapEntryClip);
    map->SetSpeed(kMapEntryClip, kMapEntrySpeed);
  }
}
