#pragma once

#include <deque>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace engine {

// A strip through points that always faces the camera. Its texture's u runs along it.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Type<RibbonRenderer>& type);

  Bounds bounds() const override;
  void Submit(DrawList& list) override;

  float width = 0.1f;
  // Both run from the first point, at 0, to the last.
  Curve widthAlong;
  std::vector<Color> colorAlong;
  Asset<Texture> texture;

 private:
  virtual std::vector<Vec3> WorldPoints() const = 0;
  Asset<Material> DefaultMaterial() const override { return Material::Named("transparent"); }
};

// A line through given points.
class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  std::vector<Vec3> points;
  // Whether the points lie in the object's space rather than in the world.
  bool local = true;

 private:
  std::vector<Vec3> WorldPoints() const override;
};

// A streak that starts at its object and follows where that has been.
class TrailRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  // Call it after a jump. Disabling the trail clears it too.
  void Clear() { marks_.clear(); }

  // How long a place stays in the trail.
  float seconds = 0.3f;
  float minDistance = 0.1f;

 private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void OnDisable() override;
  void LateUpdate() override;
  std::vector<Vec3> WorldPoints() const override;

  // Newest first.
  std::deque<Mark> marks_;
};

}  // namespace engine
