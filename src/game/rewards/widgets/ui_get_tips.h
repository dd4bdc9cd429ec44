#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "game/rewards/ui_get_item.h"

// "UnPack/UIGetTips": cards of what the player has just received pop up in a grid and fly to where
// such things live. When `maxCount` cards have arrived, the panel calls back and removes itself.
class UIGetTips : public Component {
 public:
  enum GetItemType { AddBullet, AddMateEquipment, AddWeaponEquipment, AddLevelItem, Other };

  static void Describe(Type<UIGetTips>& type);

  // Builds the grid's slots. Every card but the bullets' needs one.
  void InitPos(int count);
  // The ends are screen points.
  void OnInIt(UIGetItem item, Vec3 bulletEnd, Vec3 weaponEnd = {}, Vec3 mateEnd = {},
              Vec3 itemEnd = {});
  // A whole weapon, which flies to `weaponEndPos`.
  void OnInitWeapon(UIGetItem item);

  int maxCount = 0;
  Action<> OnComplete;
  Ref<SceneObject> weaponEndPos;

 private:
  struct Flight {
    float moveSeconds;
    // 0 for a card that neither spins nor shrinks on its way.
    float shrinkSeconds = 0;
    float spinSeconds = 0;
  };

  void OnCreate() override;
  void Update() override;

  Ref<SceneObject> MakeCard(const Ref<SceneObject>& source, const Asset<Sprite>& icon);
  void Launch(const Ref<SceneObject>& card, Vec3 screenEnd, Flight flight);
  Task Fly(Ref<SceneObject> card, Vec2 end, Flight flight);

  Ref<SceneObject> goBulletItem;
  Ref<SceneObject> goWeaponItem;
  Ref<SceneObject> goMateItem;
  Ref<SceneObject> goWeapon;
  Ref<SceneObject> mTransContent;
  Ref<SceneObject> goPos;
  float heightY = 280;
  float spacingX = 150;
  float spacingY = 100;
  int columnCount = 4;

  // The cards that have arrived.
  int curindex = 0;
  // The slot of the latest card.
  int tempIndex = -1;
};
