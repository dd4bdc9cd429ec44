/*
 * Draws one map cell from its own copy of the cell's data and opens the matching panel when the
 * cell is tapped. RefreshCell first switches the marks off and then turns on what the new state
 * needs, so it can follow any earlier state. The stand flag belongs to the cell being left: it
 * slides to the next cell, and the callback at the end of the slide lets the map refresh both.
 * BrokenCell is final, as the view melts and destroys itself.
 */
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_controller.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/app/kit/ui_tweens.h"
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_level_enter_panel.h"
#include "game/modes/dungeon/dungon_weapon_panel.h"
#include "game/rewards/ui_fly_currency.h"

REGISTER_COMPONENT(DungonCellController);

using State = DungonCell::State;

namespace {

constexpr float kFlagSeconds = 1;
constexpr float kMeltSeconds = 3;
constexpr char kNoBulletTip[] = "You have to no bullet for battle!";

}  // namespace

void DungonCellController::Describe(Type<DungonCellController>& type) {
  using Self = DungonCellController;
  type.Field("flyCanvas", &Self::flyCanvas)
      .Field("flyGold", &Self::flyGold)
      .Field("flyPoint", &Self::flyPoint)
      .Field("openBtn", &Self::openBtn)
      .Field("floorBg", &Self::floorBg)
      .Field("selectEffect", &Self::selectEffect)
      .Field("standEffect", &Self::standEffect)
      .Field("kindIcons", &Self::kindIcons)
      .Field("kindIcons_gray", &Self::kindIcons_gray)
      .Field("meltMat", &Self::meltMat)
      .Field("floor_cur", &Self::floor_cur)
      .Field("floor_next", &Self::floor_next)
      .Field("floor_after", &Self::floor_after)
      .Field("goFxStar", &Self::goFxStar)
      .Method("OnPressOpenBtn", &Self::OnPressOpenBtn);
}

std::optional<int> DungonCellController::IconSlot(int dungonType, int boxIndex) {
  switch (dungonType) {
    case DungonManager::Sniper:
      return 0;
    case DungonManager::Shotgun:
      return 1;
    case DungonManager::GunFactory:
      return 2;
    case DungonManager::Bullet:
      return 3;
    case DungonManager::BossSniper:
    // Both boss kinds share the slots after the four plain ones, picked by box: boxIndex 1 gives
    // slot 4, boxIndex 2 gives slot 5.
    case DungonManager::BossShootgun:
      return boxIndex + 3;
    case DungonManager::Born:
      return std::nullopt;
    default:
      return 0;
  }
}

void DungonCellController::OnCreate() {
  openBtn->onClick.Add(Bind(&DungonCellController::OnPressOpenBtn));
  mCellMove = GetComponent<tarsk::TweenMoveRectTransformOffset>();
  mStandMove = standEffect->GetComponent<tarsk::TweenMoveRectTransformOffset>();
  mSelectMove = selectEffect->GetComponent<tarsk::TweenMoveRectTransformOffset>();
  flyCanvas->SetActive(false);
  // The resting places are taken before any bobbing or sliding has moved the two widgets;
  // RefreshCell puts them back here.
  flagHome = standEffect->anchoredPosition();
  markerHome = selectEffect->anchoredPosition();
}

void DungonCellController::InitData(const DungonCell& cell) {
  if (mCellMove) {
    // Each cell draws its own delay, duration and height, so that neighbours do not bob in step.
    RandomSource& looks = DungonManager::Instance().looks;
    mCellMove->delay = looks.Range(0.0f, 0.5f);
    mCellMove->during = looks.Range(2.5f, 3.5f);
    mCellMove->offset = {0, looks.Range(10.0f, 15.0f)};
  }
  object()->SetAnchoredPosition({cell.pos.x, cell.pos.y});
  RefreshCell(&cell);
  Bob(mCellMove);
}

void DungonCellController::RefreshCell(const DungonCell* cell) {
  // A null cell leaves the view as it was. Otherwise the data is copied, so a later change in the
  // model shows only after another refresh.
  if (!cell) return;
  mCell = *cell;
  selectEffect->SetActive(false);
  if (mSelectMove) mSelectMove->Stop();
  standEffect->SetActive(false);
  if (mStandMove) mStandMove->Stop();
  // The flag may have slid away to the next cell, and the bobbing stops anywhere.
  standEffect->SetAnchoredPosition(flagHome);
  // Bob starts from the current position, so without these resets each refresh could push the
  // widgets further from home.
  selectEffect->SetAnchoredPosition(markerHome);
  HideKindIcon();
  const bool born = cell->dungonType == DungonManager::Born;
  switch (cell->state) {
    // The floor keeps the sprite of its former state; only the marks have gone.
    case State::Passed:
      break;
    case State::Stand:
      floorBg->SetSprite(floor_cur);
      standEffect->SetActive(true);
      Bob(mStandMove);
      break;
    case State::Select:
      selectEffect->SetActive(true);
      Bob(mSelectMove);
      floorBg->SetSprite(floor_next);
      if (!born) ShowKindIconByType(cell->dungonType, false);
      break;
    case State::CanSee:
      if (!born) ShowKindIconByType(cell->dungonType, true);
      floorBg->SetSprite(floor_after);
      break;
    case State::Other: {
      // Far cells hide what awaits there. A sniper or shotgun cell shows no icon at all, and
      // another kind shows a gray one only when its levelID is 0, so a boss with a level stays
      // hidden too.
      const bool hiddenBattle =
          cell->dungonType == DungonManager::Sniper || cell->dungonType == DungonManager::Shotgun;
      if (cell->levelID == 0 && !hiddenBattle) ShowKindIconByType(cell->dungonType, true);
      floorBg->SetSprite(floor_after);
      break;
    }
  }
}

void DungonCellController::HideKindIcon() {
  for (const Ref<Image>& icon : kindIcons) icon->object()->SetActive(false);
  for (const Ref<SceneObject>& star : goFxStar) star->SetActive(false);
}

void DungonCellController::ShowKindIconByType(int, bool isGray) {
  if (!mCell) return;
  // The kind comes from mCell, not from the first argument, so mCell must be set before the call.
  const auto slot = IconSlot(mCell->dungonType, mCell->boxIndex);
  if (!slot) return;
  if (mCell->IsBoss()) {
    // Boxes count from 1 and stars from 0: boxIndex 1 lights star 0 beside icon slot 4, and only
    // while the icon is in colour.
    const int star = mCell->boxIndex - 1;
    if (star >= 0 && star < std::ssize(goFxStar)) goFxStar[star]->SetActive(!isGray);
  }
  if (*slot < 0 || *slot >= std::ssize(kindIcons)) return;
  kindIcons[*slot]->object()->SetActive(true);
  if (*slot < std::ssize(kindIcons_gray)) kindIcons_gray[*slot]->object()->SetActive(isGray);
}

void DungonCellController::Resort(int index) { object()->SetSiblingIndex(index); }

void DungonCellController::OnPressOpenBtn() {
  // A broken cell has no data left, so it ignores taps here as well.
  if (!mCell || mCell->state != State::Select) return;
  PlaySound("UI_BUTTON");
  switch (mCell->dungonType) {
    case DungonManager::Sniper:
    case DungonManager::Shotgun:
    case DungonManager::BossSniper:
    case DungonManager::BossShootgun:
      return EnterLevel();
    case DungonManager::GunFactory:
      return EnterGunFactory();
    case DungonManager::Bullet:
      return OpenBulletBox();
    default:
      return;
  }
}

void DungonCellController::OpenBulletBox() {
  const auto panel = CreateObject<DungonBulletsPanel>("Prefabs/UI/DungonBulletsPanel");
  if (!panel) return;
  EventBus::Broadcast(kShowWeaponContent);
  panel->OnInitBySupply(mCell->infoID, mCell->rowNum);
}

void DungonCellController::EnterGunFactory() {
  if (const auto panel = CreateObject<DungonWeaponPanel>("Prefabs/UI/DungonWeaponPanel"))
    panel->OnInitData(mCell->infoID, mCell->rowNum);
}

void DungonCellController::EnterLevel() {
  // Checked before the panel is made: with no bullets the player gets a tip and stays on the map.
  if (DungonManager::IsEmptyBullet()) return AlertTips::ShowTips(kNoBulletTip);
  if (const auto panel = CreateObject<DungonLevelEnterPanel>("Prefabs/UI/DungonLeveLEnter"))
    panel->OnInit(mCell->levelID, mCell->infoID, mCell->rowNum, mCell->dungonType);
}

// From wherever the widget stands now.
void DungonCellController::Bob(const Ref<tarsk::TweenMoveRectTransformOffset>& tween) {
  if (!tween) return;
  tween->SetInitPos();
  tween->Play();
}

void DungonCellController::StopBobbing() {
  if (mCellMove) mCellMove->Stop();
  if (mStandMove) mStandMove->Stop();
  if (mSelectMove) mSelectMove->Stop();
}

void DungonCellController::HideCellInfo() {
  if (mStandMove) mStandMove->Stop();
  if (mSelectMove) mSelectMove->Stop();
  selectEffect->SetActive(false);
  standEffect->SetActive(false);
  HideKindIcon();
}

void DungonCellController::BrokenCell() {
  // Without its data the cell can no longer be opened or show a kind icon during the melt.
  mCell.reset();
  StopBobbing();
  HideCellInfo();
  if (floorBg->object()->childCount() > 0) floorBg->object()->Child(0)->SetActive(false);
  openBtn->SetInteractable(false);
  floorBg->material = meltMat;
  // The floor sinks and fades as it melts.
  Tween::ScaleY(floorBg->object(), 0.2f, kMeltSeconds).Ease(Easing::InQuad);
  Tween::Alpha(floorBg->object(), 0, kMeltSeconds);
  Tween::DelayedCall(object(), kMeltSeconds, Bind([this] { Destroy(object()); }));
}

void DungonCellController::StandFlagMove(Vec3 position, Action<> callback) {
  // The bobbing would otherwise fight the slide over the flag's position.
  if (mStandMove) mStandMove->Stop();
  standEffect->SetActive(true);
  Tween::Move(standEffect, position, kFlagSeconds)
      .Ease(Easing::InOutQuad)
      .OnComplete(Bind(&DungonCellController::OnFlagArrived, std::move(callback)));
}

void DungonCellController::OnFlagArrived(Action<> callback) {
  // Bob comes before the callback because the callback may refresh this very cell, which stops the
  // bobbing and sends the flag home. In the other order a hidden flag would start bobbing again.
  Bob(mStandMove);
  callback();
}

Vec3 DungonCellController::GetStandFlagPos() const { return standEffect->position(); }

Vec2 DungonCellController::GetCellPos() const { return object()->anchoredPosition(); }
