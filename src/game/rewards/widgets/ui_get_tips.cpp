/*
 * Shows received items as cards that pop up, fly to their destination and are counted on arrival.
 * The caller sets `maxCount`, builds the slots with InitPos and then hands over the items one by
 * one. OnInIt picks the card, picture and flight by type, and Launch turns the screen point into a
 * canvas position and starts a Fly task. Each finished task raises `curindex`, which Update
 * watches to end the panel.
 */
#include "game/rewards/widgets/ui_get_tips.h"

#include "engine/anim/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/pictures.h"

namespace {

constexpr float kSpinDegrees = -36000;
constexpr float kVanishSeconds = 0.1f;
constexpr char kWeaponCardCount[] = "10";

}  // namespace

REGISTER_COMPONENT(UIGetTips);

void UIGetTips::Describe(Type<UIGetTips>& type) {
  type.Field("goBulletItem", &UIGetTips::goBulletItem)
      .Field("goWeaponItem", &UIGetTips::goWeaponItem)
      .Field("goMateItem", &UIGetTips::goMateItem)
      .Field("goWeapon", &UIGetTips::goWeapon)
      .Field("mTransContent", &UIGetTips::mTransContent)
      .Field("goPos", &UIGetTips::goPos)
      .Field("weaponEndPos", &UIGetTips::weaponEndPos)
      .Field("heightY", &UIGetTips::heightY)
      .Field("spacingX", &UIGetTips::spacingX)
      .Field("spacingY", &UIGetTips::spacingY)
      .Field("columnCount", &UIGetTips::columnCount);
}

void UIGetTips::OnCreate() {
  for (const auto& card : {goBulletItem, goWeaponItem, goMateItem, goWeapon})
    card->SetActive(false);
}

void UIGetTips::Update() {
  // `maxCount` starts at 0, so without the first test the panel would remove itself before a card
  // had flown.
  if (curindex == 0 || curindex < maxCount) return;
  Destroy(object());
  std::exchange(OnComplete, {})();
  UIManager::OnItemsGetComplete();
}

void UIGetTips::InitPos(int count) {
  const int columns = std::max(1, columnCount);
  // Centres the first row. Four columns spaced 150 apart start at -225 and end at 225; a single
  // card sits at 0.
  const float left = -spacingX * (std::min(count, columns) - 1) / 2;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns + 1;
    const Ref<SceneObject> slot = Instantiate(goPos, mTransContent);
    slot->SetName(std::to_string(i + 1));
    slot->SetAnchoredPosition({left + spacingX * (i % columns), heightY - spacingY * row});
  }
}

void UIGetTips::OnInIt(UIGetItem item, Vec3 bulletEnd, Vec3 weaponEnd, Vec3 mateEnd, Vec3 itemEnd) {
  constexpr Flight kBulletFlight{.moveSeconds = 0.2f};
  constexpr Flight kCardFlight{.moveSeconds = 0.6f, .shrinkSeconds = 0.9f, .spinSeconds = 30};
  switch (item.type) {
    case AddBullet:
      // Bullets fly on the template itself and not on a copy, and Fly destroys it, so a panel can
      // show them once. They still use up an index, so the next card takes the slot after.
      ++tempIndex;
      goBulletItem->ComponentAt<Text>("Face/Count")->SetText(Format("+{0}", item.count));
      return Launch(goBulletItem, bulletEnd, kBulletFlight);
    case AddMateEquipment:
      return Launch(MakeCard(goMateItem, MateEquipmentPicture(item.itemId)), mateEnd, kCardFlight);
    case AddWeaponEquipment:
      return Launch(MakeCard(goWeaponItem, WeaponPicture(item.itemId)), weaponEnd, kCardFlight);
    case AddLevelItem:
      return Launch(MakeCard(goMateItem, LevelItemPicture(item.itemId)), itemEnd, kCardFlight);
    default:
      return OnInitWeapon(item);
  }
}

void UIGetTips::OnInitWeapon(UIGetItem item) {
  const Ref<SceneObject> card = MakeCard(goWeapon, WeaponPicture(item.itemId));
  card->ComponentAt<Text>("Face/Count")->SetText(kWeaponCardCount);
  Launch(card, weaponEndPos->position(),
         {.moveSeconds = 0.5f, .shrinkSeconds = 0.8f, .spinSeconds = 50});
}

Ref<SceneObject> UIGetTips::MakeCard(const Ref<SceneObject>& source, const Asset<Sprite>& icon) {
  const Ref<SceneObject> card = Instantiate(source, object());
  // InitPos must have made enough slots by now, as the index moves on with each card.
  card->SetAnchoredPosition(mTransContent->Child(++tempIndex)->anchoredPosition());
  const Ref<Image> picture = card->ComponentAt<Image>("Face/Icon");
  picture->SetSprite(icon);
  // With no sprite the image is switched off, so the card shows no blank picture.
  picture->SetEnabled(static_cast<bool>(icon));
  return card;
}

void UIGetTips::Launch(const Ref<SceneObject>& card, Vec3 screenEnd, Flight flight) {
  card->SetActive(true);
  // Sounds for each card launched before the first one has arrived, and for none after that.
  if (curindex == 0) PlaySound("SE_SCORE_SHOW");
  const std::optional<Vec2> end =
      GetComponent<Canvas>()->ToLocal(*object(), {screenEnd.x, screenEnd.y});
  StartTask(Fly(card, end.value_or(Vec2()), flight));
}

Task UIGetTips::Fly(Ref<SceneObject> card, Vec2 end, Flight flight) {
  // The card stays in its slot until its popup clip has had time to finish.
  co_await Seconds(card->ComponentAt<Animation>("Face")->Length("MGetItemAni"));
  const bool shrinksOnTheWay = flight.shrinkSeconds > 0;
  if (shrinksOnTheWay) {
    Tween::RotateZ(card, kSpinDegrees, flight.spinSeconds).Loop();
    // Not awaited, so it runs alongside the move. A shrink of 0.9 seconds outlasts a move of 0.6,
    // and the card is destroyed on arrival before it has shrunk to nothing.
    Tween::Scale(card, 0, flight.shrinkSeconds);
  }
  co_await Tween::AnchoredMove(card, end, flight.moveSeconds);
  if (curindex == 0) PlaySound("SE_RESULT_TROPHY");
  // Bullets arrive at full size and shrink only here.
  if (!shrinksOnTheWay) co_await Tween::Scale(card, 0, kVanishSeconds);
  Destroy(card);
  // Counted last, so that the panel does not end while this card is still in use.
  ++curindex;
}
