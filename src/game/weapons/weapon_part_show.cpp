/*
 * Dresses an exhibited weapon model to match its upgrades. OnCreate either hides the parts or
 * applies the special pose, depending on the level-up test. Show then holds the part table against
 * the weapon's summed level, switches the parts on or off and lends the hologram material to the
 * next one. The second component takes models from the event bus and hangs them under its own
 * object.
 */
#include "game/weapons/weapon_part_show.h"

#include "engine/messaging/event_bus.h"
#include "engine/render/renderer.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"

REGISTER_COMPONENT(WeaponPartShow);
REGISTER_COMPONENT(WeaponPoint);

namespace {

constexpr int kScopePart = 1;

}  // namespace

void WeaponPartEntity::Describe(Type<WeaponPartEntity>& type) {
  type.Field("partType", &WeaponPartEntity::partType)
      .Field("weaponPart", &WeaponPartEntity::weaponPart);
}

void WeaponPartShow::WeaponShowPosition::Describe(Type<WeaponShowPosition>& type) {
  type.Field("isNeedSet", &WeaponShowPosition::isNeedSet)
      .Field("newPosition", &WeaponShowPosition::newPosition)
      .Field("newRotation", &WeaponShowPosition::newRotation);
}

void WeaponPartShow::Describe(Type<WeaponPartShow>& type) {
  type.Field("parts", &WeaponPartShow::parts)
      .Field("hologramMat", &WeaponPartShow::hologramMat)
      .Field("oldScope", &WeaponPartShow::oldScope)
      .Field("m_weaponShowPosition", &WeaponPartShow::m_weaponShowPosition);
}

void WeaponPartShow::OnCreate() {
  if (!pellam::ContrastTest::IsWeaponLevelUp()) {
    for (const WeaponPartEntity& part : parts) part.weaponPart->SetActive(false);
  } else if (m_weaponShowPosition.isNeedSet) {
    // The offset moves only the first child, while the rotation below turns the whole object.
    object()->Child(0)->SetLocalPosition(m_weaponShowPosition.newPosition);
    object()->SetLocalEuler(m_weaponShowPosition.newRotation);
  }
}

void WeaponPartShow::Show(int weaponID) {
  const int level = Profile().GetWeaponAttributeSumLevel(weaponID);
  std::vector<int> reached;
  int next = 0;
  for (const pellam::WeaponPartDefine& row : Tables().WeaponPart) {
    if (row.weaponID != weaponID) continue;
    if (row.equipLevel <= level) reached.push_back(row.partType);
    // A part due exactly one level up is the preview. At level 4, with rows at 2, 5 and 9, the
    // first is fitted, the second is the hologram and the third stays hidden.
    if (row.equipLevel == pellam::data::Sum(level, 1)) next = row.partType;
  }
  for (const auto& [partType, weaponPart] : parts) {
    const auto renderer = weaponPart->ComponentInChildren<MeshRenderer>(Search::All);
    const bool previewed = renderer && partType == next;
    const bool shown = previewed || std::ranges::count(reached, partType) > 0;
    weaponPart->SetActive(shown);
    // The old scope gives way to a previewed scope as well as to an earned one.
    if (partType == kScopePart && oldScope) oldScope->SetActive(!shown);
    if (!renderer) continue;
    // try_emplace keeps the material of the first call, read before a hologram was set here.
    // Taking it anew each time would save the hologram as the part's own.
    const Asset<Material> own =
        oldMatDict.try_emplace(partType, renderer->sharedMaterial()).first->second;
    renderer->SetSharedMaterial(previewed ? hologramMat : own);
  }
}

void WeaponPoint::OnCreate() {
  EventBus::Add<Ref<SceneObject>>(MSG_WEAPON_POINT, Bind(&WeaponPoint::SetChild));
}

void WeaponPoint::SetChild(const Ref<SceneObject>& model) {
  model->SetParent(object(), Keep::Local);
  model->SetLocalPosition({});
}
