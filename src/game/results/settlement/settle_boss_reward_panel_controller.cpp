/*
 * Runs the panel of boss boxes, from the free pick to the way out. Init wires the widgets once,
 * OnEnter resets them for each showing, and UpdateBossReward copies the contents into the boxes.
 * BtnClick pays and opens the picked box, and a delayed call then reveals the others and shows the
 * buttons. The close button and a rewarded advertisement both end in Close, which plays the clips
 * of the awarded boxes before the panel or a weapon display takes over. The handle cor holds
 * whichever delayed step is pending.
 */
#include "game/results/settlement/settle_boss_reward_panel_controller.h"

#include "game/app/kit/ui_base_controller.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/purchase_tip.h"
#include "game/results/level_rewards.h"
#include "game/results/settlement/level_pay.h"
#include "game/rewards/box/reward_weapon_panel.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"

using Tarsk::UIBaseController;
using Tarsk::GlobalConstans::UIMessageContent;
using Tarsk::GlobalConstans::UITag;
using Panel = SettleBossRewardPanelController;

namespace {

// Compared with the rewardType of the reward data, so the order of these values must stay as it
// is.
enum RewardKind { kDollars, kWeapon, kLevelItem };

constexpr float kBulletTilt = 45;

void ClosePanel() {
  if (const auto kit = UIBaseController::Instance()) kit->CloseController(UITag::SettleBossReward);
}

void ShowPanelKit(bool shown) {
  if (const auto kit = UIBaseController::Instance()) kit->SetActive(shown);
}

}  // namespace

Panel::Item::Item(Ref<SceneObject> box)
    : root(std::move(box)), s_ani(root->GetComponent<Animation>()) {}

void Panel::Item::InitData() {
  s_isOpen = s_getReward = false;
  // Restart followed by Stop rewinds the clip of the last showing, so that the box stands closed
  // without playing.
  s_ani->Restart();
  s_ani->Stop();
  root->At("Open/Light")->SetActive(false);
}

void Panel::Item::SetData(const Data& contents) {
  data = contents;
  // The defaults are those of a level item; dollars and weapons replace both below.
  std::string sprite = "BulletPoison";
  std::string text = Format("x{0}", data.rewardCount);
  if (data.rewardType == kDollars) {
    sprite = "Gold";
    text = Format("x{0}", Global::CurrencyScaleConversion(data.rewardCount));
  } else if (data.rewardType == kWeapon) {
    const auto weapon = Tables().GetWeaponByid(data.rewardID);
    sprite = Format("Gun/{0}", data.rewardID);
    text = weapon ? weapon->name : "";
  }
  // The icon and the text each exist twice, once for the clip, and both copies must show the same.
  // The angle is set for every kind, because a box that held a bullet before would otherwise stay
  // tilted.
  for (const char* path : {"Open/Icon", "Open/IconAni"}) {
    root->ComponentAt<Image>(path)->SetSprite(BattleDataSource::GetSprite(sprite));
    root->At(path)->SetLocalEuler({0, 0, data.rewardType == kLevelItem ? kBulletTilt : 0});
  }
  for (const char* path : {"Open/Text", "Open/TextAni"})
    root->ComponentAt<Text>(path)->SetText(text);
}

void Panel::Item::Open(bool picked) {
  // ItemClickCallback opens every box, the picked one included. Without this guard that box would
  // replay its clip and lose its mark and light.
  if (std::exchange(s_isOpen, true)) return;
  s_ani->Restart();
  root->At("Open/Btn")->SetActive(picked);
  root->At("Open/Light")->SetActive(picked);
}

int Panel::Item::Award() {
  // Set before anything is paid, so that the box picked for free pays nothing more when the
  // advertisement awards all of them.
  if (std::exchange(s_getReward, true)) return 0;
  root->At("Open/Btn")->SetActive(true);
  if (data.rewardType == kLevelItem) Profile().AddLevelItem(data.rewardID, data.rewardCount);
  if (data.rewardType == kDollars && data.rewardID == 0) {
    Profile().ChangeDollars(data.rewardCount, "boss宝箱奖励");
  }
  if (data.rewardType != kWeapon) return 0;
  Profile().SetWeaponOwn(data.rewardID);
  return data.rewardID;
}

float Panel::Item::PlayGetAni() {
  constexpr char kClip[] = "SettleBossItemGetAni";
  // Boxes that were not awarded stay still and add no waiting time to Close.
  if (!s_getReward) return 0;
  s_ani->Restart(kClip);
  return s_ani->Length(kClip);
}

void Panel::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  for (const Ref<SceneObject>& box : root->At("BoxsBG")->children()) {
    // The sibling index is used later as the index into s_itemArray and the rewards, so BoxsBG
    // must hold nothing but boxes, in that order.
    box->ComponentAt<Button>("Close/Btn")
        ->onClick.Add(BindWeak(&Panel::BtnClick, box->siblingIndex()));
    s_itemArray.emplace_back(box);
  }
  s_adBtn = root->ComponentAt<Button>("ADBtn");
  s_adBtn->onClick.Add(BindWeak(&Panel::PlayAD));
  s_adBtnNormal = root->At("ADBtn/Normal");
  s_adBtnLoading = root->At("ADBtn/Loading");
  s_closeBtn = root->ComponentAt<Button>("GetBtn");
  s_closeBtn->onClick.Add(BindWeak([this] {
    PlaySound("UI_BUTTON");
    Close();
  }));
  s_bossName = root->ComponentAt<Text>("TitleBG/Title");
  s_bossIcon = root->ComponentAt<Image>("TitleBG/BossIcon");
  Listen(UIMessageContent::UpdateBossReward, &Panel::UpdateBossReward);
}

void Panel::OnEnter() {
  pellam::PyxExt::LogBossRewardADOpen();
  PlaySound("SE_CLASSIC_RESULT_WIN");
  if (const auto boss = Tables().GetTargetDataByID(BattleDataSource::Instance().bossID)) {
    s_bossName->SetText(Global::GetLanguage(boss->Describe));
    const auto icon = BattleDataSource::GetSprite(Format("BossAnimalIcon/{0}", boss->ResourceName));
    // Without a picture for this boss the icon keeps the sprite it has.
    if (icon) s_bossIcon->SetSprite(icon);
  }
  // The boss's boxes take the place of the level's settlement, so the level's own rewards come
  // here.
  PayLevelRewardsOfWin(LevelInPlay());
  for (Item& item : s_itemArray) item.InitData();
  // Hidden until a box has been opened, so the player can neither leave nor watch an advertisement
  // before picking.
  ShowButtons(false);
  SetLoading(false);
  // The panel is used again, and a picked flag left over from the last showing would make it
  // ignore every click.
  getWeaponID = 0;
  picked = false;
}

void Panel::OnExit() {
  AbandonAd();
  pellam::Game::CancelCall(cor);
  BattleDataSource& battle = BattleDataSource::Instance();
  // The callback belongs to the battle's data, so it runs before the reward data is cleared.
  battle.bossRewardEndCallback();
  battle.ClearBossRewardData();
}

void Panel::UpdateBossReward() {
  const auto& rewards = BattleDataSource::Instance().bossRewardData;
  if (!rewards) return;
  // The rewards need an entry for every box.
  for (size_t i = 0; i < s_itemArray.size(); ++i) s_itemArray[i].SetData(rewards->at(i));
}

void Panel::BtnClick(int index) {
  // Only the first click counts, whichever box it lands on, until the panel is entered again.
  if (std::exchange(picked, true)) return;
  // Whichever box is picked on a first clear holds the best reward.
  auto& rewards = BattleDataSource::Instance().bossRewardData;
  const auto medal = Orv::Data::PlayerProxy::instance().getMedal(Global::currLevel());
  if (rewards && medal < Orv::Data::ShootPhase::Copper)
    std::swap(rewards->at(0), rewards->at(index));
  // The boxes hold copies of their contents, so the swap reaches them only through this message.
  // It goes out before Open and Award, which work on those copies.
  BattleDataSource::Send(UIMessageContent::UpdateBossReward);

  Item& item = s_itemArray[index];
  item.Open(true);
  Award(item);
  // Waits for the length of the opening clip, so that the other boxes open after the picked one.
  cor = pellam::Game::DelayedCall(BindWeak(&Panel::ItemClickCallback), item.openSeconds());
  PlaySound("UI_LEVELUP");
}

void Panel::Award(Item& item) {
  // An answer of 0 must not erase a weapon won earlier: if the free box gave one, awarding it
  // again for the advertisement answers 0. Of several weapons the last one stays.
  if (const int weapon = item.Award()) getWeaponID = weapon;
}

void Panel::ItemClickCallback() {
  ShowButtons(true);
  for (Item& item : s_itemArray) item.Open(false);
}

void Panel::ShowButtons(bool shown) {
  s_adBtn->object()->SetActive(shown);
  s_closeBtn->object()->SetActive(shown);
}

void Panel::SetLoading(bool loading) {
  s_isLoading = loading;
  s_adBtnNormal->SetActive(!loading);
  SetAdSpinner(s_adBtnLoading, loading);
}

void Panel::PlayAD() {
  if (s_isLoading) return;
  // The answer of Begin becomes the loading flag, which blocks a second click and tells AbandonAd
  // whether there is a request to cancel.
  s_isLoading =
      RewardedAdRequest::Begin(p_root, {.type = pellam::RewardedAdType::BossRewardAD,
                                        .spinner = s_adBtnLoading,
                                        .label = s_adBtnNormal,
                                        .showsNoAdTip = false,
                                        .onReward = BindWeak(&Panel::OnAdAnswered, true),
                                        .onFailure = BindWeak(&Panel::OnAdAnswered, false)});
  PlaySound("UI_BUTTON");
}

void Panel::AbandonAd() {
  if (!s_isLoading) return;
  SetLoading(false);
  RewardedAdRequest::Cancel(p_root);
}

void Panel::OnAdAnswered(bool rewarded) {
  // Clears the flag first, so that AbandonAd, which Close calls on the way out, doesn't cancel a
  // request that has already answered.
  SetLoading(false);
  if (rewarded) return ADReward();
  Global::TipOfNoEnoughCoin()->OnCoinInsufficient(
      static_cast<int>(Global::CurrencyType::RewardAdView));
}

void Panel::ADReward() {
  for (Item& item : s_itemArray) Award(item);
  pellam::AdManager::instance->IsSkipNextINTER_Ad = true;
  Close();
}

void Panel::Close() {
  AbandonAd();
  ShowButtons(false);
  float delay = 0;
  // The boxes play at the same time, so the longest clip decides the wait.
  for (Item& item : s_itemArray) delay = std::max(delay, item.PlayGetAni());
  // Drops a step that is still pending, so that it can't run after the closing one.
  pellam::Game::CancelCall(cor);
  cor = pellam::Game::DelayedCall(
      BindWeak([this] { getWeaponID < 1 ? ClosePanel() : ShowWeaponPanel(getWeaponID); }), delay);
}

void Panel::ShowWeaponPanel(int weaponID) {
  const Ref<SceneObject> stage = CreateObject("Prefabs/Other/WeaponShow");
  const auto show = CreateObject<RewardWeaponPanel>("UnPack/ModelShowPanel");
  show->GetComponent<Canvas>()->sortOrder = 1;
  show->OnInitDirect(weaponID, stage->At("Stand")->anchoredPosition().y);
  show->closeAction = Detached(
      [](auto stage) {
        // The stage is handed to this callback because nothing else here keeps it. The kit is
        // shown again before the panel is closed through it.
        engine::Destroy(stage);
        ShowPanelKit(true);
        ClosePanel();
      },
      stage);
  ShowPanelKit(false);
}
