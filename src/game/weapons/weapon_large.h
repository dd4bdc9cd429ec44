#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class DelayDisable;

// The arsenal's card. It shows one weapon of the screen's lists and reports the player's presses;
// the rules are the screen's.
class WeaponLarge : public Component {
 public:
  // Unlock is a weapon that has yet to be unlocked.
  enum class WeaponState { Unlock, CanEquipped, Equipped };
  enum class GuideType { LeftArrow, RightArrow, UpdateButton, EquipButton, Exit };

  struct WeaponData {
    struct Attribute {
      bool isStrengthenOver() const { return currentLevel >= maxLevel; }

      int attributeID = 0;
      int currentLevel = 0;
      int maxLevel = 0;
      int currentValue = 0;
      // Its caption.
      std::string content;
      int type = 0;
    };

    bool isStrengthenOver() const {
      return std::ranges::all_of(attributeList, &Attribute::isStrengthenOver);
    }

    int weaponID = 0;
    int orderNum = 0;
    std::string name;
    int grade = 0;
    std::vector<Attribute> attributeList;
    WeaponState weaponState = WeaponState::Unlock;
    // The price of one upgrade.
    int currentCost = 0;
    // It is won by watching advertisements.
    bool canLookADGet = false;
  };

  static constexpr int kListCount = 2;

  static void Describe(Type<WeaponLarge>& type);

  const std::vector<WeaponData>& shownList() const { return weaponDataArray.at(weaponType); }
  int shownIndex() const { return weaponDataIndex; }
  const WeaponData& CurrentData() const { return shownList().at(weaponDataIndex); }
  bool IsCanUpdate() const { return m_updateAttribute->object()->activeSelf(); }

  void FastSwitching(int list, int index);
  void UpdateShow();
  void UpdateInsufficientGold();
  // Runs the bar up after an upgrade, and then shows the weapon anew.
  void DelayUpdateShow(const Ref<SceneObject>& mountRoot);
  void OpenAD(Action<> successCallback);

  void OpenGuide(GuideType type);
  // A hand that has been shown moves on to the close button.
  void GuideEnd();

  // The rifles, then the shotguns.
  std::array<std::vector<WeaponData>, kListCount> weaponDataArray;
  Ref<SceneObject> closeRect;
  // These two get a weapon id.
  Action<int> WeaponChangeEvent;
  Action<int> ClickGoto;
  // These two get a list and an index.
  Action<int, int> ClickEquipment;
  Action<int, int> ClickUpdate;

 private:
  void OnCreate() override;

  void Turn(int step);
  void ShowAttribute(const WeaponData& weapon);
  void ShowSteps(const WeaponData& weapon);
  void OnWeaponStateChange(const WeaponData& weapon);
  void PlayLevelUp(const Ref<SceneObject>& mountRoot);

  Ref<Text> m_nameText;
  Ref<Image> m_levelImage;
  Ref<SceneObject> attributeInfo;
  Ref<Text> attributeName;
  Ref<Text> attributeValue;
  Ref<Slider> attributeSlider;
  Ref<SceneObject> progressCellPrefab;
  Ref<SceneObject> progressList;
  Ref<Text> m_cost;
  Ref<SceneObject> goldIcon;
  Ref<SceneObject> adIcon;
  Ref<SceneObject> adLoading;
  Ref<Button> m_updateAttribute;
  Ref<Button> m_equipmentButton;
  Ref<SceneObject> equipedObj;
  Ref<Text> lockTips;
  Ref<Button> m_leftArrow_Button;
  Ref<Button> m_rightArrow_Button;
  Ref<Button> m_goto_Button;
  Ref<SceneObject> levelUpEffectPrefab;
  Ref<SceneObject> m_guideHand;

  Ref<DelayDisable> levelUpEffectScript;
  Vec3 m_equipmentButtonLocalPosition;
  int weaponType = 0;
  int weaponDataIndex = 0;
  bool s_isShowGuide = false;
};
