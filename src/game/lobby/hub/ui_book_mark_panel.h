#pragma once

#include <map>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "game/weapons/weapon_large_data_injection.h"

// A copy of the template at `path`; quietly nothing for a screen that the game does not ship.
Ref<SceneObject> OpenIfPresent(std::string_view path);

// The bar of five tabs at the bottom of the lobby. Each tab replaces the screen above the bar.
class UIBookMarkPanel : public Component {
 public:
  enum class UIBtnType { BtnMate, BtnWeapon, BtnTargetPractice, BtnTalent, BtnLeaderboard, Max };

  static constexpr int MATE_OPEN_LEVEL = 3;
  static constexpr int TALENT_OPEN_LEVEL = 52;
  static constexpr int LEADERBOARD_OPEN_LEVEL = 30;
  static constexpr int DUNGEON_OPEN_LEVEL = 52;
  static constexpr int ADGold_OPEN_LEVEL = 14;
  static constexpr char Mate_Unlock[] = "MATE_UNLOCK";
  static constexpr char Leader_Board_Unlock[] = "LEADER_BOARD_UNLOCK";

  static void Describe(Type<UIBookMarkPanel>& type);

  // For a side screen that closes: a new bar with the level map.
  static void ReturnToMap();

  // Builds the buttons. Call it once, straight after making the bar.
  void OnInit();
  // Opens a tab as if it were tapped.
  void OnInitByType(UIBtnType type);
  void OnClickBtnMate();
  void OnClickBtnWeapon();
  void OnClickBtnWeapon(Global::WeaponType weaponType,
                        WeaponLarge_DataInjection::SwitchType switchType, int assignWeaponID);
  void OnClickBtnTargetPractice();
  void OnClickBtnTalent();
  void OnClickLeaderboard();

  // Draws that tab as the selected one. False when it already is.
  bool HandleBtnState(UIBtnType selectType);
  bool hasSelection() const { return preType != UIBtnType::Max; }
  void SetLockState();
  void PlayEnterAni();
  // For a screen described as "width|height".
  void RefreshLayout(const std::string& screenInfo);
  static bool UnLockOtherWeapon();

  std::map<UIBtnType, Ref<SceneObject>> UIBtnDic;
  // The height that gained items fly to.
  Ref<SceneObject> posY;
  bool canPlayeEnterAni = true;

 private:
  void OnEnable() override;
  void Start() override;
  static void StartRanking();

  bool IsOpen(UIBtnType tab) const;
  // Shows the tip of a locked tab.
  bool Refuses(UIBtnType tab) const;
  // Whether the tab's screen is to be made now.
  bool Select(UIBtnType tab);
  void CheckOfSceneXChange(UIBtnType curType);
  Ref<SceneObject> OpenTab(UIBtnType tab, std::string_view path);
  Ref<WeaponLarge_DataInjection> OpenArsenal();

  void Measure(float width);
  void ArrangeButtons();
  float maxWidth() const { return coefficient * perItemWidth; }

  Ref<SceneObject> goItem;
  std::vector<Asset<Sprite>> mBtnSpriteList;
  Asset<Sprite> btnBg;
  Asset<Sprite> btnBgSelect;
  Ref<Animation> mAni;
  // The selected button's width, in fifths of the bar.
  float coefficient = 1.3f;

  float itemWidth = 0;
  float perItemWidth = 0;
  float height = 0;
  float leftDisance = 0;
  UIBtnType preType = UIBtnType::Max;
  Ref<SceneObject> goPreContent;
  bool IsOpenMate = false;
  bool IsOpenWeaponShop = false;
  bool IsOpenTalent = false;
  bool IsOpenLeaderboard = false;
};
