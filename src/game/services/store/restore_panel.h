#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Animation;
class Button;
}  // namespace engine
class RestoreItem;

// The gift packs' restore screen, with one page for each pack.
class RestorePanelForIOS : public Component {
 public:
  static void Describe(Type<RestorePanelForIOS>& type);

  void ShowCurGiftBag(const std::string& sku);
  void OnClose();
  void OnPurchaseSuccess(int rewardId, const Action<>& callBack);

 private:
  Ref<RestoreItem> restoreItem_1;
  Ref<RestoreItem> restoreItem_2;
  Ref<RestoreItem> restoreItem_3;
  Ref<Animation> mAni;
  Ref<SceneObject> point;
};

// One pack's page of the restore screen. Its purchase and restore buttons lead nowhere, because the
// packs are not on sale.
class RestoreItem : public Component {
 public:
  static void Describe(Type<RestoreItem>& type);

  // Tells the player that there was nothing to restore.
  void NoTransRestore();
  void OnPurchaseSuccess(const Action<>& callBack);

 private:
  void Start() override;
  void OnClickBack();

  int rewardID = 0;
  Ref<Button> btn_close;
  Ref<Animation> tips;
  Ref<RestorePanelForIOS> restorePanel;
};
