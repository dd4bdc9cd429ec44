#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class DrawList;

// The base of every component that cameras can see. While enabled, it is asked to submit itself to
// each camera whose culling mask has its object's layer.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);
  // Those that are enabled, oldest first.
  static const std::vector<Ref<Renderer>>& all();

  // In the world.
  virtual Bounds bounds() const = 0;
  // Must leave the game's state alone: runs that do not draw never call it.
  virtual void Submit(DrawList& list) = 0;
  // Whether it belongs in the scenery's shadow map.
  virtual bool castsStillShadow() const { return false; }

  // The first material, as shared with its other users. Never empty.
  Asset<Material> sharedMaterial() const;
  void SetSharedMaterial(Asset<Material> material);
  // The first material, after making it this renderer's own copy.
  Asset<Material> material();
  // Meshes are drawn once with each of these.
  std::vector<Asset<Material>> sharedMaterials() const;
  void SetSharedMaterials(std::vector<Asset<Material>> materials);
  // All of them, after making them this renderer's own copies.
  std::vector<Asset<Material>> materials();

  // Multiplies whatever is drawn. Below full alpha, an opaque material turns see-through.
  Color color;
  // Among see-through things and canvases, higher orders are drawn later.
  int sortingOrder = 0;

 protected:
  // An override must call these.
  void OnEnable() override;
  void OnDisable() override;

  virtual Asset<Material> DefaultMaterial() const { return Material::Standard(); }
  // Adds the mesh once for each material.
  void SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix,
                  const Bounds& worldBounds) const;

 private:
  friend class DrawList;

  mutable Asset<Material> material_;
  std::vector<Asset<Material>> extraMaterials_;
  std::vector<Asset<Material>> ownCopies_;
  int embeddedInPicture_ = -1;
};

// Draws a rigid mesh.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  Bounds bounds() const override;
  void Submit(DrawList& list) override;
  bool castsStillShadow() const override { return castShadows; }

  Asset<Mesh> mesh;
  // For things that stand still: the scenery's shadow map is drawn anew whenever one moves.
  bool castShadows = false;

 private:
  friend class Scenery;

  bool merged_ = false;
};

// Draws a mesh that is bent by bones. Only the bones place it, not the renderer's own object.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type);

  // Follows the bones, and is a little loose.
  Bounds bounds() const override;
  void Submit(DrawList& list) override;
  // The mesh in the world, as the bones hold it now.
  const Mesh& Pose();

  Asset<Mesh> mesh;
  // One for each of the mesh's bind poses.
  std::vector<Ref<SceneObject>> bones;

 private:
  void Validate() const override;
  bool skinned() const;
  Mat4 BoneMatrix(size_t bone) const;
  void MeasureBones() const;

  Mesh posed_;
  Asset<Mesh> posedFrom_;
  int posedInPicture_ = -1;
  // Round the vertices that each bone moves, in the mesh's space.
  mutable std::vector<std::optional<Bounds>> boneBounds_;
  mutable Asset<Mesh> measured_;
};

}  // namespace engine
