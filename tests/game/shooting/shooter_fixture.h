/*
 * Builds the world that shooting tests share: a slab prefab, a stand with the shooter's rig on it,
 * and a player with a weapon. A test adds its slabs, calls Load, and then lets the shooter decide
 * a shot.
 */
#pragma once

#include "engine/render/camera.h"
#include "game/battle/wind/wind_manager.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/game_predata.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/target_test.h"

// The shooter's rig, without a battle. Its shots start at (0, 5, 0) and fly along +z, towards
// slabs that a test puts up.
class ShooterTest : public TargetTest {
 protected:
  static constexpr int kStops = static_cast<int>(TargetAttribs::DeadNextRound);
  static constexpr int kPasses = static_cast<int>(TargetAttribs::IsPenetrative);
  static constexpr Vec3 kMuzzle{0, 5, 0};

  ShooterTest() {
    // A slab's front is at its z, and the front of its weak spot 0.2 behind that.
    WriteContent("templates/Prefabs/Targets/Slab.yaml", R"(
extends: targets/prop
TargetController: {colliders: [{collider: Body, score: 1}, {collider: Core, score: 3}, {collider: Near, score: 0}]}
children:
  Body: {tag: target, SphereCollider: remove, BoxCollider: {size: [4, 4, 0.5], center: [0, 0, 0.25]}}
  Core: {at: [1, 0, 0.3], BoxCollider: {size: [1, 1, 0.2]}}
  Near: {layer: JinJie, SphereCollider: {radius: 6, isTrigger: true}}
)");
    const Ref<SceneObject> stand = SceneObject::Create("Stand");
    // The stand is one unit behind the muzzle and the scope one unit ahead on the aim object. The
    // two cancel out, which puts the start of a shot at kMuzzle.
    stand->SetPosition(kMuzzle + Vec3::Back());
    shooter = Instantiate(Resources::Template("shooting/rig"), stand)->GetComponent<Shooter>();
    const Ref<SceneObject> scope = SceneObject::Create("Scope", shooter->aimCtrl->object());
    scope->SetLocalPosition(Vec3::Forward());
    shooter->SetTransScope(scope);
    shooter->mCurPlayer = player;
    shooter->SetTargetMgr(manager);
    Hold(Global::WeaponType::Riflt);
  }

  void Hold(Global::WeaponType type) {
    // The type is written into the fixture's weapon and the weapon is then set again, so that the
    // player gets the change.
    weapon.weaponType = static_cast<int>(type);
    player->SetWeapon(weapon);
  }

  void AddSlab(int id, float x, float z, int attrib, int life = 10) {
    pellam::TargetDataDefine& row = Add(id, "Slab", life);
    // The height is that of the muzzle, so x alone decides whether a level shot meets the slab: x
    // 0 and z 80 give "0,5,80".
    row.Position = Format("{0},5,{1}", x, z);
    row.Attrib = attrib;
  }

  pellam::WeaponDefine weapon{.id = 11};
  Owned<PlayerInfo> player = MakeOwned<PlayerInfo>();
  Ref<Shooter> shooter;
};
