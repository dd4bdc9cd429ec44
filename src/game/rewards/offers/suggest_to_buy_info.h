#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class WinOrLosePanel;

// The small offer on the win-or-lose screen: the dearest weapon in stock that the player can pay
// for, with its price and a buy button. Hidden until an offer is found.
class SuggestToBuyInfo : public Component {
 public:
  static void Describe(Type<SuggestToBuyInfo>& type);

  // Looks for an offer and shows it. Each weapon is offered at most once while the game runs.
  void ExhibitionPurchasable();
  // Ids by price, dearest first; equal prices keep the map's order.
  static std::vector<int> OrderByValue(const std::vector<std::pair<int, int>>& prices);

  Ref<WinOrLosePanel> winOrLose;

 private:
  void Start() override;
  void OnDestroy() override;

  void SetWeaponInfo(int id);
  void OnClickPurchaseWeapon();
  void OnPurchaseSuccess(const Row<pellam::WeaponDefine>& weapon);

  int weaponID = 0;
  std::vector<int> weaponIdDollar;
  std::vector<int> weaponIdDiamond;
  Ref<Image> weaponImg;
  Ref<Image> currency;
  Asset<Sprite> dollar;
  Asset<Sprite> diamond;
  int type = 0;
  Ref<Button> btn;
  Ref<Text> price;
};
