/*
 * Builds the row of weapon models and keeps what surrounds it in step with the page on show.
 * UpdateScroll makes one page for each entry of RewardList; OnPageChanged then loads that page's
 * weapon and required count into CurrWeaponItem and sumAdRewardCount, from which the tip and the
 * progress bar are drawn. A page number indexes RewardList and DicWeaponModel alike, so the two
 * must keep the same length and order.
 */
#include "game/app/app.h"
#include "game/lobby/ui_manager.h"
#include "game/lobby/widgets/scroll_view_3d_util.h"
#include "game/lobby/widgets/touch_help.h"
#include "game/rewards/offers/ad_reward_panel.h"
#include "game/rewards/pictures.h"
#include "game/rewards/widgets/showcase.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

// In the carousel's units.
constexpr float kPageWidth = 100;
constexpr float kModelWidth = 72;

constexpr Vec2 kPageMarkSize{100, 80};
constexpr float kBarWidth = 410;
constexpr float kBarSeconds = 0.3f;

}  // namespace

void AdRewardPanel::UpdateScroll(int startIndex) {
  const Ref<SceneObject> carousel = ScrollViewUtil->transContent;
  for (const Ref<SceneObject>& model : std::exchange(DicWeaponModel, {})) Destroy(model);
  for (const int weaponId : RewardList) {
    const auto model = CreateShowcaseModel(Format("Weapon/WeaponPrefabUnlock/{0}", weaponId),
                                           carousel, kModelWidth);
    if (model) {
      // The size before the push is the page number, so the third model stands at 200.
      model->SetLocalPosition({kPageWidth * DicWeaponModel.size(), 0, 0});
      model->AddComponent<TouchHelp>();
    }
    // An empty entry is stored too, or the later models would slip to the wrong page.
    DicWeaponModel.push_back(model);
  }
  carousel->SetLocalPosition({});
  ScrollViewUtil->SingleItemWidth = kPageWidth;
  ScrollViewUtil->SetMaxIndex(std::ssize(RewardList));
  ScrollViewUtil->SetIndex(startIndex);
  Scroll3DViewEnable(!IsOpenUnlockView);
}

void AdRewardPanel::Scroll3DViewEnable(bool shown) {
  const bool hasPages = RewardList.size() > 1;
  ScrollViewUtil->object()->SetActive(shown);
  btnLeft->object()->SetActive(shown && hasPages);
  btnRight->object()->SetActive(shown && hasPages);
  // The page marks depend on the number of pages alone and stay when the carousel is hidden.
  pgrsContainer->SetActive(hasPages);
}

void AdRewardPanel::TurnPage(bool right) {
  if (RewardedAdRequest::IsRunning(object())) return;
  if (right) {
    ScrollViewUtil->MoveRight();
  } else {
    ScrollViewUtil->MoveLeft();
  }
}

void AdRewardPanel::OnPageChanged(int index) {
  // An empty list has no page to describe, so even index 0 stops here.
  if (!btnLock || index >= std::ssize(RewardList)) return;
  const int curWeaponId = RewardList.at(index);
  // This count and CurrWeaponItem must be set before the updates below, which read them.
  sumAdRewardCount = UIManager::GetAdRewardUnlockCount(curWeaponId);
  CurrWeaponItem = Tables().GetWeaponByid(curWeaponId);
  UpdateTipInfo();
  UpdateWeaponRotate(index);
  UpdateTitlePrgs(index);

  const bool isBeingEarned = curWeaponId == curAdWeaponId;
  btnLock->SetActive(!isBeingEarned);
  // Only the weapon being earned has a count; the others show 0 and the lock.
  UpdatePgrs(isBeingEarned ? curAdRewardCount : 0);
  btnLeft->SetInteractable(index > 0);
  btnRight->SetInteractable(index + 1 < std::ssize(RewardList));
}

void AdRewardPanel::UpdateWeaponRotate(int index) {
  for (int page = 0; page < std::ssize(DicWeaponModel); ++page) {
    const Ref<SceneObject>& model = DicWeaponModel[page];
    if (!model) continue;
    // Only the model on show may be turned by touch, and each page change sets all of them
    // straight again.
    model->GetComponent<TouchHelp>()->canRotate = page == index;
    model->SetLocalRotation({});
  }
}

void AdRewardPanel::UpdateTitlePrgs(int index) {
  const int pages = std::ssize(RewardList);
  pgrsContainer->SetSize({kPageMarkSize.x * pages, kPageMarkSize.y});
  for (int page = 0; page < pgrsContainer->childCount(); ++page) {
    const Ref<SceneObject> mark = pgrsContainer->Child(page);
    mark->SetActive(page < pages);
    // A link leads to the next mark, so the last page has none.
    mark->At("Link")->SetActive(page + 1 < pages);
    mark->At("Current")->SetActive(page == index);
  }
}

void AdRewardPanel::UpdatePgrs(int done) {
  prgsText->SetText(Format("{0}/{1}", done, sumAdRewardCount));
  txtTip1->SetText(
      Format("Watch {0} promotional videos to get advanced weapons!", sumAdRewardCount - done));
  // With 1 of 4 done, 0.75 is missing and the bar's width offset becomes -307.5; a full bar has 0.
  // The max avoids dividing by zero when no count is required.
  const float missing = 1 - math::Clamp01(static_cast<float>(done) / std::max(1, sumAdRewardCount));
  // The old tween would otherwise go on resizing the same bar.
  barTween.Kill();
  barTween =
      Tween::SizeDelta(prgsRect, {-missing * kBarWidth, prgsRect->sizeDelta().y}, kBarSeconds);
}

void AdRewardPanel::OnClickTip() {
  // Toggled first, because UpdateTipInfo fills in the details only while the tip is visible.
  weaponTip->SetActive(!weaponTip->activeSelf());
  if (CurrWeaponItem) UpdateTipInfo();
}

void AdRewardPanel::UpdateTipInfo() {
  if (weaponTip->activeSelf()) UpdateTipInfoByWeaponType();
  if (const Asset<Sprite> grade = GradePicture(CurrWeaponItem->grade))
    ShowPicture(weaponLevel, grade);
  weaponName->SetText(CurrWeaponItem->name);
}

void AdRewardPanel::UpdateTipInfoByWeaponType() {
  const pellam::WeaponDefine& weapon = *CurrWeaponItem;
  const auto type = static_cast<Global::WeaponType>(weapon.weaponType);
  const bool isShotgun = type == Global::WeaponType::Shotgun;
  // Other weapon types leave the tip as it was.
  if (!isShotgun && type != Global::WeaponType::Riflt) return;

  weaponTip->At("Rifle")->SetActive(!isShotgun);
  weaponTip->At("Shotgun")->SetActive(isShotgun);
  const std::string gain = Format("+{0}%", weapon.displayScopeFOV);
  if (isShotgun) {
    // A shotgun shows the same table fields under other labels: displayBulletSpeed as the capacity
    // and displayScopeFOV as the range.
    cartridgeCapacityTxt->SetNumber(weapon.displayBulletSpeed);
    attackRangeTxt->SetText(gain);
  } else {
    prepareSpeedRatioText->SetText(Format("{0}s", weapon.displayPrepareSpeed));
    bulletSpeedRatioText->SetText(Format("{0}m/s", weapon.displayBulletSpeed));
    magnificationRatioText->SetText(gain);
  }
}
