/*
 * Shows a dialog that asks for a store rating, then moves on to the pending level. Both buttons
 * first settle Global's assessment level, as the next entry of popUplevels or kNeverAgain, and
 * then meet in Continue. item and level are read only there, so a caller can set them on what Open
 * returns.
 */
#include "game/lobby/dialogs/to_evaluate.h"

#include "engine/system/application.h"
#include "game/app/app.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/texts/multiple_languages_info.h"
#include "game/services/pyx_ext.h"

REGISTER_COMPONENT(ToEvaluate);

void ToEvaluate::Describe(Type<ToEvaluate>& type) {
  type.Field("inviteLanguage", &ToEvaluate::inviteLanguage)
      .Field("later", &ToEvaluate::later)
      .Field("rateIt", &ToEvaluate::rateIt)
      .Field("btn_go", &ToEvaluate::btn_go)
      .Field("btn_later", &ToEvaluate::btn_later)
      .Field("mAni", &ToEvaluate::mAni);
}

Ref<ToEvaluate> ToEvaluate::Open() {
  return CreateObject<ToEvaluate>("UnPack/EvaluationOfPromptNew");
}

void ToEvaluate::OpenStorePage() {
  Device::OpenUrl("market://details?id=" + Application::identifier());
}

void ToEvaluate::Start() {
  SetTheLanguage();
  btn_go->onClick.Add(Bind(&ToEvaluate::OnClickGo));
  btn_later->onClick.Add(Bind(&ToEvaluate::OnClickLater));
}

void ToEvaluate::SetTheLanguage() {
  const auto& texts = MultipleLanguagesInfo::languageDic();
  const auto found = texts.find(Device::language());
  // Without an entry for the device language the invitation is blanked, while later and rateIt
  // keep the text they had.
  if (found == texts.end()) return inviteLanguage->SetText("");
  inviteLanguage->SetText(found->second.inviteLanguage);
  later->SetText(found->second.laterHints);
  rateIt->SetText(found->second.rateOnStore);
}

void ToEvaluate::OnClickGo() {
  OpenStorePage();
  Global::SetAssessmentLevel(kNeverAgain);
  Continue(true);
}

void ToEvaluate::OnClickLater() {
  // Steps to the next entry: 25 becomes 50, while 100, the last, becomes kNeverAgain. A value that
  // is not in the list is left as it is.
  auto found = std::ranges::find(popUplevels, Global::assessmentLevel());
  if (found != popUplevels.end())
    Global::SetAssessmentLevel(++found == popUplevels.end() ? kNeverAgain : *found);
  Continue(false);
}

void ToEvaluate::Continue(bool rated) {
  if (item) item->OnLevelEnter();
  if (level > 0) LevelEntry::OpenPanelSoon(level);
  Destroy(object());
  pellam::PyxExt::LogReview(Global::currLevel(), rated);
}
