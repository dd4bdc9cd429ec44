/*
 * Runs one bullet icon from the pool and back. PlayAnimation returns it when the clip has ended
 * and Exit returns it at once, both through Reset, after which the icon is spent.
 */
#include "game/battle/panels/bullet_item_class.h"

#include "game/app/app.h"
#include "game/app/kit/object_pool.h"
#include "game/app/util/kiln_anim_utility.h"

namespace {

void Show(Image& image, const Asset<Sprite>& sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

BulletItemClass::BulletItemClass(Ref<SceneObject> pooled)
    : root(std::move(pooled)),
      s_bulletImage(root->ComponentAt<Image>("BulletItemIcon")),
      s_bulletKeImage(root->ComponentAt<Image>("Bullet")),
      s_animation(root->GetComponent<Animation>()) {}

void BulletItemClass::SetSprite(const Asset<Sprite>& bullet, const Asset<Sprite>& bulletKe) {
  cartridge = bullet;
  Show(*s_bulletImage, bullet);
  Show(*s_bulletKeImage, bulletKe);
}

void BulletItemClass::SetOverrideSprite(const Asset<Sprite>& bullet) {
  Show(*s_bulletImage, bullet ? bullet : cartridge);
}

void BulletItemClass::PlayAnimation() {
  s_workCoro.Stop();
  // SafePlay's result, the clip's length, is the delay.
  s_workCoro = pellam::Game::DelayedCall(BindWeak(&BulletItemClass::Reset),
                                         KilnAnimUtility::SafePlay(s_animation));
}

void BulletItemClass::Exit() {
  s_workCoro.Stop();
  Reset();
}

void BulletItemClass::Reset() {
  // Without this test a second Reset would push the object twice.
  if (!root) return;
  KilnAnimUtility::SafeStop(s_animation);
  // The next user of the pooled object expects the cartridge shown and the casing hidden.
  s_bulletImage->object()->SetActive(true);
  s_bulletKeImage->object()->SetActive(false);
  Tarsk::ObjectPool::Instance()->Push(std::exchange(root, nullptr));
}
