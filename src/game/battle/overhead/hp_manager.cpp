/*
 * Draws a target's life as flat meshes that hang on the target and are turned by one fixed point.
 * HpManager::Init builds the meshes, which has to happen before a rate is set, and stores the full
 * life that later hits are measured against. A hit moves the top bar at once and lets the middle
 * one slide after it, so the loss stays visible for a moment. OnDie hides the bar, and later hits
 * do not bring it back.
 */
#include "game/battle/overhead/hp_manager.h"

#include "game/creatures/animals/normal_behavior.h"
#include "game/targets/object/target_object.h"

namespace pellam::UI {

namespace {

constexpr float kTextureRows = 4;
constexpr float kResidualShare = 0.4f;
constexpr float kTrailAlpha = 150 / 255.0f;

// Whatever the new parent's scale is.
void ReparentKeepingSize(SceneObject& bar, const Ref<SceneObject>& parent) {
  // Both scales are read before SetParent, which keeps the local scale and so changes the size in
  // the world.
  const Vec3 size = bar.worldScale();
  const Vec3 outer = parent->worldScale();
  bar.SetParent(parent, Keep::Local);
  bar.SetLocalPosition({});
  // A size of 1 under a parent of scale 2 needs a local scale of 0.5. A parent that is flat on
  // some axis would mean dividing by zero, so the local scale then stays.
  if (outer.x * outer.y * outer.z != 0)
    bar.SetLocalScale({size.x / outer.x, size.y / outer.y, size.z / outer.z});
}

}  // namespace

REGISTER_COMPONENT(MeshItem);

void MeshItem::Describe(Type<MeshItem>& type) {
  type.Field("mat", &MeshItem::mat)
      .Field("vertexX", &MeshItem::vertexX)
      .Field("vertexY", &MeshItem::vertexY)
      .Field("timeTakenDuringLerp", &MeshItem::timeTakenDuringLerp);
}

void MeshItem::Init() { CreateBar({vertexX, vertexY}, 0); }

void MeshItem::CreateBar(Vec2 size, int barIndex) {
  // The divisor is a float, so the fraction survives: row 0 spans 0 to 0.25.
  const float bottom = barIndex / kTextureRows;
  const float top = (barIndex + 1) / kTextureRows;
  mh = std::make_shared<Mesh>();
  mh->positions = {
      {-size.x, -size.y, 0}, {-size.x, size.y, 0}, {size.x, size.y, 0}, {size.x, -size.y, 0}};
  mh->indices = {0, 1, 2, 0, 2, 3};
  mh->uvs = {{0, bottom}, {0, top}, {0.5f, top}, {0.5f, bottom}};
  mh->RecalculateNormals();
  renderer()->mesh = mh;
  renderer()->SetSharedMaterial(mat);
}

void MeshItem::SetBarRate(float ratio) {
  shownRate = ratio;
  // Corners 2 and 3 are the right edge in CreateBar's order. With a vertexX of 1, a ratio of 0.25
  // puts them at -0.5.
  mh->positions[2].x = mh->positions[3].x = math::LerpUnclamped(-vertexX, vertexX, ratio);
  mh->MarkDeformed();
}

void MeshItem::StartLerping(float ratio) {
  // Starting from the shown rate lets a hit in the middle of a slide carry on without a jump.
  fromValue = shownRate;
  toValue = ratio;
  _timeStartedLerping = Time::now();
  _isLerping = true;
}

void MeshItem::FixedUpdate() {
  if (!_isLerping) return;
  // The factor 2 ends the slide in half of timeTakenDuringLerp: after 0.5 seconds when that is 1.
  const float share = (Time::now() - _timeStartedLerping) * 2 / timeTakenDuringLerp;
  SetBarRate(math::Lerp(fromValue, toValue, share));
  _isLerping = share < 1;
}

REGISTER_COMPONENT(HpManager);

void HpManager::Describe(Type<HpManager>& type) {
  type.Field("hpTop", &HpManager::hpTop)
      .Field("hpMiddle", &HpManager::hpMiddle)
      .Field("hpbottom", &HpManager::hpbottom)
      .Field("fullBloodColor", &HpManager::fullBloodColor)
      .Field("residualBloodColor", &HpManager::residualBloodColor);
}

void HpManager::Init(const Ref<TargetObject>& targetObject, Vec3 viewPoint) {
  // At least 1, since OnAttacked divides by it.
  originalLife = std::max(1, targetObject->Life());
  lookPoint = viewPoint;
  for (const Ref<MeshItem>& bar : {hpTop, hpMiddle, hpbottom}) bar->Init();
  SetHpColor(1);
  object()->SetActive(targetObject->isBoss());
  const Ref<NormalBehavior> behavior = targetObject->normalBehavior;
  ReparentKeepingSize(*object(),
                      behavior && behavior->hpRoot ? behavior->hpRoot : targetObject->m_objShape);
}

void HpManager::OnAttacked(int life) {
  if (!std::exchange(isAttacked, true) && !isDie) object()->SetActive(true);
  if (life < 1) return object()->SetActive(false);
  if (isDie) return;
  const float ratio = static_cast<float>(life) / originalLife;
  hpTop->SetBarRate(ratio);
  hpMiddle->StartLerping(ratio);
  SetHpColor(ratio);
}

void HpManager::OnDie() {
  isDie = true;
  object()->SetActive(false);
}

void HpManager::SetHpColor(float curRatio) {
  const Color color = curRatio > kResidualShare ? fullBloodColor : residualBloodColor;
  hpTop->renderer()->color = color;
  hpMiddle->renderer()->color = color.WithAlpha(kTrailAlpha);
}

void HpManager::SwitchAttackHp(const Ref<SceneObject>& parent) {
  ReparentKeepingSize(*object(), parent);
}

// The bars show their fronts backwards.
void HpManager::LateUpdate() { object()->SetForward(object()->position() - lookPoint); }

}  // namespace pellam::UI
