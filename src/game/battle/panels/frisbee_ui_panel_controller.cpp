/*
 * Points at targets beyond the left and right edges of the screen and shows a number for each hit.
 * A message rebuilds the list of arrows from the current targets, and Update then places or hides
 * each arrow every frame, with a separate danger arrow for a target that is attacking. Hit markers
 * live on their own: CreatGoldUI takes one from the pool and a delayed call gives it back. OnExit
 * returns the listed arrows and the markers still on show.
 */
#include "game/battle/panels/frisbee_ui_panel_controller.h"

#include "engine/anim/animation.h"
#include "engine/ui/text.h"
#include "game/app/app.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/kit/object_pool.h"
#include "game/battle/state/battle_data_source.h"
#include "game/creatures/animals/normal_animator_controller.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

using Tarsk::GlobalConstans::UIMessageContent;
using Tarsk::GlobalConstans::UITag;

namespace {

constexpr Color normalHitColor = Color::Bytes(242, 242, 242);
constexpr Color homeHitColor = Color::Bytes(255, 28, 28);
constexpr Color poisonHitColor = Color::Bytes(77, 219, 255);
constexpr float s_frisbeeXOffset = 15;
// In screen heights from the middle.
constexpr float s_heightMax = 0.15f;
constexpr float s_heightMin = -0.25f;

float CalibrationHeight(float screenVecY) {
  // Keeps arrows out of the upper and lower parts of the screen: 0.4 becomes 0.15, and -0.4
  // becomes -0.25.
  return math::Clamp(screenVecY, s_heightMin, s_heightMax);
}

Color ColorOf(BattleDataSource::HitType type) {
  if (type == BattleDataSource::HitType::Home) return homeHitColor;
  return type == BattleDataSource::HitType::Poison ? poisonHitColor : normalHitColor;
}

bool IsAttacking(const TargetObject& target) {
  // This is one shared reference and may name an animal of another target or one that has stopped
  // attacking. Hence the tests that it is active, sits under this target's shape and is still in
  // its attack.
  const Ref<NormalAnimatorController> attacker = NormalAnimatorController::attackingTarget;
  return attacker && attacker->object()->activeInHierarchy() &&
         attacker->object()->IsUnder(target.m_objShape) &&
         attacker->behaviorType() == NormalAnimatorController::BehaviorType::Attack;
}

void GiveBack(const Ref<SceneObject>& pooled) { Tarsk::ObjectPool::Instance()->Push(pooled); }

}  // namespace

void FrisbeeUIPanelController::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  Listen(UIMessageContent::InitFrisbeeData, &FrisbeeUIPanelController::SetFrisbeelArray);
  Listen(UIMessageContent::AddHitUI, &FrisbeeUIPanelController::CreatGoldUI);
}

Ref<SceneObject> FrisbeeUIPanelController::Take(UITag tag) const {
  const Ref<SceneObject> taken = Tarsk::ObjectPool::Instance()->Pop(
      Tarsk::ObjectPool::PoolType::UI_Game, EnumName(tag), uiPathDic(tag));
  Tarsk::GrammarSugar::SetParentAndRest(taken, p_root);
  return taken;
}

void FrisbeeUIPanelController::SetFrisbeelArray() {
  // The message can come again in mid-battle, as when a boss is called. The old arrows go back
  // first, or each target would collect another one.
  Clear();
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.OnWaveInit(battle.targetManager->FoundAnimalTargetNoBird(0));
  for (const Ref<TargetObject>& target : battle.frisbeeObjList) {
    const Ref<SceneObject> arrow =
        Take(target->isBoss() ? UITag::EnterArrow_Boss : UITag::EnterArrow);
    arrow->SetActive(false);
    s_frisbeelArrowArray.push_back({target, arrow});
  }
}

void FrisbeeUIPanelController::Update() {
  bool inDanger = false;
  for (const auto& [target, arrow] : s_frisbeelArrowArray) {
    // The entry of a dead or hidden target stays in the list with its arrow off until the next
    // rebuild.
    if (!target || target->IsDead || !target->m_objShape ||
        !target->m_objShape->activeInHierarchy()) {
      arrow->SetActive(false);
    } else if (IsAttacking(*target)) {
      inDanger = true;
      arrow->SetActive(false);
      // Taken from the pool at the first attack and used again for later ones. It replaces the
      // target's own arrow, as both would stand in the same place.
      if (!s_dangerObject) s_dangerObject = Take(UITag::DangerArrow);
      BeforeComingIntoView(s_dangerObject, *target);
    } else {
      BeforeComingIntoView(arrow, *target);
    }
  }
  // Only after the whole list has been checked is it certain that no target is attacking.
  if (s_dangerObject && !inDanger) s_dangerObject->SetActive(false);
}

void FrisbeeUIPanelController::BeforeComingIntoView(const Ref<SceneObject>& arrow,
                                                    const TargetObject& target) {
  const Ref<SceneObject>& anchor =
      target.m_transArrowRoot ? target.m_transArrowRoot : target.m_objShape;
  const std::optional<Vec2> place =
      EdgePlace(anchor->position(), *BattleDataSource::Instance().mainCamera);
  arrow->SetActive(place.has_value());
  if (!place) return;
  arrow->SetLocalPosition(Vec3(*place, 0));
  // The arrow is drawn pointing left.
  arrow->SetLocalScale({-math::Sign(place->x), 1, 1});
}

std::optional<Vec2> FrisbeeUIPanelController::EdgePlace(Vec3 point, const Camera& camera) {
  const Vec3 seen = camera.WorldToViewport(PositionCalibration(point, camera));
  // Only the horizontal position counts: a target above or below the view but between its sides
  // gets no arrow.
  if (seen.x > 0 && seen.x < 1) return std::nullopt;
  const float edge = Screen::kWidth / 2.0f - s_frisbeeXOffset;
  // Viewport heights run from 0 to 1, so taking off 0.5 measures from the middle. A height of 0.6
  // gives 0.1 of the screen height above the centre.
  return Vec2(seen.x <= 0 ? -edge : edge, Screen::kHeight * CalibrationHeight(seen.y - 0.5f));
}

Vec3 FrisbeeUIPanelController::PositionCalibration(Vec3 point, const Camera& useCamera) {
  const Vec3 forward = useCamera.object()->forward();
  const float depth = Dot(point - useCamera.object()->position(), forward);
  // A point behind the camera would be projected mirrored, with its arrow on the wrong side. Such
  // a point is moved forward to the near plane and keeps its sideways offset: with the plane at
  // 0.3 and a depth of -2 it moves by 2.3. Points beyond the plane stay put.
  return point + forward * std::max(0.0f, useCamera.nearPlane - depth);
}

void FrisbeeUIPanelController::CreatGoldUI() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  const Ref<SceneObject> marker = Take(UITag::HitUIItem);
  const Ref<Text> value = marker->ComponentAt<Text>("Point/Content");
  value->SetNumber(battle.hitUIValue);
  value->SetColor(ColorOf(battle.hitType));
  marker->At("Point/Image")->SetActive(battle.hitType == BattleDataSource::HitType::Home);
  marker->SetPosition(Vec3(battle.hitUIPosition.xy(), 0));

  const float seconds = BattleDataSource::AnimationPlay(marker->GetComponent<Animation>());
  // Drops the entries whose markers have already gone back, so the list does not grow with every
  // hit.
  std::erase_if(s_coroutineList, [](const CreatUIData& shown) { return shown.recycling.done(); });
  s_coroutineList.push_back(
      {marker, pellam::Game::DelayedCall(BindWeak([marker] { GiveBack(marker); }), seconds)});
}

void FrisbeeUIPanelController::Clear() {
  for (const ArrowData& arrow : std::exchange(s_frisbeelArrowArray, {})) GiveBack(arrow.root);
}

void FrisbeeUIPanelController::OnExit() {
  Clear();
  for (const CreatUIData& shown : std::exchange(s_coroutineList, {})) {
    // A finished call has already returned its marker, and a second push would put the same object
    // into the pool twice. For the others, the call is stopped before the marker is returned, for
    // the same reason.
    if (shown.recycling.done()) continue;
    shown.recycling.Stop();
    GiveBack(shown.target);
  }
}
