/*
 * Creates what floats over targets: life bars, damage numbers and the mark of a coming blast. The
 * two bar makers are static and need no manager, while the numbers need the template that Start
 * loads. Numbers and marks share one parent, which holder() creates on first use. CreatFloatText
 * finds the place, takes a text from the pool, scales it by the hunter's distance and fills it in.
 */
#include "game/battle/overhead/lifebar_manager.h"

#include "game/app/app.h"
#include "game/app/kit/object_pools.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/battle/overhead/float_damage_text.h"
#include "game/battle/overhead/hp_manager.h"
#include "game/battle/port/referee.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/modes/rooms/room_hud.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/time_bomb.h"

namespace {

constexpr float kNearScale = 0.3f;
constexpr float kLeastMiddleScale = 0.4f;
constexpr float kMostMiddleScale = 0.8f;
constexpr float kFarScale = 1.2f;
constexpr int kHeadShotScore = 1;

}  // namespace

REGISTER_COMPONENT(LifebarManager);

void LifebarManager::Describe(Type<LifebarManager>& type) {
  type.Field("minlimitDistance", &LifebarManager::minlimitDistance)
      .Field("maxlimitDistance", &LifebarManager::maxlimitDistance);
}

void LifebarManager::Start() {
  // The template arrives later, and until then CreatFloatText returns without showing a number.
  Orv::Loader::ResLoaderMgr::Instance().LoadAsync(
      "UnPack/Dungeon/DamageText",
      BindWeak([this](Ref<SceneObject> loaded) { textPrefab = loaded; }));
}

Ref<pellam::UI::HpManager> LifebarManager::CreatLifebar(const Ref<TargetObject>& targetObj,
                                                        Vec3 lookPoint) {
  const auto bar = CreateObject<pellam::UI::HpManager>("UnPack/HpSlider");
  if (bar) bar->Init(targetObj, lookPoint);
  return bar;
}

Ref<PracticeHeamalStrans> LifebarManager::CreatEnemyLifebar(const Ref<TargetObject>& target) {
  const auto bar = CreateObject<PracticeHeamalStrans>("UnPack/PracticeHpSlider");
  if (bar) bar->Init(target);
  return bar;
}

Ref<SceneObject> LifebarManager::holder() {
  if (!mTrans) mTrans = SceneObject::Create("DamageTextTrans");
  return mTrans;
}

float LifebarManager::ScaleAt(float distance) const {
  if (distance >= maxlimitDistance) return kFarScale;
  if (distance < minlimitDistance) return kNearScale;
  // With limits of 30 and 70, a distance of 35 gives 0.5, and 60 gives 0.857, which is cut to 0.8.
  // The ends are steps of their own: 0.3 below 30, and 1.2 from 70 on.
  return math::Clamp(distance / maxlimitDistance, kLeastMiddleScale, kMostMiddleScale);
}

void LifebarManager::CreatFloatText(const ShootResult& sr, const ShootData& data,
                                    const Ref<TargetObject>& targetObj) {
  if (!textPrefab) return;
  const Ref<EnemyController> monster = targetObj->monster.EnemyCtrl();
  // A monster is placed by its controller's object, any other target by its own world position.
  // The same place serves for the text and for the distance.
  const Vec3 place = monster ? monster->object()->position() : targetObj->getWorldPos();
  const Vec3 player = targetObj->mediator()->hunter()->GetPlayerTargetPos();

  const Ref<SceneObject> text = pellam::ObjectPools::GetObject(textPrefab, place, {}, holder());
  // The text comes from a pool, so its scale is set on each use and does not depend on an earlier
  // one.
  text->SetLocalScale(ScaleAt(Distance(player, place)));
  text->GetComponent<FloatDamageText>()->Init({.damage = data.hitDamage,
                                               .isDodge = data.isDodge,
                                               .isHeadShot = sr.hitScore == kHeadShotScore,
                                               .isCrit = data.isCrit},
                                              monster ? monster->hpBarPos : nullptr);
}

Ref<BlastingPromptCtrl> LifebarManager::CreatBlastTip(const Ref<TargetObject>& target) {
  const auto prompt = CreateObject<BlastingPromptCtrl>("UnPack/BlastingPrompt", holder());
  if (!prompt) return nullptr;
  // The root is hidden before OnInit, so whatever OnInit does to it has the last word.
  prompt->goRoot->SetActive(false);
  prompt->OnInit(target);
  return prompt;
}
