/*
 * Keeps one TargetItemUI for each target of the wave and a counter of those left. OnWaveInit
 * clears the old wave, builds the items and starts them; later calls about speed, pause and death
 * are passed on to the items in signs. News comes back the other way through CountOneGone, which
 * an item calls when it is finished.
 */
#include "game/battle/hud/target_state_contrl_ui.h"

#include "game/app/app.h"
#include "game/battle/hud/target_item_ui.h"
#include "game/modes/mode_contracts.h"
#include "game/targets/manager/target_manager.h"

namespace {

constexpr char kReadyClip[] = "WaveStartAnimation";
constexpr char kTapEnterClip[] = "TouchTipsEnterAni";

}  // namespace

REGISTER_COMPONENT(TargetStateContrlUI);

void TargetStateContrlUI::Describe(Type<TargetStateContrlUI>& type) {
  type.Field("slider", &TargetStateContrlUI::slider)
      .Field("startPos", &TargetStateContrlUI::startPos)
      .Field("endPos", &TargetStateContrlUI::endPos)
      .Field("targetCount", &TargetStateContrlUI::targetCount)
      .Field("tapTips", &TargetStateContrlUI::tapTips)
      .Field("goAni", &TargetStateContrlUI::goAni)
      .Field("tapAni", &TargetStateContrlUI::tapAni);
}

void TargetStateContrlUI::OnWaveInit(const Ref<TargetManager>& targetMgr, int currRound) {
  const TargetManager::Targets targets = targetMgr->foundRealTarget(currRound);
  OnReset(static_cast<int>(targets.size()));
  for (const Ref<TargetObject>& target : targets) {
    // The item joins signs before Init, so the size of the list is its number, counting from 1.
    const Ref<TargetItemUI> item =
        signs.emplace_back(CreateObject<TargetItemUI>("Unpack/EnterArrow", object()));
    item->Init(this, target, static_cast<int>(signs.size()),
               CreateObject("Unpack/targetSign", slider));
  }
  OnTargetActive();
}

void TargetStateContrlUI::OnReset(int count) {
  currRoundTargetCount = residueTargetCount = count;
  ShowCount(count, count);
  // The exchange empties signs before the first item is removed, and the old list lives until the
  // loop ends. Remove does not report back, so the new count stays untouched.
  for (const Ref<TargetItemUI>& item : std::exchange(signs, {})) item->Remove();
}

// Drops the items of the previous wave too. Five targets show as "5/5".
void TargetStateContrlUI::SetTargetCount(const Ref<TargetManager>& targetMgr, int currRound) {
  OnReset(static_cast<int>(targetMgr->foundRealTarget(currRound).size()));
}

void TargetStateContrlUI::ShowCount(int left, int all) {
  targetCount->SetText(Format("{0}/{1}", left, all));
}

// Falls for a killed target and also when a sign that does not loop reaches the end of the track.
// The first of five gone gives "4/5".
void TargetStateContrlUI::CountOneGone() { ShowCount(--residueTargetCount, currRoundTargetCount); }

void TargetStateContrlUI::OnTargetActive() {
  for (const Ref<TargetItemUI>& item : signs) item->OnTargetActive(DungonManager::IsDungon);
}

void TargetStateContrlUI::OnTargetDie(const Ref<TargetObject>& target) {
  for (const Ref<TargetItemUI>& item : signs) {
    // An item that has already ended ignores the second report.
    if (item->targetObj == target) item->OnTargetDestroy();
  }
}

// Items still in their delay skip this, and read the new speed when they start.
void TargetStateContrlUI::OnChangeTargetSpeed() {
  for (const Ref<TargetItemUI>& item : signs) item->SetSignSliderSpeed();
}

void TargetStateContrlUI::OnPauseOrStart(bool isPause) {
  for (const Ref<TargetItemUI>& item : signs) {
    item->OnPause(isPause);
    // The target's own delay has to stop together with the item's, or sign and target would drift
    // apart.
    if (item->targetObj) item->targetObj->PauseDelayTarget(isPause);
  }
}

// Hides the arrows. The signs are separate objects under slider, and the list is kept for the next
// OnReset.
void TargetStateContrlUI::OnGameOver() {
  for (const Ref<TargetItemUI>& item : signs) item->object()->SetActive(false);
}

void TargetStateContrlUI::PlayReadyAni() { goAni->Restart(kReadyClip); }

float TargetStateContrlUI::ReadyTime() const { return goAni->Length(kReadyClip); }

void TargetStateContrlUI::PauseReadyAni(bool isPause) {
  // A pause is ignored unless the clip is playing. A resume skips that test, so the speed goes
  // back to 1 in any case.
  if (!goAni || (isPause && !goAni->IsPlaying(kReadyClip))) return;
  goAni->SetSpeed(kReadyClip, isPause ? 0 : 1);
}

void TargetStateContrlUI::ShowOrHideTapTips(bool isShow) {
  tapTips->SetActive(isShow);
  if (!isShow) return;
  // The entry clip plays first and the queued one follows it.
  tapAni->Play(kTapEnterClip);
  tapAni->PlayQueued("TouchTipsAni");
}
