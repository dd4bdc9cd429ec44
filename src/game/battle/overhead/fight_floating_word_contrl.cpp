/*
 * Spawns the words and icons that a hit leaves behind. Currency words come from a shared pool,
 * combo words from a list kept here whose inactive entries are reused, and the energon and logo
 * icons are fresh copies that hold over a world point for one clip before the crown takes them.
 * Both icon paths do nothing while there is no score view or crown info.
 */
#include "game/battle/overhead/fight_floating_word_contrl.h"

#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/hud/crown_access_info.h"
#include "game/battle/hud/score_info.h"
#include "game/battle/overhead/floating_items.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/tables/data_manager.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/object/target_object.h"

namespace {

// How far the logo is shifted for the largest turn in each direction, at the near distance.
struct Shift {
  float degrees;
  float units;
};
constexpr Shift kSideways{15, 9};
constexpr Shift kDown{15, 5};
constexpr Shift kUp{22, 13};
constexpr float kNearDistance = 30;

}  // namespace

REGISTER_COMPONENT(FightFloatingWordContrl);

void FightFloatingWordContrl::Describe(Type<FightFloatingWordContrl>& type) {
  type.Field("combo", &FightFloatingWordContrl::combo)
      .Field("energon", &FightFloatingWordContrl::energon)
      .Field("targetLogo", &FightFloatingWordContrl::targetLogo)
      .Field("view", &FightFloatingWordContrl::view);
}

void FightFloatingWordContrl::FloatingWords(const Currency& currency,
                                            const Ref<TargetObject>& target) {
  const Ref<SceneObject> word = ObjectPool::GetInstance().GetObj(currency.type, "TextItem");
  if (!word) return;
  word->SetParent(object(), Keep::Local);
  const Ref<TextItem> item = word->GetComponent<TextItem>();
  item->SetItemInfo(currency);
  item->PalyFloatAni(currency.type, target->m_transArrowRoot ? target->m_transArrowRoot->position()
                                                             : target->getWorldPos());
}

void FightFloatingWordContrl::FloatingWordsWithCombo(Vec3 hitPos) {
  for (const Ref<ComboItem>& item : comboItemList) {
    // An inactive object marks a free entry, so the list grows only when all its items are still
    // showing.
    if (!item->object()->activeSelf()) return item->PalyFloatAni(hitPos);
  }
  comboItemList.emplace_back(Instantiate(combo, object())->GetComponent<ComboItem>())
      ->PalyFloatAni(hitPos);
}

Ref<CrownAccessInfo> FightFloatingWordContrl::crown() const {
  return view->scoreView ? view->scoreView->crownAccessInfo : nullptr;
}

void FightFloatingWordContrl::FloatingEnergon(Vec3 hitPos) {
  const PlayerInfo& player = *view->mMediator->CurPlayer;
  const int crownPower = Tables().GetLevelByID(player.choosenFieldID)->crownPower;
  // With a crownPower of 5, a combo of 6 flies nothing, and a combo of 3 flies only while
  // energyCount is below 3.
  if (!crown() || crownPower < player.combo || crown()->energyCount >= player.combo) return;
  StartTask(PlayFlyAnim(energon, hitPos + Vec3(0, 1, 0),
                        crown()->BindWeak(&CrownAccessInfo::PlayFlyAnimation)));
}

void FightFloatingWordContrl::FloatingTargetLogo(Vec3 hitPos) {
  if (!crown()) return;
  const Ref<SceneObject> shooter = view->shooter->object();
  StartTask(PlayFlyAnim(targetLogo, LogoPoint(hitPos, shooter->position(), shooter->localEuler()),
                        crown()->BindWeak(&CrownAccessInfo::PlayFlyTargetLogoAni)));
}

Vec3 FightFloatingWordContrl::LogoPoint(Vec3 hitPos, Vec3 shooterPos, Vec3 localEuler) {
  // The signed turn is needed here: an angle of 350 degrees must count as -10, a slight look up,
  // and not as a huge turn down.
  const float pitch = math::DeltaAngle(0, localEuler.x);
  const float yaw = math::DeltaAngle(0, localEuler.y);
  // Positive pitch means looking down. A pitch of 15 moves the logo 5 units down, while one of -22
  // moves it 13 units up.
  const Shift vertical = pitch > 0 ? kDown : kUp;
  const Vec3 shift(yaw / kSideways.degrees * kSideways.units,
                   -pitch / vertical.degrees * vertical.units, 0);
  // The factor never drops below 1. A yaw of 15 degrees shifts by 9 units at a distance of 20, and
  // by 18 at a distance of 60.
  return hitPos + shift * std::max(Distance(shooterPos, hitPos) / kNearDistance, 1.0f);
}

Task FightFloatingWordContrl::PlayFlyAnim(Ref<SceneObject> prefab, Vec3 point,
                                          Action<Ref<SceneObject>> shown) {
  const Ref<SceneObject> icon = Instantiate(prefab, object());
  const Ref<Animation> animation = icon->GetComponent<Animation>();
  animation->Restart("EnergonAni");
  co_await HoldOverWorld(icon, point, animation->Length("EnergonAni"));
  // The icon is not destroyed here; what becomes of it is up to the callback.
  shown(icon);
}
