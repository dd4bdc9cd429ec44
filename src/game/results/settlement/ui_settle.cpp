/*
 * Shows a gift of dollars and diamonds and pays it when the player taps. OnSettleRewardCurrency
 * has to store the amounts before PalyEnterAni, because the clip's event reaches PlayfigureAni
 * through FigureAniEventNew and counts up to them. ReceiveCurrency then pays, notes that the gift
 * was received and opens the rating prompt in its place.
 */
#include "game/results/settlement/ui_settle.h"

#include "engine/system/prefs.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/dialogs/to_evaluate.h"
#include "game/lobby/hub/game_bg_view.h"
#include "game/results/widgets/count_up.h"

REGISTER_COMPONENT(UISettle);
REGISTER_COMPONENT(FigureAniEventNew);

void UISettle::Describe(Type<UISettle>& type) {
  type.Field("dollarText", &UISettle::dollarText)
      .Field("diamondText", &UISettle::diamondText)
      .Field("clickToReceive", &UISettle::clickToReceive)
      .Field("ani", &UISettle::ani)
      .Field("Box", &UISettle::Box)
      .Field("parents", &UISettle::parents);
}

void UISettle::OnCreate() { clickToReceive->onClick.Add(Bind(&UISettle::ReceiveCurrency)); }

void UISettle::OnSettleRewardCurrency(int giftDollars, int giftDiamonds) {
  dollars = giftDollars;
  diamonds = giftDiamonds;
}

float UISettle::PalyEnterAni() {
  constexpr char kClip[] = "CountMoneyNewAni";
  Box->SetEnabled(true);
  // Emptied so that no old figures show before the clip starts the count.
  dollarText->SetText({});
  diamondText->SetText({});
  // Hides the whole diamond group, not just its number, when the gift has none.
  diamondText->object()->parent()->SetActive(diamonds > 0);
  ani->Restart(kClip);
  return ani->Length(kClip);
}

void UISettle::PlayfigureAni(float length) {
  CountUp(dollarText, 0, dollars, length);
  CountUp(diamondText, 0, diamonds, length);
}

void UISettle::ReceiveCurrency() {
  // Locked before paying, so that a second tap can't collect the gift again.
  clickToReceive->SetInteractable(false);
  Profile().Change([this](pellam::Player& profile) {
    profile.ChangeDollars(dollars, "uisettle gold");
    profile.ChangeDiamonds(diamonds);
  });
  Prefs::SetInt("AlreadyReceived", 1);
  if (const auto hub = Scenes::FindComponent<GameBGView>()) hub->Refresh();
  const Ref<ToEvaluate> prompt = ToEvaluate::Open();
  prompt->item = item;
  prompt->level = level;
  parents->SetActive(false);
  Destroy(parents);
}

void FigureAniEventNew::Describe(Type<FigureAniEventNew>& type) {
  type.Extends<FigureAniRelay>().Field("settle", &FigureAniEventNew::settle);
}
