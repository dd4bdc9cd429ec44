#pragma once

#include <span>

#include "engine/prelude.h"
#include "game/battle/state/battle_stage.h"

// The path of a piece of equipment: the folder of its kind, and its name.
std::string assetPath(EquipType equip, std::string_view asset_name);

// Loads a piece of equipment from the game's templates. It can be set up for the next load while
// earlier ones are still running.
class EquipPrefabLoader {
 public:
  using Loaded = Action<Ref<SceneObject>>;

  virtual ~EquipPrefabLoader() = default;

  void init(std::string_view asset_name, EquipType equip) {
    mPrefabPath = assetPath(equip, asset_name);
  }
  // Templates have no skins: this throws.
  void skip(std::span<const std::string> skin_path) const;
  // Hands over a copy, under `root` if there is one.
  virtual void LoadAsync(const Ref<SceneObject>& root, Loaded OnLoaded) const;

 protected:
  std::string mPrefabPath;
};

// Hands over the template itself, from which the projectile manager makes its copies.
class ArrowLoader : public EquipPrefabLoader {
 public:
  static constexpr char ScarAbPath[] = "Prefabs/Arrow/arrow_scar";

  void LoadAsync(const Ref<SceneObject>& root, Loaded OnLoaded) const override;
  void loadScar(Loaded ScarOk) const;
};
