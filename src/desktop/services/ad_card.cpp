/*
 * Runs an advertisement card from Show() to its closing. Advance() redraws it and checks its time,
 * and both the time and the close button end in Dismiss(), which reports to onClosed.
 */
#include "desktop/services/ad_card.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/global.h"

namespace desktop {
namespace {

// Long enough to read that the reward is earned.
constexpr float kFarewellSeconds = 0.5f;
constexpr float kSkipSeconds = 1;
constexpr float kEntranceScale = 0.88f;
constexpr int kPleaseWaitText = 107003;
constexpr int kKeepWatchingText = 107004;
constexpr int kRewardEarnedText = 107005;

}  // namespace

REGISTER_COMPONENT(AdCard);

void AdCard::Describe(Type<AdCard>& type) {
  type.Extends<Overlay>()
      .Field("seconds", &AdCard::seconds)
      .Field("card", &AdCard::card)
      .Field("posters", &AdCard::posters)
      .Field("progress", &AdCard::progress)
      .Field("countdown", &AdCard::countdown)
      .Field("caption", &AdCard::caption)
      .Field("close", &AdCard::close);
}

void AdCard::Show(Showing wanted) {
  showing = std::move(wanted);
  // The serial number goes round the posters: with three of them, serial 4 shows the one at index
  // 1.
  for (int i = 0; i < posters->childCount(); ++i)
    posters->Child(i)->SetActive(i == showing.serial % posters->childCount());
  close->onClick.Add(Bind(&AdCard::Dismiss));
  Refresh();
}

void AdCard::Advance() {
  Refresh();
  // With seconds at 3, a rewarded card stays for 3.5 seconds and a plain one for 3. A skipped one
  // goes after 1, which reports it as not watched.
  const float length = seconds + (showing.rewarded ? kFarewellSeconds : 0);
  if (secondsShown() >= (showing.skipped ? kSkipSeconds : length)) Dismiss();
}

void AdCard::Refresh() {
  const float left = std::max(0.0f, seconds - secondsShown());
  card->SetLocalScale(math::Lerp(kEntranceScale, 1.0f, entrance()));
  // The bar fills as time runs out: 0.75 of 3 seconds left puts its right edge at 0.75.
  progress->SetAnchors({0, 0}, {1 - left / seconds, 1});
  countdown->SetText(ToString(static_cast<int>(std::ceil(left))));
  const int rewardText = left > 0 ? kKeepWatchingText : kRewardEarnedText;
  caption->SetText(Global::GetLanguage(showing.rewarded ? rewardText : kPleaseWaitText));
}

void AdCard::Dismiss() {
  if (Close()) showing.onClosed(secondsShown() >= seconds);
}

}  // namespace desktop
