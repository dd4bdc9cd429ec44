#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/local/battle_parameters.h"

class ShootView;

// What the star and the crown settlement share: they bank a level's coins and its multiplier, each
// exactly once however early the player moves on, and then leave the battle.
class LevelSettlement : public Component {
 public:
  static void Describe(Type<LevelSettlement>& type);

  // The coins of the level in play for the result's grade.
  static int SettleCoin(const Orv::Data::PlayerShootParam& param);

  // Applies the gold item and the entry draw's buff. These two answer how long their badge shows.
  float OnDouble(int goldItemRate);
  // The doubling that an advertisement earns.
  float OverrideDouble();
  void OnClickAd();
  void PlaySound(const std::string& name);

  Ref<ShootView> view;
  // Follows the confirm button and a doubling by advertisement.
  Action<> endCallBack;

 protected:
  void Start() override;

  void Begin(Orv::Data::PlayerShootParam result, Action<> callBack);
  void BankCoins();
  void Continue();
  virtual Ref<Text> coinCounter() const = 0;

  Orv::Data::PlayerShootParam param_;
  int dollar = 0;
  Ref<SceneObject> fx;
  Ref<Button> mButton;

 private:
  Asset<Sprite> BadgeFor(int factor) const;
  float Multiply(int factor);
  void OnAdWatched();

  Ref<Text> obtain;
  Ref<Image> doubleTips;
  Ref<Image> buff_multiple;
  Asset<Sprite> sprite_x2;
  Asset<Sprite> sprite_x3;
  Asset<Sprite> sprite_x4;
  Asset<Sprite> sprite_x6;
  Ref<Button> m_aDButton;
  Ref<Button> m_sureButton;
  Ref<SceneObject> m_btnAdLoad;

  Action<> leave;
  bool banked = false;
  bool multiplied = false;
};
