#pragma once

#include <optional>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/data/tables/records/mode_records.h"

class CardItem;

// "UnPack/TreasureCanvas": one treasure box opens, its card fills with the prize's fragments, and
// then a close button pays them, or a completed weapon is handed over. Either way the lobby comes
// back, with the box marked as opened.
class TreasureAwardController : public Component {
 public:
  static void Describe(Type<TreasureAwardController>& type);

  // Opens box `boxIndex` (1 to 3) of the treasure of `gunID`, which adds `addFragment`.
  void OpenBox(int gunID, int addFragment, int boxIndex);
  static std::optional<pellam::TreasureBoxDefine> GetTreasureBoxData(int gunId);
  void OnCloseBtnClick();
  static void ReloadMap();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void OnOpened();
  void OnComplete();
  void CreateWeapon();
  bool IsMate() const;
  void MarkOpened() const;

  std::vector<Asset<Sprite>> boxSp_close;
  std::vector<Asset<Sprite>> boxSp_open;
  Ref<Image> boxClose;
  Ref<Image> boxOpen;
  Ref<Button> closeBtn;
  int mGunID = 0;
  int mCurFragmentNum = 0;
  int mMaxFragmentNum = 0;
  int mBoxIndex = 1;
  Ref<Animation> anim;
  bool isAlphaUpdate = false;
  Ref<CanvasGroup> closeAlpha;
  std::optional<pellam::TreasureBoxDefine> boxData;
  Ref<CardItem> mCardItm;
  // Paid and marked: the box opens only once, however it ends.
  bool settled = false;
};
