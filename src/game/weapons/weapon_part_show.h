#pragma once

#include "engine/messaging/event_bus.h"

#include <map>

#include "engine/prelude.h"
#include "engine/render/material.h"

struct WeaponPartEntity {
  static void Describe(Type<WeaponPartEntity>& type);

  int partType = 0;
  Ref<SceneObject> weaponPart;
};

// Fits an exhibited weapon with the parts that its upgrades have earned, and shows the next one as
// a hologram.
class WeaponPartShow : public Component {
 public:
  // Where an upgradable weapon stands, for a model that needs a pose of its own.
  struct WeaponShowPosition {
    static void Describe(Type<WeaponShowPosition>& type);

    bool isNeedSet = false;
    Vec3 newPosition;
    Vec3 newRotation;
  };

  static void Describe(Type<WeaponPartShow>& type);

  void Show(int weaponID);

 private:
  void OnCreate() override;

  std::vector<WeaponPartEntity> parts;
  WeaponShowPosition m_weaponShowPosition;
  Asset<Material> hologramMat;
  // The standard scope, which a better one replaces.
  Ref<SceneObject> oldScope;
  // Each part's own material, by part type.
  std::map<int, Asset<Material>> oldMatDict;
};

// Where a screen mounts the weapon model that "SetWeaponPoint" hands it.
class WeaponPoint : public Component {
 public:
  static constexpr EventName<Ref<SceneObject>> MSG_WEAPON_POINT{"SetWeaponPoint"};

  void SetChild(const Ref<SceneObject>& model);

 private:
  // Before the first frame, for a screen that shows its first model as it starts.
  void OnCreate() override;
};
