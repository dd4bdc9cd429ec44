/*
 * Runs the opening of one treasure box from its clip to its payment. OpenBox works out the new
 * fragment total and starts the clip, and a delayed OnOpened then fills the card. From there
 * either OnComplete offers the close button, whose click saves the fragments, or CreateWeapon
 * hands over the finished weapon. Both endings test and set the same settled flag, so the profile
 * is paid by one of them at most.
 */
#include "game/rewards/treasure/treasure_award_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/results/widgets/card_item.h"
#include "game/rewards/box/reward_weapon_panel.h"
#include "game/rewards/treasure/treaseure_manager.h"
#include "game/rewards/widgets/ui_get_tips.h"

namespace {

constexpr char kOpenClip[] = "TreasurePanelAni";
constexpr float kPauseAfterOpening = 0.3f;
constexpr int kMate = static_cast<int>(Global::TreasureDropType::MateFragment);

}  // namespace

REGISTER_COMPONENT(TreasureAwardController);

void TreasureAwardController::Describe(Type<TreasureAwardController>& type) {
  using Self = TreasureAwardController;
  type.Field("boxSp_close", &Self::boxSp_close)
      .Field("boxSp_open", &Self::boxSp_open)
      .Field("boxClose", &Self::boxClose)
      .Field("boxOpen", &Self::boxOpen)
      .Field("closeBtn", &Self::closeBtn)
      .Field("anim", &Self::anim)
      .Field("mCardItm", &Self::mCardItm);
}

void TreasureAwardController::OnCreate() {
  const Ref<SceneObject> shop = Scenes::Find("CameraShop");
  if (const Ref<Camera> camera = shop ? shop->GetComponent<Camera>() : nullptr)
    GetComponent<Canvas>()->camera = camera;
  closeBtn->onClick.Add(Bind(&TreasureAwardController::OnCloseBtnClick));
}

void TreasureAwardController::OnDestroy() { CancelCalls(); }

// The first row with this gunID wins; an empty result makes OpenBox give up and return to the map.
std::optional<pellam::TreasureBoxDefine> TreasureAwardController::GetTreasureBoxData(int gunId) {
  for (const pellam::TreasureBoxDefine& row : Tables().TreasureBox) {
    if (row.gunID == gunId) return row;
  }
  return std::nullopt;
}

bool TreasureAwardController::IsMate() const {
  return boxData && boxData->treasureDropType == kMate;
}

void TreasureAwardController::OpenBox(int gunID, int addFragment, int boxIndex) {
  mBoxIndex = boxIndex;
  mGunID = gunID;
  boxData = GetTreasureBoxData(gunID);
  if (!boxData) {
    Log::Error(Format("Exit erro data:TreasureAwardController:OpenBox{0}", gunID));
    // Nothing can be paid, but the lobby that made this screen is gone.
    Destroy(object());
    return ReloadMap();
  }
  int before = 0;
  if (IsMate()) {
    const auto equipment = Tables().GetMateEquipmentByID(gunID);
    mMaxFragmentNum = equipment ? equipment->maxFragmentCount : 0;
    before = Profile().GetEquipmentFragments(gunID);
    mCardItm->InitByEquipmentFragment(gunID, before, addFragment);
  } else {
    const auto weapon = Tables().GetWeaponByid(gunID);
    mMaxFragmentNum = weapon ? weapon->maxFragmentCount : 0;
    before = Profile().GetFragmentCounts(gunID);
    mCardItm->InitByWeaponFragment(gunID, before, addFragment);
  }
  // This total lives only in the screen until an ending saves it: 40 held and 15 added make 55
  // here, while the profile still says 40.
  mCurFragmentNum = before + addFragment;

  // Box numbers start at 1 and the lists at 0, so box 3 takes element 2. A number outside the list
  // gives an empty sprite instead of a read past its end.
  const auto picture = [&](const std::vector<Asset<Sprite>>& sprites) {
    return boxIndex >= 1 && boxIndex <= std::ssize(sprites) ? sprites[boxIndex - 1]
                                                            : Asset<Sprite>();
  };
  boxClose->SetSprite(picture(boxSp_close));
  boxOpen->SetSprite(picture(boxSp_open));
  boxOpen->object()->SetActive(false);
  // The button stays hidden until OnComplete, so that a click cannot pay before the card has been
  // shown.
  closeBtn->object()->SetActive(false);
  PlaySound("SE_OPEN_BOX");
  anim->Restart(kOpenClip);
  CallAfter(anim->Length(kOpenClip) + kPauseAfterOpening, Bind(&TreasureAwardController::OnOpened));
}

void TreasureAwardController::OnOpened() {
  boxOpen->object()->SetActive(false);
  // Equipment is never handed over as a weapon, so the close button may appear while the card is
  // still filling.
  if (IsMate()) {
    mCardItm->PlayAddAnimation();
    return OnComplete();
  }
  // A set that was full before the box opened has no progress to run, and so no end to wait for.
  if (Profile().GetFragmentCounts(mGunID) >= mMaxFragmentNum) return CreateWeapon();
  mCardItm->PlayAddAnimation(Bind(&TreasureAwardController::CreateWeapon));
  // With 35 of 50 fragments the button is offered at once. With 55 of 50 it stays hidden, as
  // CreateWeapon has to end the screen's work.
  if (mCurFragmentNum < mMaxFragmentNum) OnComplete();
}

void TreasureAwardController::OnComplete() {
  closeBtn->object()->SetActive(true);
  // Through a group, so that the caption fades in with the button.
  closeAlpha = closeBtn->object()->GetOrAddComponent<CanvasGroup>();
  closeAlpha->SetAlpha(0);
  // Set last, because Update uses closeAlpha as soon as this is true.
  isAlphaUpdate = true;
}

void TreasureAwardController::Update() {
  if (!isAlphaUpdate) return;
  float alpha = closeAlpha->alpha() + Time::delta();
  // The last step is cut to exactly 1, as when 0.98 grows by 0.03, and ends the fade.
  if (alpha >= 1) {
    alpha = 1;
    isAlphaUpdate = false;
  }
  closeAlpha->SetAlpha(alpha);
}

// Adds one bit to the saved word, so boxes opened earlier stay marked: with boxes 1 and 2 open the
// word is 3, and box 3 makes it 7.
void TreasureAwardController::MarkOpened() const {
  Profile().SetTreasureState(mGunID, SetBit(mBoxIndex - 1, Profile().GetTreasureState(mGunID)));
}

// Leaves this screen in place: the panel gets a reference to it, and neither the destruction nor
// the return to the map happens here.
void TreasureAwardController::CreateWeapon() {
  if (std::exchange(settled, true)) return;
  const auto panel = CreateObject<RewardWeaponPanel>("UnPack/ModelShowPanel");
  panel->OnInitDirectWithTreasure(mGunID, Ref<Component>(this));
  Profile().SetWeaponOwn(mGunID);
  // What passes the set is kept for later.
  mCurFragmentNum -= mMaxFragmentNum;
  // Overwrites the saved count with the rest: 55 fragments for a set of 50 leave 5.
  Profile().SetFragmentCounts(mGunID, mCurFragmentNum);
  MarkOpened();
}

void TreasureAwardController::OnCloseBtnClick() {
  if (std::exchange(settled, true)) return;
  PlaySound("UI_BUTTON");
  if (IsMate()) {
    // Equipment is paid as an increase, so the count already in the profile is taken off the total
    // again. Weapon fragments below are written as the whole total instead.
    const int gained = mCurFragmentNum - Profile().GetEquipmentFragments(mGunID);
    Profile().AddEquipmentFragments(mGunID, gained);
    UIManager::AddGetItem(gained, mGunID, UIGetTips::AddMateEquipment);
  } else {
    Profile().SetFragmentCounts(mGunID, mCurFragmentNum);
    UIManager::AddGetItem(0, mGunID, UIGetTips::AddWeaponEquipment);
  }
  // Marked before the map returns, so that the rebuilt bar already finds this box opened.
  MarkOpened();
  Destroy(object());
  ReloadMap();
}

void TreasureAwardController::ReloadMap() { UIBookMarkPanel::ReturnToMap(); }
