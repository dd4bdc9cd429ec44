#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "game/app/global.h"

class ChallengeItem;

// Pays currency into the profile and shows it arriving: icons burst out where it was earned and fly
// to the counters, which then count up. The balance is final from the moment of the call. Panels
// extend the template "rewards/currency_fly" and name their counters.
class CurrencyAniCtrl : public Component {
 public:
  static void Describe(Type<CurrencyAniCtrl>& type);

  // These two bank all pending currency.
  void PlayCurrencyAni(int level, const Ref<ChallengeItem>& item);
  void PlayCurrencyAni(Vec3 position);
  // Pays these coins alone, and leaves what is pending as it is.
  void PlayCurrencyAni(Vec3 position, int coins, const std::string& reason);

  // The length of the burst, after which the icons take off.
  float GetAniLength() const;
  Ref<ChallengeItem> getCurrItem(int level) const;

 private:
  // One currency's part in a sequence.
  struct Credit {
    int before = 0;
    int amount = 0;
  };
  struct Payment {
    Credit coins;
    // None in a sequence that is about coins alone.
    std::optional<Credit> diamonds;
  };

  static Payment BankPending();

  void Play(Vec3 position, const Payment& payment);
  void Popup(Vec3 position, const Payment& payment);
  void OnFlyCurrency(int coins, int diamonds);
  Task OnFly(std::vector<Ref<SceneObject>> icons, Vec3 end, Global::CurrencyType currency);
  void OnArrived(const Ref<SceneObject>& icon, Global::CurrencyType currency);
  void CountUp(const Ref<Text>& counter, Credit credit);

  std::vector<Ref<SceneObject>> mCoins;
  std::vector<Ref<SceneObject>> mDiamonds;
  Ref<SceneObject> mTransCoin;
  Ref<SceneObject> mTransDiamond;
  Ref<SceneObject> go;
  Ref<SceneObject> parent;
  Ref<SceneObject> trans_Coin;
  Ref<SceneObject> trans_Diamond;
  Ref<Animation> ani;
  Ref<Text> coinsTxt;
  Ref<Text> diamondsTxt;
  Ref<Animation> aniRoot;
};
