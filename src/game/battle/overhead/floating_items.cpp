/*
 * Shows a word over a point of the world, lets it drift up and then tells its owner that it is
 * over. Float switches the object on and starts Follow, which ends by calling `done`. A ComboItem
 * then hides itself, while a TextItem goes back to ObjectPool, whose GetObj hands it out again
 * before it creates another.
 */
#include "game/battle/overhead/floating_items.h"

#include "game/app/app.h"
#include "game/battle/widgets/hud_motion.h"

namespace {

constexpr float kDriftSeconds = 0.4f;
// In pixels a frame, which it reaches at the end.
constexpr float kFastestDrift = 8;

}  // namespace

REGISTER_COMPONENT(ComboItem);

void FloatingItem::Describe(Type<FloatingItem>& type) { type.Field("ani", &FloatingItem::ani); }

void FloatingItem::Float(std::string clip, Vec3 point, Action<> done) {
  object()->SetActive(true);
  StartTask(Follow(std::move(clip), point, std::move(done)));
}

Task FloatingItem::Follow(std::string clip, Vec3 point, Action<> done) {
  ani->Restart(clip);
  co_await HoldOverWorld(object(), point, ani->Length(clip));
  for (float elapsed = 0; elapsed < kDriftSeconds; elapsed += Time::delta()) {
    // The height is read before PlaceOverWorld puts the object back over its point, so the drift
    // so far is kept while x still follows the point. The step grows with time: 4 pixels at 0.2
    // seconds.
    const float height = object()->localPosition().y + kFastestDrift * elapsed / kDriftSeconds;
    PlaceOverWorld(object(), point);
    object()->SetLocalPosition({object()->localPosition().x, height, 0});
    co_await NextFrame();
  }
  done();
}

void ComboItem::PalyFloatAni(Vec3 mHitPos) {
  Float("ComboTipsAni", mHitPos + Vec3(0, 1, 0), Bind([this] { object()->SetActive(false); }));
}

REGISTER_COMPONENT(TextItem);

void TextItem::Describe(Type<TextItem>& type) {
  type.Extends<FloatingItem>()
      .Field("currencyImg", &TextItem::currencyImg)
      .Field("currencyVaule", &TextItem::currencyVaule)
      .Field("dollar", &TextItem::dollar)
      .Field("diamond", &TextItem::diamond);
}

void TextItem::SetItemInfo(const Currency& currency) {
  const auto kind = static_cast<Global::CurrencyType>(currency.type);
  if (kind == Global::CurrencyType::Dollar) currencyImg->SetSprite(dollar);
  if (kind == Global::CurrencyType::Diamond) currencyImg->SetSprite(diamond);
  currencyVaule->SetNumber(currency.value);
}

void TextItem::PalyFloatAni(int currencyType, Vec3 hitPos) {
  // The type is the pool's key, so it has to be the one that GetObj is asked for.
  Float("FloatTextAni", hitPos,
        Bind([this, currencyType] { ObjectPool::GetInstance().RecycleObj(currencyType, this); }));
}

Ref<SceneObject> ObjectPool::GetObj(int type, const std::string& objName) {
  std::vector<Ref<TextItem>>& idle = pool[type];
  // Items that are gone leave null entries, and front() below must be a live one.
  std::erase(idle, nullptr);
  if (idle.empty()) {
    // A new copy is not listed in the pool; it enters on its first RecycleObj.
    const Ref<SceneObject> made = CreateObject("UnPack/" + objName);
    if (made) made->SetName(objName);
    return made;
  }
  const Ref<SceneObject> reused = idle.front()->object();
  idle.erase(idle.begin());
  reused->SetActive(true);
  return reused;
}

void ObjectPool::RecycleObj(int type, const Ref<TextItem>& item) {
  item->object()->SetActive(false);
  pool[type].push_back(item);
}
