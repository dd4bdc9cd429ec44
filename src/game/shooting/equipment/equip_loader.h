#pragma once

#include "engine/prelude.h"
#include "game/shooting/equipment/equip_prefab_loader.h"

namespace engine {
class Texture;
}

// Loads a piece of equipment from a bundle file, and then its skin from another. A skin is a
// template whose renderer carries the texture.
class EquipLoader : public Object {
 public:
  using Loaded = Action<Ref<SceneObject>>;

  // The skin may be empty or "none".
  void init(std::string_view asset_name, std::string_view skin_name, EquipType equip);
  virtual void loadAsync(const Ref<SceneObject>& root, Loaded OnLoaded);
  virtual Ref<SceneObject> loadSync(const Ref<SceneObject>& root);

 protected:
  using Templates = std::vector<Ref<SceneObject>>;

  static Asset<Texture> TextureOf(const Templates& skins);
  static void Paint(const Ref<SceneObject>& model, const Asset<Texture>& texture);
  virtual void loadSkin(const Ref<SceneObject>& Obj);

  std::string asset_file_path;
  std::vector<std::string> asset_names;
  std::string assetImg_file_path;
  std::vector<std::string> assetImg_names;
  bool requiredLoadSkin = false;

 private:
  Ref<SceneObject> Place(const Templates& models, const Ref<SceneObject>& root);
};

// Loads the skin first, so that the bow is never seen without it.
class BowLoader : public EquipLoader {
 public:
  void loadAsync(const Ref<SceneObject>& root, Loaded OnLoaded) override;
  Ref<SceneObject> loadSync(const Ref<SceneObject>& root) override;

 private:
  void loadSkin(const Ref<SceneObject>& Obj) override { Paint(Obj, _texture); }
  Ref<SceneObject> loadModelSync(const Ref<SceneObject>& root);

  Asset<Texture> _texture;
};
