// The map screen's two moving parts: the map that the player drags, and the strip of guns.
#include "engine/assets/resources.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_controller.h"
#include "game/modes/dungeon/dungon_own_weapon_item_ctrl.h"

namespace {

constexpr char kGunItemPath[] = "Prefabs/UI/DungonOwnWeaponItem";
// How far past its end the map can be pulled, and how far the clouds stretch meanwhile.
constexpr float kOverPull = 150;
// Added to the resting height, not a total.
constexpr float kCloudStretch = 60;
// A step for each call of UpdateDrag, not scaled by frame time: a full stretch of 60 is gone after
// six calls.
constexpr float kCloudShrinkPerFrame = 10;
// Also a fixed step for each call. A full pull of 150 brings the target back to the limit in eight
// calls.
constexpr float kSpringPerFrame = 20;
constexpr float kSpringRate = 3;
// Easing covers a fraction of the remaining distance each time and would creep on without
// arriving, so closer than this it snaps to the target.
constexpr float kCloseEnough = 0.1f;
constexpr int kGunsInView = 4;

}  // namespace

// Looks for the first boss that is neither passed nor stood on, then for the view of the boss
// whose box number is one lower. If the boss ahead has box 3, the view of the boss with box 2 is
// returned. The cells were inserted in rising index order, so the first match is the nearest one
// along the map.
Ref<DungonCellController> DungonController::GetBossOtherBoxIndex() const {
  const DungonManager& dungeon = DungonManager::Instance();
  int next = 0;
  for (const auto& [index, cell] : dungeon.GetDungonDict()) {
    const bool ahead = cell.state == DungonCell::State::Select ||
                       cell.state == DungonCell::State::CanSee ||
                       cell.state == DungonCell::State::Other;
    if (cell.IsBoss() && ahead) {
      next = cell.boxIndex;
      break;
    }
  }
  // Zero means that no boss lies ahead, and one means that none comes before it. Both give an
  // empty ref, and StartPosition falls back to the first cell.
  if (next < 2) return {};
  for (const Ref<DungonCellController>& view : cellList) {
    const auto& cell = view ? view->GetCell() : std::nullopt;
    if (cell && cell->IsBoss() && cell->boxIndex == next - 1) return view;
  }
  return {};
}

// Works out the map's y from the boss to start at. With the first cell at 50, the boss at 850 and
// limitOffset at 100, it gives -(850 + 100 - 50) = -900. It reads cellList.front() unchecked, so a
// caller must first make sure that the view exists.
float DungonController::StartPosition() const {
  const float first = cellList.front()->GetCellPos().y;
  const Ref<DungonCellController> boss = GetBossOtherBoxIndex();
  const float b = boss ? boss->GetCellPos().y + limitOffset - first : limitOffset;
  return -b;
}

// Places the map at once, without easing. targetPos is set to the same point, or the next
// UpdateDrag that moves the map would pull it to an old target.
void DungonController::CaculateStandIndexPos() {
  if (cellList.empty() || !cellList.front()) return;
  targetPos = {0, StartPosition()};
  limitMaxHeight = LimitMapRange();
  cellParent->SetAnchoredPosition(targetPos);
  mIsDragBg = false;
}

// Gives the lowest y at which the map may rest. With a background of 2136 the bottom is -1000, so
// a start of -900 stays -900 and a start of -1200 becomes -1000. A background shorter than the
// screen would give a positive bottom. The min with zero keeps the lower bound from passing the
// upper one, and the limit is then 0.
float DungonController::LimitMapRange() const {
  if (cellList.empty() || !cellList.front()) return 0;
  const float bottom = TargetScreenHeight - static_cast<float>(DungonManager::Instance().bgHeight);
  return math::Clamp(StartPosition(), std::min(bottom, 0.0f), 0.0f);
}

void DungonController::OnBeginDrag(const PointerEvent& event) {
  if (boxCanvas->activeSelf()) return;
  isEndDrag = false;
  OnClickCloseWeapon();
  // Worked out again for each drag, because the start position moves when a boss is beaten.
  limitMaxHeight = LimitMapRange();
  // With the map at -300 and the pointer at 500 this is -800, so a pointer moved to 450 asks for
  // -350.
  offset = cellParent->anchoredPosition() - event.position;
  lastTouchY = event.position.y;
}

void DungonController::OnDrag(const PointerEvent& event) {
  if (boxCanvas->activeSelf()) return;
  float y = event.position.y + offset.y;
  // Zero is the upper end of the map, and there is no over-pull on that side.
  y = std::min(y, 0.0f);
  if (y <= limitMaxHeight) {
    y = std::max(y, limitMaxHeight - kOverPull);
    // Distance since the last event, not since the drag began, because lastTouchY is updated each
    // time. Moving back up gives a negative value and leaves the clouds as they are.
    const float down = lastTouchY - event.position.y;
    if (down > 0) {
      const Vec2 size = cloudTrans->size();
      cloudTrans->SetSize({size.x, std::min(size.y + down, cloudTransheight + kCloudStretch)});
    }
  }
  lastTouchY = event.position.y;
  targetPos = {0, y};
  mIsDragBg = true;
}

void DungonController::OnEndDrag(const PointerEvent& event) {
  isEndDrag = true;
  offset = {};
}

// Moves the map one step. With the finger up it first shrinks the clouds and, if the target lies
// beyond the limit, brings both target and map back towards it. The common easing to targetPos
// then follows, whether or not a finger is down.
void DungonController::UpdateDrag() {
  if (isEndDrag) {
    const Vec2 size = cloudTrans->size();
    if (size.y > cloudTransheight)
      cloudTrans->SetSize({size.x, std::max(cloudTransheight, size.y - kCloudShrinkPerFrame)});
    if (targetPos.y < limitMaxHeight) {
      targetPos.y = std::min(targetPos.y + kSpringPerFrame, limitMaxHeight);
      const Vec2 at = cellParent->anchoredPosition();
      cellParent->SetAnchoredPosition(
          {0, math::Lerp(at.y, limitMaxHeight, kSpringRate * Time::delta())});
      // Keeps the easing below running until the map has settled, even if it had already reached
      // its over-pulled target.
      mIsDragBg = true;
    }
  }
  if (!mIsDragBg) return;
  // Read again, because the spring above may just have moved the map.
  const Vec2 at = cellParent->anchoredPosition();
  const float y = math::Lerp(at.y, targetPos.y, dragSpeed * Time::delta());
  if (std::abs(y - targetPos.y) < kCloseEnough) {
    cellParent->SetAnchoredPosition(targetPos);
    mIsDragBg = false;
  } else {
    cellParent->SetAnchoredPosition({0, y});
  }
}

// Appends an item for each gun in the profile and removes none, so ClearAllGun has to run before
// the strip is filled again.
void DungonController::ShowOwnGun() {
  if (!ownGunPrefab) ownGunPrefab = Resources::Template(kGunItemPath);
  if (!ownGunPrefab) return;
  for (const auto& [weaponID, used] : Profile().GetDungonBullets()) {
    const auto item = Instantiate(ownGunPrefab, gunParent)->GetComponent<DungonOwnWeaponItemCtrl>();
    item->object()->SetName(std::to_string(weaponID));
    item->InitData(weaponID);
    ownGuns.push_back(item);
  }
}

void DungonController::ClearAllGun() {
  for (const Ref<SceneObject>& item : gunParent->children()) DestroyNow(item);
  ownGuns.clear();
  // Undoes the horizontal scroll, so that a refilled strip starts at its first gun.
  gunParent->SetAnchoredPosition({0, gunParent->anchoredPosition().y});
}

// Puts a new gun at the front, both among the siblings and in ownGuns, so the two orders stay
// equal. It does nothing while ownGunPrefab is not loaded, which ShowOwnGun takes care of.
void DungonController::AddOwnGun(int weaponID) {
  if (!ownGunPrefab || !Tables().GetWeaponByid(weaponID)) return;
  const auto item = Instantiate(ownGunPrefab, gunParent)->GetComponent<DungonOwnWeaponItemCtrl>();
  item->object()->SetName(std::to_string(weaponID));
  item->InitData(weaponID);
  item->object()->MoveToFirstSibling();
  ownGuns.insert(ownGuns.begin(), item);
}

void DungonController::ResetOwnGunBullets() {
  // Asks about the whole hierarchy, since the strip is also out of sight when one of its parents
  // is hidden.
  const bool shown = gunContent->activeInHierarchy();
  for (const Ref<DungonOwnWeaponItemCtrl>& item : ownGuns) {
    if (!item) continue;
    // A hidden strip shows the new count when it opens.
    shown ? item->ResetBullets() : item->InitData(item->weaponID());
  }
}

void DungonController::ShowWeaponContent() {
  gunContent->SetActive(true);
  btnWeaponClose->object()->SetActive(true);
}

void DungonController::OnClickBtnGun() {
  PlaySound("UI_BUTTON");
  const bool show = !gunContent->activeSelf();
  gunContent->SetActive(show);
  btnWeaponClose->object()->SetActive(show);
}

void DungonController::OnClickCloseWeapon() {
  gunContent->SetActive(false);
  btnWeaponClose->object()->SetActive(false);
}

void DungonController::OnClickLeftBtn() {
  // A target taken from a position in mid-scroll would leave the strip between two guns.
  if (mIsScroll) return;
  const float target = gunParent->anchoredPosition().x - gunWidth;
  // With six guns the end is (4 - 6) * 140 = -280, so two presses are accepted from 0 and a third,
  // to -420, is refused. With four guns or fewer the end is zero or more and the strip stays put.
  // The signed size matters, as an unsigned difference would wrap round.
  const float end = static_cast<float>(kGunsInView - std::ssize(ownGuns)) * gunWidth;
  if (target < end) return;
  ScrollStrip(target);
}

void DungonController::OnClickRightBtn() {
  if (mIsScroll) return;
  ScrollStrip(std::min(gunParent->anchoredPosition().x + gunWidth, 0.0f));
}

void DungonController::ScrollStrip(float target) {
  mScrollTargetPosX = target;
  mIsScroll = true;
}

void DungonController::UpdateStrip() {
  if (!mIsScroll) return;
  const Vec2 at = gunParent->anchoredPosition();
  const float x = math::Lerp(at.x, mScrollTargetPosX, scrollSpeed * Time::delta());
  if (std::abs(x - mScrollTargetPosX) < kCloseEnough) {
    // Lands on the exact target, so small errors don't add up over many presses.
    gunParent->SetAnchoredPosition({mScrollTargetPosX, at.y});
    mIsScroll = false;
  } else {
    gunParent->SetAnchoredPosition({x, at.y});
  }
}
