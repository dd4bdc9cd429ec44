#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/app/singleton.h"
#include "game/rewards/ui_get_item.h"

class AdExhibitionUI;
class InterstitialEnterPanel;
class UITips;

// A count-down that an offer starts by setting `running`. While it runs, `report` gets the time
// left in every frame, the last time 0 or less; then it stops and winds back to its length.
struct OfferCountDown {
  explicit OfferCountDown(float seconds) : length(seconds) {}
  void Tick(float seconds);

  float length;
  bool running = false;
  // 0 until the hub starts, which winds it to its length.
  float timeLeft = 0;
  Action<float> report;
};

// The weapon shop's count-down and the advanced-weapon offer's.
struct OfferTimers {
  OfferCountDown shop;
  OfferCountDown advancedWeapon;
};

// What the draws and the result screens must not give twice.
struct DrawRules {
  bool IsScheduled(int weaponId) const;

  // The weapon that each block of ten levels gives; 0 for none.
  std::vector<int> rewardWeaponList;
  // The weapons already suggested for purchase in this run.
  std::vector<int> shownWeapons;
};

// The items that a battle has gained and the lobby's tips have still to show.
struct GainedItems {
  OrderedMap<int, UIGetItem> UIGetItems;
  // Runs once, when the last tip has played.
  Action<> OnItemGetComplete;
};

// Where the player is about in the lobby, kept over scene loads.
struct LobbyNavigation {
  // The tab to restore when the lobby loads again; `none` for the combat tab.
  explicit LobbyNavigation(int none) : preBtnType(none) {}

  int preBtnType;
  bool upgradeAdEnable = true;
  bool isEnterShop = false;
  // The battle just left was a step of the time trial, or a cell of the dungeon map.
  bool fromRanking = false;
  bool fromDungeon = false;
  // The follow-up that a result screen has scheduled.
  TaskHandle cor;
  Ref<UITips> uiTips;
};

// The advertisement panels, made once and kept over scene loads.
struct AdPanels {
  Ref<InterstitialEnterPanel> adEnterPanel;
  Ref<AdExhibitionUI> adExhibitionUI;
};

// The lobby's state that outlives its scenes. The run owns it: it is made at its first use and
// dropped when the engine is reset.
class LobbyState : public Singleton<LobbyState> {
 public:
  OfferTimers offers;
  DrawRules draws;
  GainedItems gains;
  LobbyNavigation navigation;
  AdPanels adPanels;

 private:
  friend class Singleton<LobbyState>;
  LobbyState();
};
