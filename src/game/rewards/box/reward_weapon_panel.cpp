/*
 * The panel is entered in one of two ways. OnInit shows a card with a price, and the model follows
 * only if OnClickBuy goes through; the OnInitDirect methods go through ShowDirect straight to the
 * model. ShowName stores weaponId, on which the later steps rely. Both ways end in OnClickClose,
 * which settles the weapon in use and closes the screens that belong to the panel.
 */
#include "game/rewards/box/reward_weapon_panel.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/box/reward_box_viwe.h"
#include "game/rewards/pictures.h"
#include "game/rewards/widgets/showcase.h"

namespace {

constexpr char kDirectClip[] = "GIveWeaponDirectAni";
constexpr char kBuyClip[] = "OnReceiveRewardModelAni";
constexpr float kPauseAfterBuying = 0.2f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(RewardWeaponPanel);

void RewardWeaponPanel::Describe(Type<RewardWeaponPanel>& type) {
  type.Field("weaponName", &RewardWeaponPanel::weaponName)
      .Field("weaponNameModel", &RewardWeaponPanel::weaponNameModel)
      .Field("fragmentCount", &RewardWeaponPanel::fragmentCount)
      .Field("btn", &RewardWeaponPanel::btn)
      .Field("price", &RewardWeaponPanel::price)
      .Field("go_Next", &RewardWeaponPanel::go_Next)
      .Field("go_Buy", &RewardWeaponPanel::go_Buy)
      .Field("point_Card", &RewardWeaponPanel::point_Card)
      .Field("point_Model", &RewardWeaponPanel::point_Model)
      .Field("stand", &RewardWeaponPanel::stand)
      .Field("mAni", &RewardWeaponPanel::mAni)
      .Field("btnGet", &RewardWeaponPanel::btnGet)
      .Field("mImageList", &RewardWeaponPanel::mImageList)
      .Field("goFx", &RewardWeaponPanel::goFx)
      .Method("OnInitDirect",
              static_cast<void (RewardWeaponPanel::*)(int)>(&RewardWeaponPanel::OnInitDirect))
      .Method("OnClickClose", &RewardWeaponPanel::OnClickClose)
      .Method("AnimtionEvent", &RewardWeaponPanel::AnimtionEvent);
}

void RewardWeaponPanel::Start() { btnGet->onClick.Add(Bind(&RewardWeaponPanel::OnClickClose)); }

void RewardWeaponPanel::OnDestroy() {
  if (curWeapon && !giveWeaponDirect) curWeapon->SetActive(true);
}

void RewardWeaponPanel::OnInit(int id, const Ref<RewardBoxViwe>& box) {
  rewardBoxView = box;
  // Comes first, because SetCardInfo and the button handlers read the weaponId that it stores.
  ShowName(id);
  const auto weapon = Tables().GetWeaponByid(id);
  fragmentCount->SetText(Format("{0}/{1}", weapon->maxFragmentCount, weapon->maxFragmentCount));
  Profile().SetFragmentCounts(id, weapon->maxFragmentCount);
  const bool isOwned = Profile().IsWeaponOwn(id);
  // A weapon that is already owned keeps its state and isn't set back to being merely in stock.
  if (!isOwned) Profile().SetWeaponInStock(id);

  // Exactly the price is enough: 500 dollars buy a weapon for 500. An owned weapon or one out of
  // reach gets the button that leads on.
  const bool canBuy = !isOwned && Profile().dollars() >= weapon->price;
  go_Buy->SetActive(canBuy);
  go_Next->SetActive(!canBuy);
  price->SetNumber(weapon->price);
  // One button serves both cases, so its handler must follow the same canBuy as the two labels.
  btn->onClick.Set(
      Bind(canBuy ? &RewardWeaponPanel::OnClickBuy : &RewardWeaponPanel::OnClickClose));

  SetCardInfo();
  PlaySound("SE_RESULT_WIN");
  mAni->Restart("WeaponCompoundAni");
}

void RewardWeaponPanel::OnInitDirect(int id) {
  // The profile is changed before the show begins, so the weapon doesn't depend on the animation
  // reaching its end.
  Profile().SetFragmentCounts(id, Tables().GetWeaponByid(id)->maxFragmentCount);
  Profile().SetWeaponOwn(id);
  Profile().SetWeaponInUse(id);
  ShowDirect(id, WeaponModelPath);
}

void RewardWeaponPanel::OnInitDirect(int id, float y) {
  stand->SetAnchoredPosition({stand->anchoredPosition().x, y});
  OnInitDirect(id);
}

void RewardWeaponPanel::OnInitDirectWithTreasure(int id, const Ref<Component>& treasureScreen) {
  mTreasureCtrl = treasureScreen;
  ShowDirect(id, WeaponModelPath);
}

// Gives nothing to the profile; only the folder of the model differs from the treasure's way.
void RewardWeaponPanel::OnInitDirectWithTask(int id) { ShowDirect(id, TaskWeaponModelPath); }

void RewardWeaponPanel::ShowName(int id) {
  weaponId = id;
  const std::string name = Tables().GetWeaponByid(id)->name;
  weaponName->SetText(name);
  weaponNameModel->SetText(name);
}

void RewardWeaponPanel::SetCardInfo() {
  for (const Ref<Image>& image : mImageList) ShowPicture(image, WeaponPicture(weaponId));
}

void RewardWeaponPanel::OnClickBuy() {
  // The weapon is owned as soon as the first click has paid, so further clicks during the clip
  // stop here and the price is taken once.
  if (closed || Profile().IsWeaponOwn(weaponId)) return;
  Profile().ChangeDollars(-Tables().GetWeaponByid(weaponId)->price, "reward weaopn buy");
  Profile().SetWeaponOwn(weaponId);
  mAni->Restart(kBuyClip);
  // The card stays up until its clip has ended, plus 0.2 seconds, and only then makes room for the
  // model.
  CallAfter(mAni->Length(kBuyClip) + kPauseAfterBuying, Bind([this] {
              ShowModelView();
              CreatWeaponModel(WeaponModelPath);
            }));
}

void RewardWeaponPanel::ShowDirect(int id, const std::string& modelPath) {
  // Tells OnDestroy to leave the opener's old model hidden.
  giveWeaponDirect = true;
  ShowName(id);
  ShowModelView();
  mAni->Restart(kDirectClip);
  PlaySound("UI_LEVELUP");
  // The model appears halfway through: after 1 second of a clip of 2.
  CallAfter(mAni->Length(kDirectClip) / 2, Bind(&RewardWeaponPanel::CreatWeaponModel, modelPath));
}

void RewardWeaponPanel::ShowModelView() {
  point_Card->SetActive(false);
  point_Model->SetActive(true);
}

void RewardWeaponPanel::CreatWeaponModel(const std::string& modelPath) {
  // The model is found by its number: weapon 11 under WeaponModelPath loads
  // "Weapon/RewardWeaponModel/11".
  const auto model =
      CreateShowcaseModel(modelPath + std::to_string(weaponId), stand->At("Sway"), stand->size().x);
  Tween::Scale(model, 1, kGrowSeconds).From(Vec3());
  PlaySettleFx(goFx);
}

void RewardWeaponPanel::AnimtionEvent(const std::string& sound) { PlaySound(sound); }

void RewardWeaponPanel::OnClickClose() {
  // Two buttons can lead here, and only the first click counts; the rest would destroy the screens
  // and run the action again.
  if (std::exchange(closed, true)) return;
  PlaySound("SE_CHANGEWEAPON");
  // An offer that was turned down leaves the weapon in use as it was; one bought here, or owned
  // before, is put in use.
  if (Profile().IsWeaponOwn(weaponId)) Profile().SetWeaponInUse(weaponId);
  if (rewardBoxView &&
      Orv::Data::PlayerProxy::instance().maxlevel() < UIManager::boxRewardAdOpenLV) {
    // At these levels the box offers no advertisement, so it closes along with the panel and pays
    // whatever is still owed.
    rewardBoxView->OnClose();
  }
  Destroy(object());
  if (mTreasureCtrl) {
    Destroy(mTreasureCtrl->object());
    UIBookMarkPanel::ReturnToMap();
  }
  std::exchange(closeAction, {})();
}
