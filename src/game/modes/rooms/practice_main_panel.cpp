/*
 * Runs the weapon lobby of the room battle: a carousel page picks the current gun, and that gun
 * decides which buttons, price and attribute rows are on view. Nearly everything meets in
 * curWeapon, weaponList and the player profile: turning a page sets curWeapon, buying and
 * equipping write to the profile, and the view is then refreshed from both. OnInit builds this
 * state in a fixed order, since the carousel needs the list and the rows need their link to the
 * panel. A finger guide is rebuilt whenever the equipped gun changes, and the purchase pop-up
 * hides the carousel until it is closed.
 */
#include "game/modes/rooms/practice_main_panel.h"

#include "engine/input/input.h"
#include "engine/messaging/event_bus.h"
#include "engine/system/wall_clock.h"
#include "engine/ui/pointer.h"
#include "game/app/app.h"
#include "game/app/kit/kit_utils.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/hub/cs_game_view.h"
#include "game/lobby/hub/game_bg_view.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/ui_manager.h"
#include "game/lobby/widgets/scroll_view_3d_util.h"
#include "game/lobby/widgets/touch_help.h"
#include "game/results/widgets/settle_fx.h"
#include "game/rewards/daily_gold_ad_controller.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/cs_ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/contrast_test.h"
#include "game/weapons/weapon_exhibition_data.h"

using pellam::PropertyOrder;
using pellam::WeaponState;
using Exhibit = WeaponExhibitionData::ExhibitionModelType;

namespace {

constexpr char kModelPath[] = "Weapon/DungeonWeapon/{0}";
constexpr char kCarousel[] = "UnPack/Dungeon/WeaponPoint";
constexpr char kBoughtPopUp[] = "UnPack/Dungeon/OnPurchaseSuccess";
constexpr char kBoughtPopUpWide[] = "UnPack/DungeonPorTrait/OnPurchaseSuccess";
constexpr char kDailyGold[] = "UnPack/Dungeon/DailyGoldPanel";
constexpr char kDailyGoldWide[] = "UnPack/DungeonPorTrait/DailyGoldPanel";
constexpr char kUpgradeLight[] = "UnPack/FX/fx_ui_weapon_light_lizi";
constexpr char kHub[] = "UnPack/GameRootNew";
constexpr char kHubWithoutStab[] = "UnPack/GameRootNew2";
constexpr char kStageText[] = "Stage {0}";
constexpr int kStageTextId = 118009;
constexpr float kLowered = 0.5f;
constexpr float kScaleSeconds = 0.1f;
constexpr float kDimmedArrow = 0.5f;
constexpr float kLightLift = 0.094f;
constexpr int kAdChance = 70;
// Colour channels run from 0 to 1. The divisor is a float on purpose: 164 / 255 in whole numbers
// would be 0, while 164 / 255.0f is about 0.643.
constexpr Color kGreyArrow{164 / 255.0f, 164 / 255.0f, 180 / 255.0f, 1};
constexpr char kAdClip[] = "AdBtnAnimation";
constexpr char kLeftArrow[] = "Btn_Left";
constexpr char kRightArrow[] = "Btn_Right";

int Value(const pellam::WeaponDefine& weapon, PropertyOrder order) {
  switch (order) {
    case PropertyOrder::First:
      return weapon.attack;
    case PropertyOrder::Second:
      // Speed and reload are fractions in the table and are shown as hundredths, so 0.25 becomes
      // 25. Rounding keeps a product that lands just under a whole number from showing one too
      // low.
      return math::RoundToInt(weapon.speed * 100);
    case PropertyOrder::Third:
      return weapon.clip;
    case PropertyOrder::Fourth:
      return math::RoundToInt(weapon.reload * 100);
  }
  // properOrder is a plain int cast to the enum, so a number outside the four cases can get here;
  // it shows as 0.
  return 0;
}

}  // namespace

REGISTER_COMPONENT(WeaponAttributeItem);
REGISTER_COMPONENT(PracticeMainPanel);
REGISTER_COMPONENT(OnShopBuy);

void WeaponAttributeItem::Describe(Type<WeaponAttributeItem>& type) {
  using Self = WeaponAttributeItem;
  // The strings repeat the members' spelling, odd ones such as onUpgarde included. Renaming a
  // member does not change the name it is registered under, so the two have to be kept in step by
  // hand.
  type.Field("onUpgarde", &Self::onUpgarde)
      .Field("onUpgradeComplete", &Self::onUpgradeComplete)
      .Field("btnUpgrade", &Self::btnUpgrade)
      .Field("praMainPanel", &Self::praMainPanel)
      .Field("tip", &Self::tip)
      .Field("mTransList", &Self::mTransList)
      .Field("properOrder", &Self::properOrder)
      .Field("price", &Self::price)
      .Field("damage", &Self::damage)
      .Field("shootSpeed", &Self::shootSpeed)
      .Field("clip", &Self::clip)
      .Field("reloadSpeed", &Self::reloadSpeed)
      .Field("propertyImg", &Self::propertyImg)
      .Field("value", &Self::value)
      .Field("go_btn_Upgrade", &Self::go_btn_Upgrade)
      .Field("go_btn_Ad", &Self::go_btn_Ad)
      .Field("goLoading", &Self::goLoading)
      .Field("goPlay", &Self::goPlay)
      .Field("btnBgBlue", &Self::btnBgBlue)
      .Field("btnBgGray", &Self::btnBgGray)
      .Field("btnImg", &Self::btnImg)
      .Field("btnArrow", &Self::btnArrow)
      .Field("btnAnimation", &Self::btnAnimation)
      .Field("timer", &Self::timer)
      .Field("descriptionText", &Self::descriptionText)
      .Method("OnSetAdState", &Self::OnSetAdState);
}

void WeaponAttributeItem::Start() {
  if (btnUpgrade) btnUpgrade->onClick.Add(Bind(&WeaponAttributeItem::OnClickUpGrade));
  // The button is looked up below go_btn_Ad instead of being a registered field, so it is known
  // from Start onwards. Search::All is passed because go_btn_Ad may be switched off at that time.
  btnAd = go_btn_Ad ? go_btn_Ad->ComponentInChildren<Button>(Search::All) : nullptr;
  if (btnAd) btnAd->onClick.Add(Bind(&WeaponAttributeItem::OnClickAd));
}

void WeaponAttributeItem::Update() { PlayBtnAni(); }

// Adds up frame time and restarts the clip once the sum is past timer, not when it is equal. With
// timer at 3 and frames of 0.5 seconds, the sixth frame reaches 3.0 and waits, and the seventh, at
// 3.5, replays. The surplus is dropped, so the gap is never shorter than timer.
void WeaponAttributeItem::PlayBtnAni() {
  if (!isShowAdBtn) return;
  curTime += Time::delta();
  if (curTime <= timer) return;
  curTime = 0;
  if (btnAnimation) btnAnimation->Restart(kAdClip);
}

void WeaponAttributeItem::SetAttributeState(Row<pellam::WeaponDefine> weapon) {
  if (value && weapon) value->SetNumber(Value(*weapon, static_cast<PropertyOrder>(properOrder)));
}

int WeaponAttributeItem::GetCostGoldNumber() const {
  Profile().GetWeaponProperty(static_cast<PropertyOrder>(properOrder));
  return 0;
}

void WeaponAttributeItem::RefreshTipState() {
  if (tip) tip->SetActive(false);
  if (btnImg && btnBgGray) btnImg->SetSprite(btnBgGray);
  if (btnArrow) btnArrow->SetColor(kGreyArrow);
}

// Swaps the upgrade button for the advertisement button or back, so that one of the two shows. The
// call does nothing, even for false, unless the gun on the current page is the one being upgraded.
// It also needs praMainPanel, which the panel's OnInit sets.
void WeaponAttributeItem::OnSetAdState(bool isShow) {
  const auto shown = praMainPanel ? praMainPanel->weaponOnShow() : nullptr;
  if (!shown || !Profile().IsUpgradeWeapon(shown->id)) return;
  if (go_btn_Upgrade) go_btn_Upgrade->SetActive(!isShow);
  if (go_btn_Ad) go_btn_Ad->SetActive(isShow);
  isShowAdBtn = isShow;
  if (isShow) return;
  // Clearing the clock here makes the next showing wait a full timer before its first replay.
  curTime = 0;
  if (btnAnimation) btnAnimation->Stop();
}

void WeaponAttributeItem::OnClickAd() {
  // The request is tied to this row's object, so a second tap while one is running is ignored.
  if (!pellam::AdManager::IsInitialized() || RewardedAdRequest::IsRunning(object())) return;
  // The flag holds Begin's answer until the request ends. Both ways out clear it: a failure calls
  // OnAdAnswered directly, and a reward reaches it through OnReceiveReward.
  isAdPaly =
      RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::CS_LEVELUP,
                                          .watchdogSeconds = 5,
                                          .spinner = goLoading,
                                          .label = goPlay,
                                          .buttons = {btnAd},
                                          .onReward = Bind(&WeaponAttributeItem::OnReceiveReward),
                                          .onFailure = Bind(&WeaponAttributeItem::OnAdAnswered)});
}

void WeaponAttributeItem::OnAdAnswered() { isAdPaly = false; }

void WeaponAttributeItem::OnReceiveReward() {
  OnAdAnswered();
  // CheckAdEnable tests this flag, so after a reward no row is offered an advertisement until
  // something sets it again. The day and the raised count are stored next, before the row goes
  // back to its upgrade button.
  UIManager::Navigation().upgradeAdEnable = false;
  Profile().SetTodayTime(WallClock::Today().ToString());
  Profile().SetTodayUpgradeAdCount(pellam::data::Sum(Profile().TodayUpgradeAdCount(), 1));
  OnSetAdState(false);
}

void PracticeMainPanel::Describe(Type<PracticeMainPanel>& type) {
  using Self = PracticeMainPanel;
  type.Field("btnPurchase", &Self::btnPurchase)
      .Field("btnEquip", &Self::btnEquip)
      .Field("btnEnter", &Self::btnEnter)
      .Field("btnLock", &Self::btnLock)
      .Field("goBtn", &Self::goBtn)
      .Field("goProperty", &Self::goProperty)
      .Field("coins", &Self::coins)
      .Field("pointTrans", &Self::pointTrans)
      .Field("clearanceDistance", &Self::clearanceDistance)
      .Field("btn_left", &Self::btn_left)
      .Field("btn_right", &Self::btn_right)
      .Field("weaponName", &Self::weaponName)
      .Field("curLevel", &Self::curLevel)
      .Field("btn_Back", &Self::btn_Back)
      .Field("curWepaonPrice", &Self::curWepaonPrice)
      .Field("carouselPlace", &Self::carouselPlace)
      .Field("offset", &Self::offset)
      .Field("goFx_1", &Self::goFx_1)
      .Field("fingerGuide", &Self::fingerGuide)
      .Field("enterAnim", &Self::enterAnim)
      .Field("btn_DailyGold", &Self::btn_DailyGold)
      .Field("dailyParent", &Self::dailyParent)
      .Field("topRight", &Self::topRight)
      .Field("btn_Shop", &Self::btn_Shop);
}

// Picks the common machine guns and sorts them by orderNum. The sort is stable, so guns with equal
// numbers keep their table order: ids 7, 8, 9 with orderNum 2, 1, 1 give 8, 9, 7. The place in
// this list is what counts as the unlock order elsewhere: index 0 is order 1.
std::vector<int> PracticeMainPanel::ShowcaseIds() {
  std::vector<Row<pellam::WeaponDefine>> guns;
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0 &&
        weapon.weaponType == static_cast<int>(Global::WeaponType::Machinegun))
      guns.push_back(weapon);
  }
  std::ranges::stable_sort(guns, {}, [](const auto& weapon) { return weapon->orderNum; });
  std::vector<int> ids;
  for (const auto& gun : guns) ids.push_back(gun->id);
  return ids;
}

void PracticeMainPanel::OnCreate() {
  // If there is no CameraShop in the scene, mCamera stays empty and OnClickButton ignores presses
  // on the arrows.
  if (const Ref<SceneObject> shop = Scenes::Find("CameraShop"))
    mCamera = shop->GetComponent<Camera>();
  btnEnter->onClick.Add(Bind(&PracticeMainPanel::OnClickBtnEnter));
  btnEquip->onClick.Add(Bind(&PracticeMainPanel::OnClickBtnEquip));
  btnPurchase->onClick.Add(Bind(&PracticeMainPanel::OnClickBtnPurchase));
  btn_Back->onClick.Add(Bind(&PracticeMainPanel::OnClickBack));
}

void PracticeMainPanel::Start() { OnInit(); }

void PracticeMainPanel::OnInit() {
  const int next = CsGameView::NextStage();
  curLevel->SetText(Format(Global::GetLanguage(kStageTextId, kStageText), next));
  attributeItemArray = pointTrans->ComponentsInChildren<WeaponAttributeItem>(Search::All);
  // The rows ask the panel for the gun on show, so this link must be made before anything below
  // refreshes them.
  for (const Ref<WeaponAttributeItem>& row : attributeItemArray) row->praMainPanel = this;
  SetCoins();
  weaponList = ShowcaseIds();
  // A new player has the first gun on offer.
  if (Profile().GetMaxOrderId() < 1 && !weaponList.empty()) Profile().SetCurUpgradeWeapon(1);
  const int inUse = Profile().GetWeaponInUseCS();
  // A negative id means that no gun is in use, and the gun on offer is shown instead.
  curWeapon = Tables().GetWeaponByid(inUse >= 0 ? inUse : Profile().UpgradeingWeapon());
  // OnSwitchWepaon hides whatever preBtnState points to, so starting with the lock makes the first
  // switch hide it.
  preBtnState = btnLock;
  InitWeaponModel();
  // InitWeaponModel gets here by itself through OnPageChanged, but not when it returns early for
  // want of a carousel or a page. This call fills in the buttons and the name in those cases too.
  OnSwitchWepaon();
  OnEnterAnimEnd();
  CheckDailyGoldShow();
}

// Gives the zero-based place in weaponList, or -1 for a gun that is not in it. Callers have to
// test for -1 before using it as an index.
int PracticeMainPanel::IndexOf(int weaponId) const {
  const auto found = std::ranges::find(weaponList, weaponId);
  return found == weaponList.end() ? -1 : static_cast<int>(found - weaponList.begin());
}

void PracticeMainPanel::SetCoins() {
  coins->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
}

void PracticeMainPanel::InitWeaponModel() {
  carousel = CreateObject(kCarousel, carouselPlace ? carouselPlace : object());
  if (!carousel) return;
  scrollView3D = carousel->GetComponent<ScrollView3DUtil>();
  if (!scrollView3D) return;
  scrollView3D->SingleItemWidth = clearanceDistance;
  for (const int id : weaponList) {
    const Ref<SceneObject> model = CreatWeapons(id);
    if (!model) {
      Log::Error("can not found weapon model{0}", id);
      continue;
    }
    WeaponExhibitionData::Pose(
        model, WeaponExhibitionData::GetModelData(id, Exhibit::MainPanelExhibition));
    if (const Ref<TouchHelp> touch = model->GetComponent<TouchHelp>()) touch->canRotate = false;
    model->SetParent(scrollView3D->transContent, Keep::Local);
    // Models are spaced by the number already added, so with a clearanceDistance of 0.22 the first
    // three stand at 0, 0.22 and 0.44. This comes after SetParent, because the position is local
    // to the carousel's content.
    model->SetLocalPosition({clearanceDistance * static_cast<float>(weaponModelList.size()), 0, 0});
    model->SetLocalRotation(Quat());
    weaponModelList.push_back(model);
  }
  scrollView3D->SetMaxIndex(static_cast<int>(weaponList.size()));
  scrollView3D->OnPageChange.Add(BindWeak(&PracticeMainPanel::OnPageChanged));
  SetArrow(btn_left, false);
  const int page = curWeapon ? IndexOf(curWeapon->id) : -1;
  if (page < 0) {
    Log::Error("can not find this weapon：{0}", curWeapon ? curWeapon->id : -1);
    return;
  }
  // Sets up the rule that SetWeaponState relies on: the model of the current page stands at full
  // height and size, and the others are lowered by offset and shrunk to half.
  for (int i = 0; i < std::ssize(weaponModelList); ++i) {
    if (i == page) continue;
    weaponModelList[i]->SetLocalScale(Vec3::One() * kLowered);
    weaponModelList[i]->SetLocalPosition(weaponModelList[i]->localPosition() - Vec3(0, offset, 0));
  }
  scrollView3D->SetIndex(page);
  // Called directly so that the price, the arrows and preIndex are set for the first page whether
  // or not SetIndex reports it.
  OnPageChanged(page);
}

Ref<SceneObject> PracticeMainPanel::CreatWeapons(int id) {
  const auto weapon = Tables().GetWeaponByid(id);
  if (!weapon) return {};
  // The template is looked up before anything is created, so a gun without a model yields null, as
  // an unknown id does, and InitWeaponModel logs it and moves on.
  const std::string path = Format(kModelPath, weapon->name);
  return Resources::Template(path) ? CreateObject(path) : nullptr;
}

// Besides dimming the picture, this sets the interactable state that OnClickButton and HandleGuide
// read, so it decides whether an arrow works at all.
void PracticeMainPanel::SetArrow(const Ref<SceneObject>& arrow, bool enabled) {
  if (!arrow) return;
  if (const Ref<Button> button = arrow->GetComponent<Button>()) button->SetInteractable(enabled);
  if (const Ref<Image> image = arrow->GetComponent<Image>())
    image->SetColor(Color(1, 1, 1, enabled ? 1 : kDimmedArrow));
}

// Makes the gun of the new page current and brings the view into line. curWeapon must change
// first, because OnSwitchWepaon and the purchase and equip handlers read it. The arrows stop at
// the ends: with five guns, page 4 has the left one on and the right one off, as 4 + 1 is not
// below 5.
void PracticeMainPanel::OnPageChanged(int index) {
  if (index < 0 || index >= std::ssize(weaponList)) return;
  curWeapon = Tables().GetWeaponByid(weaponList[index]);
  curWepaonPrice->SetText(Global::CurrencyScaleConversion(curWeapon->price));
  SetArrow(btn_left, index > 0);
  SetArrow(btn_right, index + 1 < std::ssize(weaponList));
  OnSwitchWepaon();
  ResetWeaponRot(index);
}

void PracticeMainPanel::ResetWeaponRot(int index) {
  // On the first call no model has to be lowered, and InitWeaponModel has left this one raised. It
  // just gets its rotation switched on, since SetWeaponState would lift it by offset a second
  // time.
  if (preIndex == -1) {
    if (index >= std::ssize(weaponModelList)) return;
    preIndex = index;
    if (const auto touch = weaponModelList[index]->GetComponent<TouchHelp>())
      touch->canRotate = true;
    return;
  }
  SetWeaponState(preIndex, kLowered, false);
  preIndex = index;
  SetWeaponState(index, 1, true);
}

// canRotate also stands for raised: true adds offset to the height, false takes it away. The move
// is relative, so raising and lowering must alternate for each model. With an offset of 0.03, a
// model at -0.03 returns to 0. The height changes at once, while the size takes a tenth of a
// second.
void PracticeMainPanel::SetWeaponState(int index, float ratio, bool canRotate) {
  if (index < 0 || index >= std::ssize(weaponModelList)) return;
  const Ref<SceneObject>& model = weaponModelList[index];
  model->SetLocalRotation(Quat());
  model->SetLocalPosition(model->localPosition() + Vec3(0, canRotate ? offset : -offset, 0));
  Tween::Scale(model, Vec3::One() * ratio, kScaleSeconds);
  if (const auto touch = model->GetComponent<TouchHelp>()) touch->canRotate = canRotate;
}

// Shows one of three states for the current gun: locked, in use with its attributes, or unlocked
// with a purchase or equip button. Everything is switched off first, so a branch has to turn on
// just what it needs.
void PracticeMainPanel::OnSwitchWepaon() {
  if (!curWeapon || weaponList.empty()) return;
  const int index = IndexOf(curWeapon->id);
  goBtn->SetActive(false);
  goProperty->SetActive(false);
  if (topRight) topRight->SetActive(false);
  weaponName->SetText(WeaponExhibitionData::ShownName(*curWeapon));
  if (preBtnState) preBtnState->SetActive(false);
  // The index counts from 0 and the unlock order from 1. With a highest order of 2, indexes 0 and
  // 1 are open, and index 2 is locked because 3 is greater than 2.
  if (index + 1 > Profile().GetMaxOrderId()) {
    goBtn->SetActive(true);
    btnLock->SetActive(true);
    preBtnState = btnLock;
  } else if (Profile().IsWeaponInUse(curWeapon->id)) {
    goProperty->SetActive(true);
    if (topRight) topRight->SetActive(true);
    RefreshAttriState();
  } else {
    goBtn->SetActive(true);
    // A purchase is offered just for the gun now on offer, and while it is not owned. Other
    // unlocked guns get the equip button.
    const bool buys =
        Profile().IsUpgradeWeapon(curWeapon->id) && Profile().GetWeaponState() != WeaponState::Own;
    preBtnState = (buys ? btnPurchase : btnEquip)->object();
    preBtnState->SetActive(true);
  }
}

void PracticeMainPanel::OnClickBtnPurchase() {
  // Having exactly the price is enough: 500 dollars buy a gun for 500 and leave 0. With less, the
  // tap does nothing.
  if (!curWeapon || Profile().dollars() < curWeapon->price) return;
  Profile().ChangeDollars(-curWeapon->price, "purchase weapon");
  Profile().SetWeaponState(WeaponState::Own);
  SetCoins();
  OnPurchaseSuccess(curWeapon);
  // A bought gun is equipped straight away, behind the pop-up, so closing the pop-up does not have
  // to do it.
  OnClickBtnEquip();
}

void PracticeMainPanel::OnClickBtnEquip() {
  goBtn->SetActive(false);
  goProperty->SetActive(true);
  if (topRight) topRight->SetActive(true);
  // The gun in use is stored before the guide is rebuilt, because HandleGuide reads it from the
  // profile to choose its target. EndGuide comes first, since HandleGuide does nothing while a
  // finger exists.
  Profile().SetWeaponInUse(curWeapon->id);
  EndGuide();
  HandleGuide();
  RefreshAttriState();
}

void PracticeMainPanel::OnPurchaseSuccess(Row<pellam::WeaponDefine> weapon) {
  const auto popUp =
      CreateObject<OnShopBuy>(UIManager::isHorizontalVersion ? kBoughtPopUpWide : kBoughtPopUp);
  // Leaving before the carousel is hidden matters: closing the pop-up is what brings it back, so
  // without one the guns would stay out of sight.
  if (!popUp) return;
  popUp->OnInit(this, weapon);
  SetWeaonShowOrHide(false);
}

void PracticeMainPanel::SetWeaonShowOrHide(bool show) {
  if (carousel) carousel->SetActive(show);
}

// Switches the arrows and the single models, while SetWeaonShowOrHide switches the carousel that
// holds them. The two are separate states, so undoing one does not undo the other.
void PracticeMainPanel::ShowWeaponList(bool show) {
  for (const Ref<SceneObject>& arrow : {btn_left, btn_right}) {
    if (arrow) arrow->SetActive(show);
  }
  for (const Ref<SceneObject>& model : weaponModelList) {
    if (model) model->SetActive(show);
  }
}

void PracticeMainPanel::OnClickBtnEnter() {
  EndGuide();
  EventBus::Broadcast(kEnterLevelCS, 0);
}

void PracticeMainPanel::OnClickBack() {
  const Ref<CsGameView> hub = object()->ComponentInParents<CsGameView>();
  // The main lobby is created just when none is in the scene, so going back does not stack a
  // second one.
  if (!Scenes::FindComponent<GameView>()) {
    const Ref<SceneObject> lobby =
        CreateObject(pellam::ContrastTest::IsNoStab() ? kHubWithoutStab : kHub);
    Notify("ready");
    if (const auto backdrop = lobby ? lobby->ComponentInChildren<GameBGView>() : nullptr)
      backdrop->PlayAni();
  }
  // The carousel may hang under carouselPlace and not under this panel, so it is destroyed by
  // itself. The surrounding CsGameView goes next, or the panel alone if it has none.
  if (carousel) Destroy(carousel);
  Destroy(hub ? hub->object() : object());
}

void PracticeMainPanel::RefreshAttriState() {
  if (attributeItemArray.empty() || !curWeapon) return;
  for (const Ref<WeaponAttributeItem>& row : attributeItemArray) {
    row->SetAttributeState(curWeapon);
    row->RefreshTipState();
  }
  CheckAdEnable();
}

// The rows have no upgrade costs yet, so the player is never short of one, and no row offers its
// advertisement; the draw still runs as it will once they have.
void PracticeMainPanel::CheckAdEnable() {
  const pellam::AdManager* ads = pellam::AdManager::instance.get();
  if (!pellam::AdManager::IsInitialized() || !ads || !ads->HasLoadedRewardedAd()) return;
  if (!curWeapon || !Profile().IsUpgradeWeapon(curWeapon->id)) return;
  if (!tarsk::CSAdManager::Instance().CanPlayUpgradeAD() ||
      !UIManager::Navigation().upgradeAdEnable)
    return;
  // A draw of 70 goes on and 71 stops here, leaving the rows as they were.
  if (Random::Range(1, 101) > kAdChance) return;
  std::vector<Ref<WeaponAttributeItem>> candidates;
  for (const Ref<WeaponAttributeItem>& row : attributeItemArray) {
    row->OnSetAdState(false);
    if (row->GetUpgradeCost() > Profile().dollars()) candidates.push_back(row);
  }
  // An advertisement needs every row to be out of the player's reach. With no rows, 0 would equal
  // 0 and Pick would get an empty list; RefreshAttriState, the sole caller, returns before that.
  if (candidates.size() != attributeItemArray.size()) return;
  Random::Pick(candidates)->OnSetAdState(true);
}

void PracticeMainPanel::OnEnterAnimEnd() {
  const float seconds = enterAnim ? tarsk::Utils::GetAnimationLen(enterAnim) : 0;
  if (seconds <= 0) return;
  // The guide waits for the entrance animation to finish, so that the finger is placed on a button
  // that has come to rest. Without an animation, or with one of no length, nothing is scheduled.
  mCall = Tween::DelayedCall(this, seconds, BindWeak([this] {
                               HandleGuide();
                               Profile().SetGuideState(pellam::Guide::None);
                             }));
}

// Puts a finger on the suggested next step, which is the enter button unless a better one is
// found. While the gun in use is the one being upgraded, the rows are searched; their cost is 0
// for now, so the enter button stays. Otherwise the right arrow is chosen if the next gun can be
// paid for.
void PracticeMainPanel::HandleGuide() {
  if (mFinger || !fingerGuide) return;
  Ref<SceneObject> target = btnEnter->object();
  Ref<SceneObject> parent = target->parent();
  float xScale = 1;
  const int inUse = Profile().GetWeaponInUseCS();
  if (Profile().IsUpgradeWeapon(inUse)) {
    int reference = 0;
    for (auto row = attributeItemArray.rbegin(); row != attributeItemArray.rend(); ++row) {
      const int cost = (*row)->GetCostGoldNumber();
      if (reference == 0 && cost != 0) reference = cost;
      if (cost >= 1 && cost <= reference && (*row)->btnUpgrade) {
        target = (*row)->btnUpgrade->object();
        parent = goProperty;
      }
    }
  } else if (btn_right && btn_right->GetComponent<Button>()->interactable()) {
    // The next gun is counted from the one in use, not from the page on show. With the gun at
    // index 1 in use, index 2 priced 300 and 300 dollars in hand, the finger goes to the arrow.
    // For the last gun, or one not in the list, there is no next.
    const int at = IndexOf(inUse);
    const auto nextGun = at >= 0 && at + 1 < std::ssize(weaponList)
                             ? Tables().GetWeaponByid(weaponList[at + 1])
                             : nullptr;
    if (nextGun && Profile().dollars() >= nextGun->price) {
      target = btn_right;
      parent = goProperty;
      // A negative x scale mirrors the finger for the arrow.
      xScale = -1;
    }
  }
  mFinger = tarsk::Utils::CreateGameObject(fingerGuide, parent);
  if (!mFinger) return;
  mFinger->SetPosition(target->position());
  mFinger->SetLocalScale({xScale, 1, 1});
}

void PracticeMainPanel::EndGuide() {
  if (!mFinger) return;
  // Stopping the delayed call along with the finger keeps a pending start from putting a new one
  // up.
  mCall.Kill();
  Destroy(mFinger);
  mFinger = nullptr;
}

void PracticeMainPanel::ChangeGuide() {
  EndGuide();
  HandleGuide();
}

void PracticeMainPanel::CheckDailyGoldShow() {
  if (!btn_DailyGold) return;
  btn_DailyGold->onClick.Add(Bind(&PracticeMainPanel::OpenDailyGold));
  btn_DailyGold->object()->SetActive(tarsk::CSAdManager::Instance().CanPlayTodayGoldAD());
}

void PracticeMainPanel::OpenDailyGold() {
  const Ref<SceneObject> panel = tarsk::Utils::CreateGameObjectWithName(
      UIManager::isHorizontalVersion ? kDailyGoldWide : kDailyGold, dailyParent);
  if (!panel) return;
  panel->SetAnchoredPosition({0, 0});
  panel->SetSizeDelta({0, 0});
  if (const auto daily = panel->GetComponent<DailyGoldAdController>()) {
    daily->Show(this);
    // The guns are hidden once the daily gold panel has its controller and a link back to this
    // one; without a controller they stay on view.
    ShowWeaponList(false);
  }
}

void PracticeMainPanel::HideDailyGold() {
  if (btn_DailyGold) btn_DailyGold->object()->SetActive(false);
  // Outside the horizontal version the enter button moves to the middle once the daily gold button
  // beside it is gone; its other coordinates are kept.
  if (!UIManager::isHorizontalVersion)
    btnEnter->object()->SetLocalPosition(btnEnter->object()->localPosition().WithX(0));
}

void PracticeMainPanel::CheckShopBtn() {
  if (!btn_Shop) return;
  tarsk::CSAdManager& ads = tarsk::CSAdManager::Instance();
  btn_Shop->object()->SetActive(ads.CanShowShop() && !ads.IsIapOver());
}

void PracticeMainPanel::OnWeaponUpgradeComplete() {
  if (attributeItemArray.empty() || !curWeapon) return;
  const int upgrading = IndexOf(Profile().UpgradeingWeapon());
  // The index counts from 0 and the order from 1, so the next gun is index + 2: finishing the
  // first gun, at index 0, puts order 2 on offer.
  if (upgrading >= 0) Profile().SetCurUpgradeWeapon(upgrading + 2);
}

void PracticeMainPanel::OnUpgradeComPlete() {
  // The template is looked up on first use and kept in goFx_2 for later calls.
  if (!goFx_2) goFx_2 = Resources::Template(kUpgradeLight);
  if (!goFx_2) return;
  const Vec3 lift = UIManager::isHorizontalVersion ? Vec3() : Vec3(0, kLightLift, 0);
  tarsk::Utils::PlayEffect(goFx_2, object()->position() + lift);
}

void PracticeMainPanel::OnDestroy() { mCall.Kill(); }

void PracticeMainPanel::Update() {
  if (Input::pointerPressed()) OnClickButton();
}

// The arrows turn the carousel as soon as a finger comes down on one that is switched on.
void PracticeMainPanel::OnClickButton() {
  if (!mCamera || !scrollView3D) return;
  const Ref<SceneObject> touched = Ui::ReceiverAt(Input::pointerPosition());
  const Ref<Button> arrow = touched ? touched->GetComponent<Button>() : nullptr;
  if (!arrow || !arrow->interactable()) return;
  // The arrows are told apart by the names of their scene objects, so renaming one there stops it
  // from turning the carousel.
  if (touched->name() == kLeftArrow) {
    scrollView3D->MoveLeft();
  } else if (touched->name() == kRightArrow) {
    scrollView3D->MoveRight();
  }
}

void OnShopBuy::Describe(Type<OnShopBuy>& type) {
  type.Field("btnContinue", &OnShopBuy::btnContinue)
      .Field("btnClose", &OnShopBuy::btnClose)
      .Field("weaponName", &OnShopBuy::weaponName)
      .Field("showcase", &OnShopBuy::showcase)
      .Field("goFx", &OnShopBuy::goFx);
}

void OnShopBuy::Start() {
  btnContinue->onClick.Add(Bind(&OnShopBuy::OnPurchaseSucc));
  btnClose->onClick.Add(Bind(&OnShopBuy::OnPurchaseSucc));
}

// Fills the pop-up for the gun just bought. The weapon is used without a test, so the caller must
// pass a real one, as OnClickBtnPurchase does after checking curWeapon. If the gun has no model,
// the name and the bursts still show.
void OnShopBuy::OnInit(Ref<PracticeMainPanel> panel, Row<pellam::WeaponDefine> weapon) {
  PlaySound("SE_CLASSIC_RESULT_WIN");
  mainPanel = std::move(panel);
  weaponName->SetText(WeaponExhibitionData::ShownName(*weapon));
  const std::string path = Format("{0}/{1}", "Weapon/DungeonWeapon", weapon->name);
  goWeapon = Resources::Template(path) ? CreateObject(path, showcase) : nullptr;
  if (goWeapon) {
    goWeapon->SetLocalPosition({});
    WeaponExhibitionData::Pose(
        goWeapon, WeaponExhibitionData::GetModelData(weapon->id, Exhibit::MainPanelBuy));
  }
  PlaySettleFx();
}

void OnShopBuy::PlaySettleFx() { SettleFx::PlayPair(goFx, go_fx_left, go_fx_right); }

// Both buttons end here. It removes the model and the pop-up, then undoes the hiding done in
// OnPurchaseSuccess and places the finger afresh.
void OnShopBuy::OnPurchaseSucc() {
  if (goWeapon) Destroy(goWeapon);
  Destroy(object());
  if (!mainPanel) return;
  mainPanel->SetWeaonShowOrHide(true);
  mainPanel->ChangeGuide();
}

// Passes on the same two references that PlaySettleFx used, so the bursts do not outlive the
// pop-up.
void OnShopBuy::OnDestroy() { SettleFx::DestroyPair(go_fx_left, go_fx_right); }
