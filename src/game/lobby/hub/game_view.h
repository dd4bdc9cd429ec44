#pragma once

#include "engine/prelude.h"
#include "game/data/local/battle_parameters.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/hub/ui_book_mark_panel.h"

class CurrencyAniCtrl;
class GameBGView;
class MapView;

// The root of the lobby's combat tab. Its first child is the hub with the level map; a result
// screen is put beside that child and hides it.
class GameView : public Component {
 public:
  static constexpr char VOICE_COMBAT[] = "PausePanelCS(Clone)";
  static constexpr char VOICE_TARGET_PRACTICE[] = "QuitRootPaneNew(Clone)";

  static void Describe(Type<GameView>& type);

  // A new lobby root in this group's layout. Send "ready" to fill it.
  static Ref<GameView> Create();

  // Hands the mediator's sound toggles to the settings and to the two persistent dialogs.
  void registerMediator();
  void showLevels(const std::vector<StageWrapperData>& challenges, LevelWorker worker);
  void showWinOrlose(Action<> tryMore);
  // After a room battle's result: the box of gold that it found.
  void ShowRoomSettlement();
  // Brings the hub and the tab bar back after a result screen.
  void ReturnToMap();
  // Opens the map again from a screen that covers the lobby: through the tab bar where there is
  // one, so that its tabs stay live, and with the hub's entry.
  static void ReopenMap();
  // Flies the items that were gained since the last visit to the tab bar.
  void CheckGetItems();

  // Whether some mate's equipment is complete but the mate not yet owned.
  static bool CheckMateState0();
  // Whether some fragments have not been shown yet.
  static bool CheckMateState();
  void ShowMateTip(bool show);

  // For controls.
  void EnterShop();
  void OnEnterActualCombat();
  void DoJobPractice(int stageId);
  void showOrHideFullSettins();
  void GetAllWeapon();

  // Whether the next battle may have wind.
  static inline bool IsOpenWindEnter = true;

  Ref<GameBGView> bGView;
  // Empty for a root that no tab bar has made.
  Ref<UIBookMarkPanel> uiBookMarkPanel;

 private:
  void OnCreate() override;
  void Start() override;
  static void SetVoiceSet(std::string_view name);
  void loadFinished(Ref<SceneObject> panel);
  Vec3 FlyTarget(UIBookMarkPanel::UIBtnType tab) const;

  Ref<SceneObject> GoSettings;
  Ref<SceneObject> Plugin;
  Ref<CurrencyAniCtrl> currencyAniCtrl;

  Ref<MapView> challengeView;
  Orv::Data::PlayerShootParam mParam;
  Action<> enterLevelJob;
};
