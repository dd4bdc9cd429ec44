#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// The icon of an item that is in force, with its level. A tap opens its tip.
class ItemBuffController : public Component {
 public:
  static void Describe(Type<ItemBuffController>& type);

  void InitData(int itemId, const std::string& icon, int level, bool showEffect);

  Ref<Button> itemBtn;

 private:
  void OnCreate() override;
  void OnClickBtn();

  Ref<Image> itemIcon;
  Ref<SceneObject> level1;
  Ref<SceneObject> level2;
  // From the icon to its tip, on an upright and on a wide screen.
  Vec3 mTipsOffset_v{100, -80, 0};
  Vec3 mTipsOffset_h{160, -80, 0};

  int mItemId = 0;
};

// That tip. A tap anywhere closes it.
class ItemTipsController : public Component {
 public:
  static void Describe(Type<ItemTipsController>& type);
  static void ShowItemTips(int itemID, const Ref<SceneObject>& parent, Vec3 localPos,
                           const Ref<ItemBuffController>& itemBuff);

 private:
  void Start() override;
  void SetItemDesc(int itemID, const Ref<ItemBuffController>& itemBuff);
  void OnclickClose();

  Ref<Button> maskBtn;
  Ref<Text> message;

  Ref<ItemBuffController> mItemBuff;
};

// Holds a tip below its object.
class ItemBuffTips : public Component {
 public:
  static void Describe(Type<ItemBuffTips>& type);

 private:
  void OnCreate() override;

  Ref<SceneObject> tips;
};
