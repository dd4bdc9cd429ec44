#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/util/day_tool.h"

class CurrencyAniCtrl;

// "Prefabs/UI/AdGetGoldPanel": some gold for free, and more for an advertisement. Each offer has a
// cool-down and a daily limit, during which a tip with a count-down takes its button's place.
class AdGetGoldPanel : public Component {
 public:
  // The events that a count-down can send, with true, when it ends.
  enum class TimerEventType { FreeGold, AdGold, AutoScaleSet };

  // The widgets of one offer.
  struct ChildData {
    static void Describe(Type<ChildData>& type);
    void SetTipActive(bool active) const;

    Ref<Button> button;
    Ref<Text> buttonText;
    Ref<SceneObject> image;
    Ref<SceneObject> loading;
    Ref<SceneObject> tip;
    Ref<Text> tipText;
  };

  static constexpr int ADMultiple = 4;

  static void Describe(Type<AdGetGoldPanel>& type);
  static std::string EventName(TimerEventType event);
  // The player's gold: 1000, but 12.34K.
  static std::string GoldNumShow();

  // The free offer's amount. The opener sets it before the panel starts.
  int goldBaseNumber = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;

  void FreeGoldEvent(bool isNoTip) { childFree.SetTipActive(!isNoTip); }
  void AdGoldEvent(bool isNoTip) { childAD.SetTipActive(!isNoTip); }
  void OnClickFree();
  void OnClickBtn();
  void ADSuccessEvent();
  // Answers how often the offer has now been taken today.
  int Take(Tool::DayKey key, int gold, const ChildData& offer, const Ref<CurrencyAniCtrl>& flyIn);
  void Close();

  Ref<Button> m_closeButton;
  Ref<Text> m_goldNumber;
  ChildData childFree;
  ChildData childAD;
  Ref<CurrencyAniCtrl> m_aniCtrl01;
  Ref<CurrencyAniCtrl> m_aniCtrl02;
};
