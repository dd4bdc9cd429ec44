#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

class CubeMap;

// What a camera paints first. With Depth and Nothing, earlier cameras show through.
enum class ClearMode { Sky, Color, Depth, Nothing };

// Shows the world along its object's forward axis. Screen points are in the game's 640 x 1136
// pixels and viewport points run from 0 to 1; the z of both is the distance along the camera's
// axis.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  static void Describe(Type<Camera>& type);
  // The first enabled camera whose object has the main tag.
  static Ref<Camera> main();
  // The enabled ones in drawing order: those with a target first, then by depth.
  static std::vector<Ref<Camera>> all();

  // Width over height: of the viewport or the target, unless it was set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  // The viewport in screen pixels, or in those of the target.
  Rect pixelRect() const;
  Mat4 projection() const;
  View view() const;
  // How much of the world the viewport spans at that distance.
  Vec2 SizeAt(float distance) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  // Draws the world round the camera's position into the six faces now, apart from the game's
  // picture, with its culling mask and clearing; its own rotation and field are put back after.
  void RenderToCubemap(CubeMap& cube);

  // Rays start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(Vec3(point)).xy()); }

  // Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  // Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  // Higher depths are drawn later.
  float depth = 0;
  LayerMask cullingMask = LayerMask::All();
  ClearMode clear = ClearMode::Sky;
  Color background = Color::Black();
  Rect viewport{0, 0, 1, 1};
  // A render target to draw into in place of the screen.
  Asset<Texture> target;
  // Draws every mesh with this in place of its own shader.
  Asset<Shader> replacementShader;
  // The finished image is passed through this material, as its main texture.
  Asset<Material> imageEffect;
  // Whether the image effect also reads the picture's depth, as this texture.
  bool depthTexture = false;
  static constexpr std::string_view kDepthTexture = "_CameraDepthTexture";

  // Where the camera is to stand next and what it is to draw there, when the game knows before it
  // goes: its object's position in its parent's space and its culling mask then. What a view
  // works out for a standing eye can then be ready by the time it gets there.
  struct NextStand {
    Vec3 localPosition;
    LayerMask cullingMask;
  };
  std::optional<NextStand> nextStand;
  // That place in the world, as the parent stands now.
  std::optional<Vec3> NextEye() const;
  // Where the camera stood as the last frame ended, if it was enabled then: a picture drawn where
  // it still stands need not wait for a second one to know that its eye stands.
  std::optional<Vec3> eyeAtFrameEnd() const { return eyeAtFrameEnd_; }
  // Notes that of each enabled camera, as a frame ends.
  static void NoteWhereTheyStand();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<Vec3> eyeAtFrameEnd_;

  float aspect_ = 0;
};

}  // namespace engine
