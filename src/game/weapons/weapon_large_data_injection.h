#pragma once

#include <map>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/weapons/weapon_large.h"

class UIBookMarkPanel;

// The arsenal ("Prefabs/WeaponUpdate/WeaponStrengthen"). It lists the rifles and the shotguns on
// its card, and holds the rules of equipping and upgrading them.
class WeaponLarge_DataInjection : public Component {
 public:
  // Which weapon of a list shows first: the one in use, the last one owned, or a given one.
  enum class SwitchType { Equipment, Best, Assign };

  static constexpr int ShotgunOpenLevl = 5;

  static void Describe(Type<WeaponLarge_DataInjection>& type);

  // Opens a listed weapon to the player and equips it.
  void UnlockGun(int list, int index);

  // 1000, but 1.00K and 12.34K.
  static std::string GoldNumShow(int dollars);

  // The opener sets these before the screen starts.
  Ref<UIBookMarkPanel> uIBookMarkPanel;
  Global::WeaponType initType = Global::WeaponType::Riflt;
  SwitchType switchType = SwitchType::Equipment;
  int assignWeaponID = 0;

 private:
  // Makes a button one of a pair of tabs. Its children are the plain look, the selected look and
  // the red point.
  struct ToggleSimulation {
    void SetIsSelect(bool selected);
    void ShowPoint(bool shown) const { m_button->object()->Child(2)->SetActive(shown); }

    Ref<Button> m_button;
    bool m_isSelect = false;
  };

  void Start() override;

  void BuildLists();
  int OpeningIndex(int list) const;
  void OnToggle(int list);
  void ShowWeaponMode(int weaponID);
  void ShowBalances();
  void UpdateWeaponCanUnlockState();

  void EquipmentGun(int list, int index);
  void ClickUpdate(int list, int index);
  void UpdateAttributeEvent(int list, int index);
  void Award(int weaponID);

  void GuideMode();
  std::optional<int> HasCanEquip() const;
  void GotoLevel();
  void ClickGoto(int weaponID);

  Ref<WeaponLarge> m_weaponLarge;
  Ref<Button> m_btn_rifle;
  Ref<Button> m_btn_shotGun;
  Ref<Button> m_closeBtn;
  Ref<SceneObject> m_mountRoot;
  Ref<Text> m_goldText;
  Ref<Text> m_dollatText;

  std::array<ToggleSimulation, WeaponLarge::kListCount> toggles;
  std::map<int, Ref<SceneObject>> m_weaponModeDic;
  int m_currentWeaponID = 0;
};
