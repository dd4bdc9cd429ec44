#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class RewardBoxViwe;

// "UnPack/ModelShowPanel": presents one weapon, either as a card that offers it for its price or as
// a model that the player has gained. The opener calls one of the OnInit methods.
class RewardWeaponPanel : public Component {
 public:
  static constexpr char WeaponModelPath[] = "Weapon/RewardWeaponModel/";
  static constexpr char TaskWeaponModelPath[] = "Weapon/TaskWeaponAward/";

  static void Describe(Type<RewardWeaponPanel>& type);

  // Completes the weapon's fragments, puts it in stock and offers it. The box may be empty.
  void OnInit(int weaponId, const Ref<RewardBoxViwe>& rewardBoxView);
  // These two give the weapon and put it in use. `y` is the model's height over the screen's
  // middle.
  void OnInitDirect(int weaponId);
  void OnInitDirect(int weaponId, float y);
  // These two only show a weapon that the opener has given. The treasure screen closes with the
  // panel, and the level map comes back.
  void OnInitDirectWithTreasure(int weaponId, const Ref<Component>& treasureScreen);
  void OnInitDirectWithTask(int weaponId);

  void OnClickClose();

  // The opener's weapon model. It is shown again afterwards, unless this weapon replaces it.
  Ref<SceneObject> curWeapon;
  // Runs once, when the player closes the panel.
  Action<> closeAction;

 private:
  void Start() override;
  void OnDestroy() override;

  void ShowName(int id);
  void SetCardInfo();
  void OnClickBuy();
  void ShowDirect(int id, const std::string& modelPath);
  void ShowModelView();
  void CreatWeaponModel(const std::string& modelPath);
  void AnimtionEvent(const std::string& sound);

  Ref<Text> weaponName;
  Ref<Text> weaponNameModel;
  Ref<Text> fragmentCount;
  Ref<Button> btn;
  Ref<Text> price;
  Ref<SceneObject> go_Next;
  Ref<SceneObject> go_Buy;
  Ref<SceneObject> point_Card;
  Ref<SceneObject> point_Model;
  Ref<SceneObject> stand;
  Ref<Animation> mAni;
  Ref<Button> btnGet;
  std::vector<Ref<Image>> mImageList;
  Ref<SceneObject> goFx;

  int weaponId = 0;
  Ref<RewardBoxViwe> rewardBoxView;
  Ref<Component> mTreasureCtrl;
  bool giveWeaponDirect = false;
  bool closed = false;
};
