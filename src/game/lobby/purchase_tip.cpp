/*
 * Shows short animated messages when the player lacks currency, no ad can be had or a draw is
 * running. PurchaseTip picks a Message in the player's language, puts it on its strip and plays a
 * clip unless one is running, and a paid ad reward can end that clip early. UITips is a smaller
 * tip with one clip of its own.
 */
#include "game/lobby/purchase_tip.h"

#include "engine/anim/animation.h"
#include "engine/ui/text.h"
#include "game/app/app.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

// A row of the language table, with what is said without it and in the Chinese edition.
struct Message {
  int textId;
  const char* international;
  const char* chinese;

  std::string Localized() const {
    return Global::isCnVersion ? chinese : Global::GetLanguage(textId, international);
  }
};

constexpr Message kNoCoins{108050, "NO ENOUGH COINS", "金币不足"};
constexpr Message kNoDiamonds{108051, "NO ENOUGH DIAMONDS", "钻石不足"};
constexpr Message kNoAd{108052, "PLEASE TRY AGAIN LATER", "无法获取广告"};
constexpr Message kDrawing{108053, "IN THE DRAWINGS", "摇奖中"};

constexpr const char* kSmallTipClip = "TipsAnimation";
constexpr float kSmallTipSpeed = 0.3f;

std::string ShortageText(Global::CurrencyType currency) {
  switch (currency) {
    case Global::CurrencyType::Coin:
    case Global::CurrencyType::Dollar:
      return kNoCoins.Localized();
    case Global::CurrencyType::Diamond:
      return kNoDiamonds.Localized();
    case Global::CurrencyType::RewardAdView:
      return kNoAd.Localized();
  }
  // Reached when the int cast in OnCoinInsufficient matches none of the cases.
  return "";
}

}  // namespace

REGISTER_COMPONENT(PurchaseTip);
REGISTER_COMPONENT(UITips);

// The variable exists for its initialiser, which registers the supplier at program start. The
// object is made on the first request, and again if the reference has become null.
[[maybe_unused]] static const bool kSuppliesTip = Global::TipOfNoEnoughCoin.Install([] {
  if (!Global::NoEnoughCoin) Global::NoEnoughCoin = CreateObject("UnPack/TipPurchase");
  return Global::NoEnoughCoin->GetComponent<PurchaseTip>();
});

void PurchaseTip::Describe(Type<PurchaseTip>& type) {
  type.Field("ani", &PurchaseTip::ani)
      .Field("tips", &PurchaseTip::tips)
      .Field("tipsShopAni", &PurchaseTip::tipsShopAni)
      .Field("tipsEnterAni", &PurchaseTip::tipsEnterAni);
}

void PurchaseTip::OnCreate() {
  EventBus::AddPermanent(kRewardedAdPaid, Bind(&PurchaseTip::OnRewardedAdPaid));
}

void PurchaseTip::OnCoinInsufficient(int currencyType) {
  if (ani) Show(ShortageText(static_cast<Global::CurrencyType>(currencyType)), tipsShopAni);
}

void PurchaseTip::TipsOfNoAd() { Show(kNoAd.Localized(), tipsEnterAni); }

void PurchaseTip::TipsOfDrawing() { Show(kDrawing.Localized(), tipsEnterAni); }

void PurchaseTip::TipsOfDIY(const std::string& content) { Show(content, tipsEnterAni); }

void PurchaseTip::Show(const std::string& text, const std::string& clip) {
  tips->SetText(text);
  // A message that arrives during a clip replaces the text but does not start the clip again, so
  // it shows for the time that is left.
  if (!ani->isPlaying()) ani->Play(clip);
}

void PurchaseTip::OnRewardedAdPaid() {
  // Ends the strip early only while it says that no ad can be had; other messages play out.
  if (!ani->isPlaying() || tips->text() != kNoAd.Localized()) return;
  // The clip's last frame is the strip faded out.
  for (ClipState& state : ani->states()) {
    if (state.playing) state.SetNormalizedTime(1);
  }
  // Applies the last frame now instead of at the animation's next update.
  ani->Sample();
}

void UITips::Describe(Type<UITips>& type) {
  type.Field("mAnimation", &UITips::mAnimation).Field("tipWords", &UITips::tipWords);
}

void UITips::PlayAnimation(TipType type) {
  // Unlike in PurchaseTip, a call during the clip changes nothing, not even the words.
  if (mAnimation->IsPlaying(kSmallTipClip)) return;
  if (type == TipType::NoAds) tipWords->SetText(kNoAd.international);
  if (type == TipType::NoCoins) tipWords->SetText(kNoCoins.international);
  // At a speed of 0.3, a clip of 0.6 seconds lasts 2.
  mAnimation->SetSpeed(kSmallTipClip, kSmallTipSpeed);
  mAnimation->Play(kSmallTipClip);
}
