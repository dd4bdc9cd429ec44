/*
 * Fills a reward card with a picture, a name and an amount. The InitBy methods choose the picture
 * and pass on to FillFragments, which sets up a progress bar, or to FillPlain, which hides the bar
 * and turns the card green at once. The flag isNotFragment remembers which it was. For fragments,
 * PlayAddAnimation then moves the bar from preCount to targetCount, and OnAddCount shifts both
 * when more is added.
 */
#include "game/results/widgets/card_item.h"

#include "game/app/global.h"
#include "game/battle/items/level_item_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/pictures.h"

REGISTER_COMPONENT(CardItem);

namespace {

const Color textBlueColor(146 / 255.0f, 215 / 255.0f, 1);
const Color textGreenColor(116 / 255.0f, 248 / 255.0f, 169 / 255.0f);
constexpr float kProgressSeconds = 0.1f;
constexpr int kGoldName = 108062;
constexpr int kTalentPointName = 108063;

void Show(const Ref<Image>& image, Asset<Sprite> sprite) {
  // A missing sprite hides the image. This line has to come first, since the next one moves the
  // sprite away.
  image->object()->SetActive(static_cast<bool>(sprite));
  image->SetSprite(std::move(sprite));
}

}  // namespace

void CardItem::Describe(Type<CardItem>& type) {
  type.Field("levelImg", &CardItem::levelImg)
      .Field("gunIcon", &CardItem::gunIcon)
      .Field("goldIcon", &CardItem::goldIcon)
      .Field("equipmentIcon", &CardItem::equipmentIcon)
      .Field("talentPointIocn", &CardItem::talentPointIocn)
      .Field("bgImg", &CardItem::bgImg)
      .Field("bgGreen", &CardItem::bgGreen)
      .Field("textName", &CardItem::textName)
      .Field("textProgress", &CardItem::textProgress)
      .Field("textCount", &CardItem::textCount)
      .Field("goldCountText", &CardItem::goldCountText)
      .Field("goProgressBlue", &CardItem::goProgressBlue)
      .Field("goPressGreen", &CardItem::goPressGreen)
      .Field("itemBg", &CardItem::itemBg)
      .Field("mSlider", &CardItem::mSlider);
}

void CardItem::InitByWeaponFragment(int weaponId, int countBefore, int addCount) {
  const auto weapon = Tables().GetWeaponByid(weaponId);
  Show(gunIcon, WeaponPicture(weaponId));
  Show(levelImg, GradePicture(weapon->grade));
  FillFragments(weapon->name, countBefore, addCount, weapon->maxFragmentCount);
}

void CardItem::InitByEquipmentFragment(int pieceId, int countBefore, int addCount) {
  const auto piece = Tables().GetMateEquipmentByID(pieceId);
  Show(equipmentIcon, MateEquipmentPicture(pieceId));
  // The table keeps the name as the number of a language entry in text form; text that isn't a
  // number falls back to 0.
  FillFragments(Global::GetLanguage(ParseInt(piece->name).value_or(0)), countBefore, addCount,
                piece->maxFragmentCount);
}

void CardItem::InitByLevelItem(int itemId, int, int addCount) {
  itemBg->SetActive(true);
  // Level items have no image of their own and borrow the one for equipment.
  Show(equipmentIcon, LevelItemPicture(itemId));
  FillPlain(Global::GetLanguage(LevelItemManager::GetLevelItemsByID(itemId).itemName), addCount);
}

void CardItem::InitByGold(int addCount) {
  goldIcon->object()->SetActive(true);
  FillPlain(Global::GetLanguage(kGoldName, "Glod"), addCount);
}

void CardItem::InitByTalentPoint(int addCount) {
  talentPointIocn->object()->SetActive(true);
  FillPlain(Global::GetLanguage(kTalentPointName, "TalentPoint"), addCount);
}

void CardItem::FillFragments(std::string name, int countBefore, int addCount, int fullCount) {
  // Kept at zero or above, because the clamps below need an upper bound that isn't under the lower
  // one. With 45 of 50 and 10 added, the bar aims at 50 while the card still says x10.
  maxCount = std::max(fullCount, 0);
  preCount = std::clamp(countBefore, 0, maxCount);
  targetCount = std::clamp(preCount + addCount, 0, maxCount);
  mAddCount = addCount;
  textName->SetText(std::move(name));
  textName->SetColor(textBlueColor);
  ShowCount();
  ShowProgress(preCount);
}

void CardItem::FillPlain(std::string name, int addCount) {
  isNotFragment = true;
  mAddCount = addCount;
  textName->SetText(std::move(name));
  goProgressBlue->SetActive(false);
  textProgress->object()->SetActive(false);
  textCount->object()->parent()->SetActive(false);
  goldCountText->object()->SetActive(true);
  ShowCount();
  TurnGreen();
}

void CardItem::ShowCount() {
  (isNotFragment ? goldCountText : textCount)->SetText(Format("x{0}", mAddCount));
}

void CardItem::ShowProgress(float count) {
  textProgress->SetText(Format("{0}/{1}", math::RoundToInt(count), maxCount));
  // A maximum of zero shows a full bar instead of dividing by zero.
  mSlider->SetValue(maxCount > 0 ? count / maxCount : 1);
}

void CardItem::TurnGreen() {
  bgImg->SetSprite(bgGreen);
  textName->SetColor(textGreenColor);
}

void CardItem::ShowFull() {
  goPressGreen->SetActive(true);
  ShowProgress(maxCount);
  TurnGreen();
}

void CardItem::PlayAddAnimation(Action<> callback) {
  // With no room left there is nothing to animate, so the card goes straight to its full look.
  if (preCount >= maxCount) {
    ShowFull();
    Log::Error("Random things that shouldn't appear:PlayAddAnimation");
    return;
  }
  // A count still under way would write the same text and slider as the new one.
  ltd.Kill();
  ltd = Tween::Value(preCount, targetCount, kProgressSeconds, Bind(&CardItem::ShowProgress))
            .OnComplete(Bind([this, callback] {
              // A bar that stops short of the maximum stays blue and doesn't call back.
              if (targetCount < maxCount) return;
              ShowFull();
              callback();
            }));
}

void CardItem::OnAddCount(int addCount) {
  // The count is the total added so far and not a further amount, so a repeated or smaller total
  // changes nothing.
  if (addCount <= mAddCount) return;
  // The bar goes on from its last goal. After 10 + 5 of 50, a new total of 8 runs it from 15 to
  // 18, as only the 3 extra count.
  preCount = targetCount;
  targetCount = std::min(targetCount + addCount - mAddCount, maxCount);
  mAddCount = addCount;
  ShowCount();
  if (!isNotFragment) PlayAddAnimation();
}
