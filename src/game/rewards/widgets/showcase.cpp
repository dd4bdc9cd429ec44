/*
 * Prepares models and effects for display: one function fits a model to a given width, the other
 * plays an effect together with its mirror image.
 */
#include "game/rewards/widgets/showcase.h"

#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kSecondEffectDelay = 1;

std::optional<Bounds> BoundsOf(const Ref<SceneObject>& model) {
  std::optional<Bounds> all;
  for (const Ref<MeshRenderer>& renderer : model->ComponentsInChildren<MeshRenderer>()) {
    // The first renderer seeds the box. Starting from an empty box at the origin would stretch the
    // result towards that point.
    if (!all) all = renderer->bounds();
    all->Include(renderer->bounds());
  }
  return all;
}

}  // namespace

Ref<SceneObject> CreateShowcaseModel(std::string_view path, const Ref<SceneObject>& parent,
                                     float width) {
  const Ref<SceneObject> source = Resources::Template(path);
  if (!source) return {};

  // It is measured at the world's origin, where its bounds are in its own units.
  const Quat sideOn = Quat::Euler({0, 90, 0});
  const Ref<SceneObject> holder = SceneObject::Create("Model");
  const Ref<SceneObject> model = Instantiate(source, holder);
  model->SetActive(true);
  model->SetLocalPose({}, sideOn, {1, 1, 1});
  if (const std::optional<Bounds> bounds = BoundsOf(model)) {
    // The model is already turned, so x is its length as seen. A length of 4 and a width of 200
    // give a scale of 50.
    const float scale = width / bounds->size().x;
    // The offset is scaled too: at scale 50, a centre at x = 1 needs a shift of -50.
    model->SetLocalPose(-bounds->center * scale, sideOn, {scale, scale, scale});
  }
  holder->SetParent(parent, Keep::Local);
  return holder;
}

void PlaySettleFx(const Ref<SceneObject>& effect) {
  if (!effect) return;
  Instantiate(effect, effect->parent())->SetActive(true);

  const Ref<SceneObject> right = Instantiate(effect, effect->parent());
  const Vec3 place = effect->localPosition();
  const Vec3 angles = effect->localEuler();
  // Mirrored across the parent's x = 0 plane, which flips x and the turns about y and z.
  right->SetLocalPosition({-place.x, place.y, place.z});
  right->SetLocalEuler({angles.x, -angles.y, -angles.z});
  Tween::DelayedCall(right, kSecondEffectDelay,
                     Detached([](auto right) { right->SetActive(true); }, right));
}
