/*
 * Keeps a list of the enabled projectors and, for a camera's draw list, adds one more draw of each
 * mesh that a projector reaches. OnEnable and OnDisable maintain the list, and ProjectAll walks it
 * in the order of enabling, passing over projectors without a material. The compositor calls it
 * before it sorts the camera's list.
 */
#include "engine/render/effects/projector.h"

#include <climits>

namespace engine {
namespace {

std::vector<Ref<Projector>>& EnabledProjectors() {
  static std::vector<Ref<Projector>> projectors;
  return projectors;
}

}  // namespace

REGISTER_COMPONENT(Projector);

void Projector::Describe(Type<Projector>& type) {
  type.Field("material", &Projector::material)
      .Field("orthographicSize", &Projector::orthographicSize)
      .Field("aspect", &Projector::aspect)
      .Field("nearPlane", &Projector::nearPlane)
      .Field("farPlane", &Projector::farPlane)
      .Field("ignoredLayers", &Projector::ignoredLayers);
}

void Projector::OnEnable() { EnabledProjectors().emplace_back(this); }

void Projector::OnDisable() { std::erase(EnabledProjectors(), Ref<Projector>(this)); }

View Projector::view() const {
  // The size is half the box's height: 5 with an aspect of 2 gives a box 20 wide and 10 high.
  const Vec2 half = Vec2(aspect, 1) * orthographicSize;
  return {object()->position(), object()->rotation(),
          Mat4::Ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)};
}

void Projector::ProjectAll(DrawList& list) {
  for (const Ref<Projector>& projector : EnabledProjectors()) {
    if (projector->material) projector->Project(list);
  }
}

void Projector::Project(DrawList& list) const {
  const View box = view();
  // The rows written below belong to this projector's present place, so they go into a copy and
  // leave the shared material as it was. All meshes coated in this call use that one copy.
  const Asset<Material> coat = material->Copy();
  coat->SetVector("_ProjectorX", box.matrix().row(0));
  coat->SetVector("_ProjectorY", box.matrix().row(1));
  coat->SetVector("_ProjectorZ", box.matrix().row(2));
  const size_t count = list.items().size();
  for (size_t i = 0; i < count; ++i) {
    const DrawList::Item& item = list.items()[i];
    if (!item.opaque || ignoredLayers.Has(item.layer) || !box.Sees(item.bounds)) continue;
    list.AddMesh({.mesh = item.mesh,
                  .matrix = item.matrix,
                  .bounds = item.bounds,
                  .style = {.material = coat},
                  .sortingOrder = INT_MIN});
  }
}

}  // namespace engine
