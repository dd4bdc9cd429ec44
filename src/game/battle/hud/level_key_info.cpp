/*
 * Shows the keys already held, then runs a coroutine that creates a key, holds it over the hit
 * point, flies it to a slot and lights that slot. The slot is chosen before the first wait, so a
 * later change in the key count does not redirect the flight.
 */
#include "game/battle/hud/level_key_info.h"

#include "game/app/app.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/profile/player.h"

namespace {

constexpr int kKeysInSet = 3;
constexpr float kSecondsBeforeDrop = 2;
constexpr float kHoverSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kRestSeconds = 1;

}  // namespace

REGISTER_COMPONENT(LevelKeyInfo);

void LevelKeyInfo::Describe(Type<LevelKeyInfo>& type) {
  type.Field("mList", &LevelKeyInfo::mList).Field("mAni", &LevelKeyInfo::mAni);
}

void LevelKeyInfo::OnFallKey(Vec3 hitPos) {
  const int held = Profile().Keys();
  const int slots = static_cast<int>(mList.size());
  if (held < kKeysInSet && held <= slots) {
    for (int i = 0; i < held; ++i) mList[i]->SetActive(true);
  }
  mAni->Play("KeyPointAni");
  // With 3 slots, 1 held key picks index 1, the first slot not lit above; 3 or more held keys pick
  // the last slot.
  StartTask(OnDropKey(hitPos, mList.at(math::Clamp(held, 0, slots - 1))));
}

Task LevelKeyInfo::OnDropKey(Vec3 hitPos, Ref<SceneObject> slot) {
  co_await Seconds(kSecondsBeforeDrop);
  const Ref<Animation> key = CreateObject<Animation>("UnPack/Key", object()->root());
  if (!key) co_return;
  PlaySound("SE_OPEN_BOX");
  key->Play("KeyBeginAni");
  co_await HoldOverWorld(key->object(), hitPos, key->Length("KeyBeginAni") + kHoverSeconds);

  PlaySound("UI_STAGE_INFO");
  co_await FlyOnto(key->object(), slot, kFlightSeconds);

  PlaySound("SE_GETCURRENCY");
  key->Play("KeyFinishAni");
  co_await Seconds(key->Length("KeyFinishAni") + kRestSeconds);
  // The slot is lit before the flown key is destroyed, so its place does not go blank in between.
  slot->SetActive(true);
  Destroy(key->object());
  mAni->Play("KeyPointDisappearAni");
}
