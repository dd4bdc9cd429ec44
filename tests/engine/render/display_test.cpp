#include "engine/render/display.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/assets/content.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/cube_map.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/environment.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"
#include "engine/render/scenery.h"
#include "engine/render/shown_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace {

class DisplayTest : public EngineTest {
 protected:
  ~DisplayTest() override { Display::Close(); }

  // At a quarter of the game's size, unless told otherwise.
  static Snapshot Draw(int width = 160, int height = 284) {
    Frame::Step([&] { Display::DrawFrame(width, height); });
    return Display::Capture();
  }

  // The picture as a display that keeps nothing draws it; it is then drawn so once more, for the
  // pictures after it to be drawn over as over any other.
  static Snapshot DrawnWhole(int width = 640, int height = 1136) {
    Display::Close();
    const Snapshot picture = Draw(width, height);
    Display::Close();
    Draw(width, height);
    return picture;
  }

  // Each texel tells where it lies: red counts four to a column, green eight to a row.
  static Color Texel(int x, int y) { return Color::Bytes((4 * x) % 256, (8 * y) % 256, 100); }

  static Asset<Texture> Patterned(int width, int height) {
    const auto texture = MakeAsset<Texture>(width, height);
    const std::span<uint8_t> pixels = texture->EditPixels();
    for (int i = 0; i < width * height; ++i) {
      const uint32_t texel = Texel(i % width, i / width).packed();
      std::memcpy(&pixels[4 * static_cast<size_t>(i)], &texel, 4);
    }
    return texture;
  }

  static void ShowPattern(const Ref<SceneObject>& holder) {
    const Vec2 size = holder->size();
    holder->GetComponent<Image>()->SetTexture(
        Patterned(math::RoundToInt(size.x), math::RoundToInt(size.y)));
  }

  // The pattern stretched over the whole screen, as a backdrop for what is drawn over it.
  static void AddPatternedBackdrop(DrawList& list) {
    const Asset<Texture> pattern = Patterned(64, 64);
    list.BeginGroup(0, {});
    const auto corner = [&](Vec3 place, Vec2 uv) { return BatchVertex{place, uv}; };
    list.AddQuad({.texture = pattern},
                 {corner({0, 0, 0}, {0, 0}), corner({0, 1136, 0}, {0, 1}),
                  corner({640, 1136, 0}, {1, 1}), corner({640, 0, 0}, {1, 0})});
    list.EndGroup();
  }

  // A light on a canvas of its own, as large as `size` says. A picture of its own, as the turning
  // rays behind a prize have, keeps it apart from panels.
  Ref<SceneObject> PatternedLight(const std::string& size) {
    const Ref<SceneObject> light =
        Spawn("{Canvas: {}, children: {Light: {size: " + size + ", Image: {color: '#FFFF0040'}}}}")
            ->Find("Light");
    ShowPattern(light);
    return light;
  }

  // A camera before a wall of scenery with a block behind it, which the wall hides from it.
  Ref<SceneObject> SpawnEyeBeforeAWall() {
    const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#0000FF'}");
    Spawn(R"(
Scenery: {chunkSize: 12}
children:
  Wall: {at: [0, 0, 20], scale: [20, 16, 1], MeshRenderer: {mesh: cube, material: lit}}
  Block: {at: [0, 0, 40], scale: 3, MeshRenderer: {mesh: cube, material: lit}}
)");
    return eye;
  }

  // The lower left half of a picture, as a triangle seen straight on.
  static DrawList LowerLeftHalf(Asset<Texture> texture = {}) {
    static Mesh corner;
    if (corner.indices.empty()) corner.AddTriangle({-1, -1, 0}, {-1, 1, 0}, {1, -1, 0});
    DrawList list(View::Around(Bounds(Vec3(), Vec3(2)), Quat()));
    list.AddMesh({.mesh = &corner,
                  .style = {.texture = std::move(texture), .material = Material::Create("unlit")},
                  .tint = Color::White()});
    return list;
  }

  // What the window's buffer holds, read as a capture does but without showing the last picture.
  // The window is the framebuffer that a capture reads.
  static std::vector<uint8_t> InWindow(GLint window) {
    std::vector<uint8_t> pixels(size_t{4} * 160 * 284);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, window);
    glReadPixels(0, 0, 160, 284, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 0xFF;
    return pixels;
  }

  // The picture after a turn of the camera is drawn and smoothed whole.
  static Snapshot DrawnWhole(const Ref<SceneObject>& eye) {
    eye->SetRotation(Quat::Euler(0, 5, 0));
    Draw(320, 568);
    eye->SetRotation(Quat());
    return Draw(320, 568);
  }

  // A still camera's steps as its pictures are kept from one to the next, each after its `pose`
  // and looked at by `check`, show what the same steps show drawn whole. Gives the first step's
  // picture, drawn whole, which `check` looks at first.
  static Snapshot ExpectKeptAsDrawnWhole(const Ref<SceneObject>& eye, int steps,
                                         const std::function<void(int)>& pose,
                                         const std::function<void(int)>& check) {
    pose(0);
    Snapshot first = DrawnWhole(eye);
    check(0);
    Draw(320, 568);
    std::vector<Snapshot> kept;
    for (int step = 1; step <= steps; ++step) {
      pose(step);
      kept.push_back(Draw(320, 568));
      check(step);
    }
    for (int step = 1; step <= steps; ++step) {
      pose(step);
      EXPECT_EQ(kept[step - 1].pixels, DrawnWhole(eye).pixels) << step;
    }
    return first;
  }

  // A camera before a tilted wall of scenery, whose edges smoothing changes.
  Ref<SceneObject> SpawnEyeOnAWall() {
    const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#0000FF'}");
    Spawn(R"(
at: [0, 0, 10]
Scenery: {chunkSize: 4}
children:
  Wall: {rotation: [0, 0, 25], scale: [4, 8, 1], MeshRenderer: {mesh: quad, material: {shader: unlit, color: "#FF0000"}}})");
    return eye;
  }

  static Color SeenAt(Vec3 point) {
    const Vec3 pixel = Camera::main()->WorldToScreen(point) / 4;
    return Draw().At(pixel.x, pixel.y);
  }
};

TEST_F(DisplayTest, CamerasLayerByDepthAndShowTheirTargetsInTheSamePicture) {
  WriteContent("textures/lens.yaml", "renderTarget: [64, 64]");
  Spawn(R"(
children:
  Gun: {Camera: {depth: 1, clear: depth, cullingMask: [UI]}}
  Eye: {Camera: {clear: color, background: "#0000FF", cullingMask: [Default]}}
  Scope: {Camera: {depth: 2, target: lens, clear: color, background: "#00FF00", cullingMask: []}}
  Wall: {at: [0, 0, 3], MeshRenderer: {mesh: quad, material: unlit, color: "#FF0000"}}
  Lens: {at: [0, 0, 9], layer: UI, MeshRenderer: {mesh: disc, material: {shader: unlit, texture: lens}}})");
  const Snapshot wide = Draw(400, 284);
  EXPECT_EQ(wide.At(200, 142), Color::Green());
  EXPECT_EQ(wide.At(200, 172), Color::Red());
  EXPECT_EQ(wide.At(125, 10), Color::Blue());
  EXPECT_LT(wide.At(115, 10).luminance(), 0.1f);
}

// What a camera over the others covers with a flat opaque mesh, such as a scope's glass, hides
// what lies wholly behind it: that is not drawn, and shows once the glass is gone.
TEST_F(DisplayTest, WhatAScopesGlassCoversWhollyIsNotDrawn) {
  const Ref<SceneObject> eyes = Spawn(R"(
children:
  Eye: {Camera: {clear: color, background: "#0000FF", cullingMask: [Default]}}
  Gun: {Camera: {depth: 1, clear: depth, cullingMask: [UI]}})");
  const Ref<SceneObject> glass = Spawn(
      "{at: [0, 0, 2], layer: UI, scale: 0.8, MeshRenderer: {mesh: disc, material: {shader: "
      "unlit, color: '#FF0000'}}}");
  const Ref<SceneObject> behind =
      Spawn("{at: [0, 0, 6], scale: 0.5, MeshRenderer: {mesh: cube, material: unlit}}");
  const Ref<SceneObject> across = Spawn(
      "{at: [1, 0, 6], MeshRenderer: {mesh: cube, material: {shader: unlit, color: "
      "'#00FF00'}}}");
  // Still scenery behind the glass, which a still camera keeps drawn.
  Spawn(R"(
at: [0, 0, 8]
Scenery: {chunkSize: 4}
children:
  Wall: {scale: 1.2, MeshRenderer: {mesh: quad, material: {shader: unlit, color: "#FF00FF"}}})");
  const auto drawn = [] { return Display::stats()[RenderPass::Opaque].triangles; };
  Draw();
  Draw();
  const Snapshot covered = Draw();
  const int withBoth = drawn();
  behind->SetActive(false);
  EXPECT_EQ(Draw().pixels, covered.pixels);
  EXPECT_EQ(drawn(), withBoth);
  // What the glass covers only in part is drawn.
  across->SetActive(false);
  Draw();
  EXPECT_LT(drawn(), withBoth);
  across->SetActive(true);
  behind->SetActive(true);
  EXPECT_EQ(Draw().At(80, 142), Color::Red());
  EXPECT_EQ(Draw().At(135, 142), Color::Green());
  // Without the glass, after a few pictures in which it hid the block.
  glass->SetActive(false);
  const Snapshot bare = Draw();
  EXPECT_EQ(bare.At(80, 142), Color::White());
  EXPECT_EQ(bare.At(80, 155), Color::Magenta());
  // Nor does a glass that its camera's near plane cuts in two: the block shows beside the half
  // that is left.
  glass->SetActive(true);
  glass->SetRotation(Quat::Euler(0, 60, 0));
  eyes->ComponentAt<Camera>("Gun")->nearPlane = 2;
  const Snapshot cut = Draw();
  EXPECT_TRUE(cut.At(74, 142) == Color::White() || cut.At(86, 142) == Color::White());
  EXPECT_TRUE(cut.At(74, 142) == Color::Red() || cut.At(86, 142) == Color::Red());
}

// While the view turns and the device fills slowly, which the processor's smoothing tells, the
// world is drawn round a rectangle inside the glass rather than under it: each picture is the one
// that drawing it whole gives, up to the glass's rim, over a field that reaches under the glass
// and a block across the rim.
TEST_F(DisplayTest, ATurningViewIsDrawnRoundAScopesGlassToTheSamePixels) {
  const Ref<SceneObject> eyes = Spawn(R"(
children:
  Eye: {Camera: {clear: color, background: "#0000FF", cullingMask: [Default]}}
  Gun: {Camera: {depth: 1, clear: depth, cullingMask: [UI]}})");
  Spawn(
      "{at: [0, 0, 2], layer: UI, scale: 0.8, MeshRenderer: {mesh: disc, material: {shader: "
      "unlit, color: '#FF0000'}}}");
  Spawn(
      "{at: [0, 0, 8], scale: 5, MeshRenderer: {mesh: quad, material: {shader: unlit, color: "
      "'#00FF00'}}}");
  Spawn("{at: [0.6, 0.3, 5], rotation: [20, 30, 0], MeshRenderer: {mesh: cube, material: lit}}");
  const auto turning = [&](Smoother smoother) {
    Display::UseSmoother(smoother);
    std::vector<Snapshot> pictures;
    int draws = 0;
    for (int step = 0; step < 4; ++step) {
      eyes->SetRotation(Quat::Euler(step, 3.0f * step, 0));
      pictures.push_back(Draw());
      draws += Display::stats()[RenderPass::Opaque].drawCalls;
    }
    return std::pair(pictures, draws);
  };
  const auto [whole, wholeDraws] = turning(Smoother::Device);
  const auto [around, aroundDraws] = turning(Smoother::Processor);
  Display::UseSmoother(std::nullopt);
  for (size_t step = 0; step < whole.size(); ++step) {
    EXPECT_EQ(around[step].pixels, whole[step].pixels) << step;
  }
  // The field is drawn in the parts round the glass.
  EXPECT_GT(aroundDraws, wholeDraws);
  EXPECT_EQ(whole.back().At(80, 142), Color::Red());
}

TEST_F(DisplayTest, EachKindOfShadowDarkensTheGround) {
  const std::pair<const char*, bool> cases[] = {
      {"castShadows: true", true},
      {"material: {shader: radio/TargetShadowMap}", true},
      {"material: {shader: radio/TargetPlanarShadow, properties: {_GroundHeight: 0}}", true},
      {"material: {shader: radio/TargetNoShadow}", false},
  };
  Spawn(R"(
Environment: {shadowCenter: [0, 0, 0], shadowSize: 30}
children:
  Sun: {rotation: [45, 0, 0], Light: {}}
  Eye: {tag: MainCamera, at: [0, 20, 0], rotation: [90, 0, 0], Camera: {}}
  Ground: {rotation: [90, 0, 0], scale: 30, MeshRenderer: {mesh: quad, material: ground, color: "#808080"}})");
  const float sunny = SeenAt({0, 0, 4}).luminance();
  for (const auto& [fields, casts] : cases) {
    const Ref<SceneObject> caster =
        Spawn("{at: [0, 4, 0], scale: 2, MeshRenderer: {mesh: cube, " + std::string(fields) + "}}");
    EXPECT_EQ(SeenAt({0, 0, 4}).luminance() < 0.8f * sunny, casts) << fields;
    DestroyNow(caster);
  }

  Spawn(R"(
at: [0, 5, 4]
rotation: [90, 0, 0]
Projector: {orthographicSize: 1, material: {shader: KilnEffects/ShadowProjector}})");
  EXPECT_NEAR(SeenAt({0, 0, 4}).luminance(), 0.8f * sunny, 0.02f);
  EXPECT_NEAR(SeenAt({0, 0, -4}).luminance(), sunny, 0.02f);
}

// Ground that no caster's shadow can reach is drawn in a draw of its own without looking the map
// up, and looks just as it does without a shadow anywhere; the shadow falls where it did.
TEST_F(DisplayTest, GroundOutOfEveryShadowSkipsTheMapAndLooksTheSame) {
  std::string tiles;
  for (int x = -3; x < 3; ++x) {
    for (int z = -3; z < 3; ++z) {
      tiles += Format("  T{0}{1}: {{at: [{2}, 0, {3}], rotation: [90, 0, 0], scale: 5, ", x + 3,
                      z + 3, x * 5 + 2.5f, z * 5 + 2.5f) +
               "MeshRenderer: {mesh: quad, material: ground, color: '#808080'}}\n";
    }
  }
  Spawn(R"(
Environment: {shadowCenter: [0, 0, 0], shadowSize: 30}
children:
  Sun: {rotation: [45, 0, 0], Light: {}}
  Eye: {tag: MainCamera, at: [0, 20, 0], rotation: [90, 0, 0], Camera: {}})");
  Spawn("Scenery: {castShadows: false, material: ground}\nchildren:\n" + tiles);
  const Color sunny = SeenAt({-10, 0, -10});
  const PassStats ground = Display::stats()[RenderPass::Opaque];
  Spawn("{at: [0, 4, 0], scale: 2, MeshRenderer: {mesh: cube, castShadows: true}}");
  EXPECT_LT(SeenAt({0, 0, 4}).luminance(), 0.8f * sunny.luminance());
  EXPECT_EQ(SeenAt({-10, 0, -10}), sunny);
  // The block, and each of the ground's triangles once, some in draws of their own.
  const PassStats both = Display::stats()[RenderPass::Opaque];
  EXPECT_EQ(both.triangles, ground.triangles + 12);
  EXPECT_GT(both.drawCalls, ground.drawCalls + 1);
}

// A sprite that is mostly clear is drawn only where its texels show, each in its place, and what
// lies behind shows through the rest.
TEST_F(DisplayTest, AMostlyClearSpriteShowsItsTexelsInPlace) {
  WriteContent("sprites/mark.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect x="40" y="8" width="8" height="8" fill="#00FF00"/></svg>)");
  Spawn("{tag: MainCamera, Camera: {clear: color, background: '#0000FF'}}");
  Spawn("{at: [0, 0, 5], SpriteRenderer: {sprite: mark, pixelsPerUnit: 16, sharpness: 4}}");
  // The sprite spans four units, and its green square lies right of its middle and above it.
  EXPECT_EQ(SeenAt({0.75f, 1.25f, 5}), Color::Green());
  for (const Vec3 clear : {Vec3(0.75f, -1.25f, 5), Vec3(-0.75f, 1.25f, 5), Vec3(0, 0, 5)}) {
    EXPECT_EQ(SeenAt(clear), Color::Blue()) << clear.x << ", " << clear.y;
  }
  // At its own size, which is large enough to be cut.
  EXPECT_EQ(Sprite::Load("mark")->TextureAt(1)->width(), 64);
}

// A large soft light is drawn only inside the outline of what its picture shows, with the same
// pixels as its whole quad: none of its rim is cut off, and none of it is added twice.
TEST_F(DisplayTest, ALargeParticleDrawnInItsOutlineAddsWhatItsWholeQuadAdds) {
  constexpr int kSide = 64;
  const auto disc = MakeAsset<Texture>(kSide, kSide);
  const std::span<uint8_t> texels = disc->EditPixels();
  for (int i = 0; i < kSide * kSide; ++i) {
    const float off = std::hypot(i % kSide + 0.5f - kSide / 2.0f, i / kSide + 0.5f - kSide / 2.0f);
    const uint32_t texel =
        Color(1, 0.9f, 0.6f, math::Clamp01(1 - off / (kSide / 2.0f - 1))).packed();
    std::memcpy(&texels[4 * static_cast<size_t>(i)], &texel, 4);
  }
  const Vec3 at(300, 560, 0);
  constexpr float kSize = 420;
  constexpr float kAngle = 30;
  const Ref<SceneObject> light = Spawn(Format(
      "{{at: [{0}, {1}, 0], ParticleSystem: {{burst: 1, duration: 100, lifetime: 100, speed: 0, "
      "size: {2}, angle: [{3}, {3}], material: additive, colors: ['#FFC53180']}}}}",
      at.x, at.y, kSize, kAngle));
  light->GetComponent<ParticleSystem>()->texture = disc;
  RunFrames(1);
  // The backdrop, and then the light over it.
  const auto drawn = [&](bool whole) {
    DrawList list(View::Overlay());
    AddPatternedBackdrop(list);
    if (!whole) {
      light->GetComponent<ParticleSystem>()->Submit(list);
      EXPECT_GT(list.indices().size(), 12);
    } else {
      // As a particle's quad is laid out: turned by its angle, facing the view.
      const Quat facing = list.view().rotation() * Quat::AngleAxis(kAngle, Vec3::Forward());
      const Vec3 right = facing * Vec3(kSize / 2, 0, 0);
      const Vec3 up = facing * Vec3(0, kSize / 2, 0);
      const uint32_t tint = Color::Parse("#FFC53180").value().packed();
      list.BeginGroup(0, at);
      list.AddQuad({.texture = disc, .material = Material::Named("additive")},
                   {{{at - right - up, {0, 0}, tint},
                     {at - right + up, {0, 1}, tint},
                     {at + right + up, {1, 1}, tint},
                     {at + right - up, {1, 0}, tint}}});
      list.EndGroup();
    }
    return Display::DrawApart(list, Lighting::Studio(Quat()), 320, 568);
  };
  const Snapshot outlined = drawn(false);
  const Snapshot whole = drawn(true);
  ASSERT_EQ(outlined.pixels.size(), whole.pixels.size());
  // Each triangle of a fan works out its texture coordinates a little otherwise than the quad's
  // two do, which moves a rare pixel by a level at most.
  int differing = 0;
  int most = 0;
  for (size_t i = 0; i < whole.pixels.size(); ++i) {
    const int apart = std::abs(outlined.pixels[i] - whole.pixels[i]);
    differing += apart > 0;
    most = std::max(most, apart);
  }
  EXPECT_LE(most, 1);
  EXPECT_LE(differing, 320 * 568 / 1000);
}

// Lights that add up and stand in one place at one size, as a breathing glow's do, are drawn as
// one quad that adds what they add; lights that are laid over one another are each drawn.
TEST_F(DisplayTest, LightsThatAddUpInOnePlaceAreDrawnOnceAndAddWhatEachAdds) {
  const Vec3 at(300, 560, 0);
  constexpr float kSize = 200;
  constexpr std::string_view kTint = "#FFC5314D";
  const auto lights = [&](std::string_view material) {
    return Spawn(Format(
        "{{at: [{0}, {1}, 0], ParticleSystem: {{burst: 3, duration: 100, lifetime: 100, speed: 0, "
        "size: {2}, angle: 0, material: {3}, colors: ['{4}']}}}}",
        at.x, at.y, kSize, material, kTint));
  };
  const Ref<SceneObject> adding = lights("additive");
  const Ref<SceneObject> laid = lights("transparent");
  RunFrames(1);
  const auto quadsOf = [&](const Ref<SceneObject>& system) {
    DrawList list(View::Overlay());
    system->GetComponent<ParticleSystem>()->Submit(list);
    return list.indices().size() / 6;
  };
  EXPECT_EQ(quadsOf(adding), 1);
  EXPECT_EQ(quadsOf(laid), 3);

  laid->SetActive(false);
  DrawList once(View::Overlay());
  AddPatternedBackdrop(once);
  adding->GetComponent<ParticleSystem>()->Submit(once);
  const Snapshot merged = Display::DrawApart(once, Lighting::Studio(Quat()), 320, 568);
  // Each of the three drawn as a particle's quad is laid out.
  DrawList each(View::Overlay());
  AddPatternedBackdrop(each);
  const Vec3 right = each.view().rotation() * Vec3(kSize / 2, 0, 0);
  const Vec3 up = each.view().rotation() * Vec3(0, kSize / 2, 0);
  const uint32_t tint = Color::Parse(kTint).value().packed();
  each.BeginGroup(0, at);
  for (int light = 0; light < 3; ++light) {
    each.AddQuad({.material = Material::Named("additive")}, {{{at - right - up, {0, 0}, tint},
                                                              {at - right + up, {0, 1}, tint},
                                                              {at + right + up, {1, 1}, tint},
                                                              {at + right - up, {1, 0}, tint}}});
  }
  each.EndGroup();
  const Snapshot apart = Display::DrawApart(each, Lighting::Studio(Quat()), 320, 568);
  ASSERT_EQ(merged.pixels.size(), apart.pixels.size());
  DrawList bare(View::Overlay());
  AddPatternedBackdrop(bare);
  const Snapshot unlit = Display::DrawApart(bare, Lighting::Studio(Quat()), 320, 568);
  // Three roundings to bytes against one.
  int most = 0;
  for (size_t i = 0; i < apart.pixels.size(); ++i) {
    most = std::max(most, std::abs(merged.pixels[i] - apart.pixels[i]));
  }
  EXPECT_LE(most, 2);
  EXPECT_GT(merged.At(150, 280).luminance(), unlit.At(150, 280).luminance() + 0.1f);
}

// A start's first picture comes without the sun's shadows, and only that one.
TEST_F(DisplayTest, AHurriedPictureLeavesTheShadowsToTheNextOne) {
  Spawn(R"(
Environment: {shadowCenter: [0, 0, 0], shadowSize: 30}
children:
  Sun: {rotation: [45, 0, 0], Light: {}}
  Eye: {tag: MainCamera, at: [0, 20, 0], rotation: [90, 0, 0], Camera: {}}
  Ground: {rotation: [90, 0, 0], scale: 30, MeshRenderer: {mesh: quad, material: ground, color: "#808080"}}
  Block: {at: [0, 4, 0], scale: 2, MeshRenderer: {mesh: cube, castShadows: true}})");
  const float sunny = SeenAt({0, 0, -4}).luminance();
  Display::Close();
  Display::Hurry();
  EXPECT_NEAR(SeenAt({0, 0, 4}).luminance(), sunny, 0.02f);
  EXPECT_LT(SeenAt({0, 0, 4}).luminance(), 0.8f * sunny);
  EXPECT_LT(SeenAt({0, 0, 4}).luminance(), 0.8f * sunny);
}

TEST_F(DisplayTest, EveryShaderCompilesAndABadOneIsReportedOnceAndLeftOut) {
  Spawn("Camera: {clear: color, background: '#0000FF'}");
  const auto cube = Spawn("{at: [0, 0, 3], MeshRenderer: {mesh: cube}}")->GetComponent<Renderer>();
  for (const std::string& name : Content::List("shaders", "yaml")) {
    cube->SetSharedMaterial(Material::Create(name));
    Draw();
  }

  WriteContent("shaders/bad.yaml", "program: bad");
  WriteContent("shaders/bad.glsl", "void main() {\n  nonsense;\n}\n");
  cube->SetSharedMaterial(Material::Create("bad"));
  Draw();
  EXPECT_EQ(Draw().At(80, 142), Color::Blue());
  ExpectError("shaders/bad.glsl:2");
}

TEST_F(DisplayTest, ACubeMapSeesOnEachFaceTheBoxOnThatSideAndLeavesItsCameraAsItWas) {
  using Face = CubeMap::Face;
  struct Box {
    Face face;
    const char* at;
    Color color;
  };
  const Box boxes[] = {
      {Face::PositiveX, "[4, 0, 0]", Color::Hex(0xFF0000)},
      {Face::NegativeX, "[-4, 0, 0]", Color::Hex(0x00FF00)},
      {Face::PositiveY, "[0, 4, 0]", Color::Hex(0x0000FF)},
      {Face::NegativeY, "[0, -4, 0]", Color::Hex(0xFFFF00)},
      {Face::PositiveZ, "[0, 0, 4]", Color::Hex(0x00FFFF)},
      {Face::NegativeZ, "[0, 0, -4]", Color::Hex(0xFF00FF)},
  };
  const Ref<SceneObject> middle = Spawn("{at: [2, 1, 3]}");
  for (const Box& box : boxes) {
    Spawn("{at: " + std::string(box.at) + ", MeshRenderer: {mesh: cube, material: unlit}}", middle)
        ->GetComponent<Renderer>()
        ->color = box.color;
  }
  const Ref<Camera> eye =
      Spawn("{at: [2, 1, 3], rotation: [10, 30, 0], Camera: {clear: color, fieldOfView: 40}}")
          ->GetComponent<Camera>();
  CubeMap cube(16);
  eye->RenderToCubemap(cube);

  for (int index = 0; index < CubeMap::kFaces; ++index) {
    const Box& box = boxes[index];
    Texture& face = *cube.face(box.face);
    const auto pixel = [&](int x, int y) {
      const uint8_t* at = &face.Pixels()[4 * (y * face.width() + x)];
      return Color::Bytes(at[0], at[1], at[2], at[3]);
    };
    EXPECT_EQ(pixel(8, 8), box.color) << box.at;
    EXPECT_EQ(pixel(0, 0), Color::Black()) << "only the box lies ahead, " << box.at;
  }
  EXPECT_EQ(eye->fieldOfView, 40);
  EXPECT_EQ(eye->object()->rotation(), Quat::Euler(10, 30, 0));
  EXPECT_NEAR(eye->aspect(), 640.0f / 1136, 0.001f);
}

TEST_F(DisplayTest, TheSameSeedGivesTheSamePixels) {
  const auto run = [&](uint64_t seed) {
    Frame::Reset();
    Random::Seed(seed);
    Spawn(
        "{Environment: {}, Camera: {}, children: {Blast: {extends: fx/explosion, at: [0, 0, "
        "20]}}}");
    RunFrames(15);
    return Draw().pixels;
  };
  const std::vector<uint8_t> first = run(1);
  EXPECT_FALSE(run(2) == first);
  EXPECT_TRUE(run(1) == first);
}

TEST_F(DisplayTest, TheWorldsEdgesAreSmoothedAndThePanelsOverThemAreNot) {
  Spawn(R"(
children:
  Eye: {Camera: {clear: color, background: "#0000FF"}}
  Wall: {at: [0, 0, 3], rotation: [0, 0, 20], scale: 2, MeshRenderer: {mesh: quad, material: unlit, color: "#FF0000"}}
  Panel: {Canvas: {}, children: {Square: {at: [0, 0], size: 200, Image: {}}}})");
  const Snapshot picture = Draw();
  // Along the wall's slanted edges lie pixels between its red and the blue behind.
  int blended = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color seen = picture.At(x, y);
      blended += seen.r > 0.15f && seen.b > 0.15f && seen.g < 0.1f;
    }
  }
  EXPECT_GT(blended, 20);
  // The white square over the middle keeps its edge sharp.
  const int left = 80 - 25;
  for (int y = 130; y < 155; ++y) {
    EXPECT_EQ(picture.At(left, y), Color::White()) << y;
    EXPECT_NE(picture.At(left - 1, y), Color::White()) << y;
  }
}

// The overlay's flat panels need no depth, but a model among them is not hidden by the world's.
TEST_F(DisplayTest, AModelAmongThePanelsShowsOverTheWorld) {
  Spawn(R"(
children:
  Eye: {Camera: {clear: color, background: "#0000FF"}}
  Wall: {at: [0, 0, 0.5], scale: 4, MeshRenderer: {mesh: quad, material: unlit, color: "#FF0000"}}
  Panel: {Canvas: {}, children: {Model: {scale: 200, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#00FF00"}}}}})");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Draw().At(80, 142), Color::Green()) << i;
}

// The processor smooths a picture to the very pixels that the device's pass gives: over a slanted
// edge, under a shade that lets the world's edges through, and beside a panel that stops them,
// whether the picture fills the window or is stretched over one.
TEST_F(DisplayTest, TheProcessorSmoothsToTheSamePixelsAsTheDevice) {
  Spawn(R"(
children:
  Eye: {Camera: {clear: color, background: "#203060"}}
  Wall: {at: [0, 0, 3], rotation: [0, 0, 20], scale: 2, MeshRenderer: {mesh: quad, material: unlit, color: "#E0A020"}}
  Post: {at: [0.6, -0.4, 2.5], rotation: [0, 0, -35], scale: [0.2, 2, 1], MeshRenderer: {mesh: quad, material: unlit, color: "#30FF60"}}
  Panel: {Canvas: {}, children: {
    Square: {at: [0, 0], size: 200, Image: {}},
    Shade: {at: [0, -300], size: [640, 200], Image: {color: "#00000060"}}}})");
  for (const auto& [width, height] : {std::pair{160, 284}, std::pair{200, 300}}) {
    Display::UseSmoother(Smoother::Device);
    const Snapshot device = Draw(width, height);
    Display::UseSmoother(Smoother::Processor);
    const Snapshot processor = Draw(width, height);
    EXPECT_EQ(processor.pixels, device.pixels) << width;
  }
  Display::UseSmoother(std::nullopt);
}

// While the view turns and the processor smooths, each picture reaches the window as the next one
// is drawn, so the window goes through them all in order, each the same as the device makes it; a
// capture shows the last one drawn, and the window holds that one from then on. Unless pictures
// may overlap, each is shown at once. The interface over the world, an opaque strip across the
// foot, a shade over the world's edges and a badge that moves in every picture, is each picture's
// own and keeps its edges as drawn.
TEST_F(DisplayTest, ATurningViewShowsEachPictureAsTheNextIsDrawnAndACaptureShowsTheLast) {
  const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#203060'}");
  Spawn(
      "{at: [0, 0, 3], rotation: [0, 0, 20], scale: 2, MeshRenderer: {mesh: quad, material: "
      "unlit, color: '#E0A020'}}");
  const Ref<SceneObject> interface = Spawn(R"(
Canvas: {}
children:
  Strip: {at: [0, -518], size: [640, 100], Image: {color: "#3D2214"}}
  Shade: {at: [0, -100], size: [640, 300], Image: {color: "#FFFFFF50"}}
  Badge: {size: 90, Image: {color: "#FFFF00C0"}})");
  const Ref<SceneObject> badge = interface->Find("Badge");
  const auto turnTo = [&](int step) {
    eye->SetRotation(Quat::Euler(0, 4.0f * step, 0));
    badge->SetLocalPosition({-200.0f + 90.0f * static_cast<float>(step), 150, 0});
  };
  // Each pose as it is drawn and shown at once.
  Display::UseSmoother(Smoother::Device);
  Display::OverlapPictures(false);
  std::vector<Snapshot> poses;
  for (int step = 0; step < 5; ++step) {
    turnTo(step);
    poses.push_back(Draw());
    if (step > 0) EXPECT_NE(poses[step].pixels, poses[step - 1].pixels) << step;
  }
  Display::OverlapPictures(true);

  GLint window = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &window);
  const auto shown = [&] { return InWindow(window); };
  for (const Smoother smoother : {Smoother::Processor, Smoother::Device}) {
    Display::UseSmoother(smoother);
    turnTo(0);
    EXPECT_EQ(Draw().pixels, poses[0].pixels);
    // The first picture after it is shown at once, and again with the next.
    for (int step = 1; step < 5; ++step) {
      turnTo(step);
      Frame::Step([] { Display::DrawFrame(160, 284); });
      EXPECT_EQ(shown(), poses[std::max(1, step - 1)].pixels) << step;
    }
    EXPECT_EQ(Display::Capture().pixels, poses[4].pixels);
    EXPECT_FALSE(Display::ShowDrawn());
    EXPECT_EQ(shown(), poses[4].pixels);
  }

  // A window with time to spare shows each picture at once.
  Display::OverlapPictures(false);
  for (int step = 3; step >= 0; --step) {
    turnTo(step);
    Frame::Step([] { Display::DrawFrame(160, 284); });
    EXPECT_EQ(shown(), poses[step].pixels) << step;
    EXPECT_FALSE(Display::ShowDrawn()) << step;
  }
  Display::OverlapPictures(true);
  Display::UseSmoother(std::nullopt);
}

// A view at rest that starts to turn: its first moving picture waits to be shown as those after it
// do, while the window, which may have lost its picture in a swap, shows the last still one again.
// A capture shows the picture just drawn, and a view that comes to rest shows its still picture.
// A view that turns again draws into the surfaces that it kept, to the same pixels.
TEST_F(DisplayTest, AViewThatStartsToTurnShowsTheLastStillPictureWhileItsFirstWaits) {
  const Ref<SceneObject> eye = SpawnEyeOnAWall();
  const Ref<SceneObject> box = Spawn(
      "{at: [-1, 0.5, 6], rotation: [0, 0, 30], scale: 0.8, MeshRenderer: {mesh: cube, material: "
      "unlit}}");
  const auto turnTo = [&](int step) { eye->SetRotation(Quat::Euler(0, 3.0f * step, 0)); };
  GLint window = 0;
  const auto shown = [&] { return InWindow(window); };
  const auto drawn = [] { Frame::Step([] { Display::DrawFrame(160, 284); }); };
  const auto swapped = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  Display::OverlapPictures(false);
  std::vector<Snapshot> poses;
  for (int step = 0; step < 4; ++step) {
    turnTo(step);
    poses.push_back(Draw());
  }
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &window);
  Display::OverlapPictures(true);
  for (const Smoother smoother : {Smoother::Processor, Smoother::Device}) {
    Display::UseSmoother(smoother);
    const auto atRest = [&] {
      turnTo(0);
      for (int i = 0; i < 3; ++i) Draw();
      drawn();
    };
    for (int turn = 0; turn < 2; ++turn) {
      atRest();
      swapped();
      for (int step = 1; step < 4; ++step) {
        turnTo(step);
        drawn();
        EXPECT_EQ(shown(), poses[step - 1].pixels) << turn << " " << step;
        swapped();
      }
      // At rest again, its still picture is kept and shown.
      for (int i = 0; i < 3; ++i) drawn();
      EXPECT_EQ(shown(), poses[3].pixels) << turn;
      EXPECT_EQ(Display::Capture().pixels, poses[3].pixels) << turn;
    }
    atRest();
    turnTo(1);
    drawn();
    EXPECT_EQ(Display::Capture().pixels, poses[1].pixels);
    EXPECT_FALSE(Display::ShowDrawn());
  }
  Display::UseSmoother(std::nullopt);
}

// A still camera keeps its scenery drawn and draws only what moves; the picture is always the one
// that drawing everything again would give.
TEST_F(DisplayTest, AStillCameraShowsWhatMovesAndWhatChangesInItsKeptScenery) {
  const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#0000FF'}");
  const Ref<SceneObject> field = Spawn(R"(
at: [0, 0, 10]
Scenery: {chunkSize: 4}
children:
  Wall: {scale: [4, 8, 1], MeshRenderer: {mesh: quad, material: {shader: unlit, color: "#FF0000"}}})");
  const Ref<SceneObject> box =
      Spawn("{at: [-1, 0, 6], scale: 0.8, MeshRenderer: {mesh: cube, material: unlit}}");
  const auto boxAt = [&](float x) {
    box->SetPosition({x, 0, 6});
    return Draw();
  };

  // Drawn whole, then split to keep the scenery, then over what was kept.
  const Snapshot whole = boxAt(-1);
  EXPECT_EQ(whole.At(39, 142), Color::White());
  EXPECT_EQ(boxAt(-1).pixels, whole.pixels);
  EXPECT_EQ(boxAt(-1).pixels, whole.pixels);
  const Snapshot moved = boxAt(1);
  EXPECT_EQ(moved.At(39, 142), Color::Red());
  EXPECT_EQ(moved.At(121, 142), Color::White());
  // A turn of the camera and back draws everything again, and sees the same.
  eye->SetRotation(Quat::Euler(0, 5, 0));
  EXPECT_NE(Draw().pixels, moved.pixels);
  eye->SetRotation(Quat());
  EXPECT_EQ(Draw().pixels, moved.pixels);

  // What changes in the scenery itself shows at once, also when it has been kept for a while.
  const auto keptAfter = [&](auto change) {
    Draw();
    Draw();
    change();
    return Draw().At(39, 142);
  };
  EXPECT_EQ(keptAfter([&] { field->GetComponent<Scenery>()->color = Color::Hex(0x808080); }),
            Color::Bytes(0x80, 0, 0, 0xFF));
  EXPECT_EQ(keptAfter([&] {
              field->ComponentAt<MeshRenderer>("Wall")->sharedMaterial()->SetColor(Color::Green());
            }),
            Color::Bytes(0, 0x80, 0, 0xFF));
  EXPECT_EQ(keptAfter([&] { field->SetActive(false); }), Color::Blue());
}

// Where little changes, a still camera's picture is smoothed on the processor as the next one is
// drawn, and reaches the window with it: each is the picture shown at once, and a capture, a turn
// of the view or a window with time to spare shows the last one.
TEST_F(DisplayTest, AStillCameraShowsWhatChangedAsTheNextPictureIsDrawn) {
  const Ref<SceneObject> eye = SpawnEyeOnAWall();
  const Ref<SceneObject> box =
      Spawn("{rotation: [0, 0, 30], scale: 0.8, MeshRenderer: {mesh: cube, material: unlit}}");
  const auto pose = [&](int step) { box->SetPosition({-1.5f + step * 0.7f, 0.5f, 6}); };
  GLint window = 0;
  const auto shown = [&] { return InWindow(window); };
  const auto drawn = [] { Frame::Step([] { Display::DrawFrame(160, 284); }); };
  Display::UseSmoother(Smoother::Processor);
  Display::OverlapPictures(false);
  std::vector<Snapshot> poses;
  for (int step = 0; step < 5; ++step) {
    pose(step);
    poses.push_back(Draw());
  }
  eye->SetRotation(Quat::Euler(0, 5, 0));
  const Snapshot turned = Draw();
  eye->SetRotation(Quat());
  for (int i = 0; i < 2; ++i) Draw();
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &window);

  Display::OverlapPictures(true);
  pose(0);
  EXPECT_EQ(Draw().pixels, poses[0].pixels);
  for (int step = 1; step < 5; ++step) {
    pose(step);
    drawn();
    EXPECT_EQ(shown(), poses[step - 1].pixels) << step;
  }
  EXPECT_EQ(Display::Capture().pixels, poses[4].pixels);
  EXPECT_FALSE(Display::ShowDrawn());
  // A screen without the world in between shows the waiting picture first, and keeps none.
  pose(3);
  drawn();
  eye->SetActive(false);
  drawn();
  EXPECT_FALSE(Display::ShowDrawn());
  eye->SetActive(true);
  EXPECT_EQ(Draw().pixels, poses[3].pixels);
  // A turn shows the last picture, and its own waits to be shown, as those after it do.
  pose(3);
  drawn();
  eye->SetRotation(Quat::Euler(0, 5, 0));
  pose(4);
  drawn();
  EXPECT_EQ(shown(), poses[3].pixels);
  EXPECT_EQ(Display::Capture().pixels, turned.pixels);
  eye->SetRotation(Quat());
  for (int i = 0; i < 3; ++i) Draw();
  pose(2);
  drawn();
  Display::OverlapPictures(false);
  pose(1);
  drawn();
  EXPECT_EQ(shown(), poses[1].pixels);
  EXPECT_FALSE(Display::ShowDrawn());
  Display::OverlapPictures(true);
  Display::UseSmoother(std::nullopt);
}

// A still camera smooths again only where its picture changed since the last one: what moves in
// the world, behind the scenery too, what a second camera draws and what changes in the overlay,
// and the overlay is drawn again only there, a shade over what moves among it. Each picture is the
// one that drawing and smoothing everything again gives.
TEST_F(DisplayTest, AStillCameraSmoothsOnlyWhatChangedAndShowsTheSamePicture) {
  const Ref<SceneObject> eye = Spawn(R"(
children:
  Eye: {Camera: {clear: color, background: "#0000FF", cullingMask: {except: [UI]}}}
  Gun: {Camera: {depth: 1, clear: depth, cullingMask: [UI]}})");
  Spawn(R"(
at: [0, 0, 10]
Scenery: {chunkSize: 4}
children:
  Wall: {rotation: [0, 0, 25], scale: [4, 8, 1], MeshRenderer: {mesh: quad, material: {shader: unlit, color: "#FF0000"}}}
  Pillar: {at: [0, 0, -6], scale: [0.3, 8, 1], MeshRenderer: {mesh: quad, material: {shader: unlit, color: "#FF00FF"}}})");
  const Ref<SceneObject> box =
      Spawn("{rotation: [0, 0, 30], scale: 0.8, MeshRenderer: {mesh: cube, material: unlit}}");
  const Ref<SceneObject> barrel = Spawn(
      "{layer: UI, rotation: [0, 0, 60], scale: [0.2, 2, 1], MeshRenderer: {mesh: quad, "
      "material: {shader: unlit, color: '#00FF00'}}}");
  // Canvases of their own, so that each is an item of the overlay.
  Spawn(
      "{Canvas: {}, children: {Bar: {at: [0, 500], size: [600, 80], Image: {color: "
      "'#FFFFFF80'}}}}");
  Spawn(
      "{Canvas: {}, children: {Shade: {at: [0, 80], size: [640, 24], Image: {color: "
      "'#00000060'}}}}");
  // An opaque panel that what moves goes under, and a see-through one over it.
  Spawn(
      "{Canvas: {}, children: {Cover: {at: [-60, 60], size: [260, 200], Image: {color: "
      "'#336699'}}, Glass: {at: [130, 60], size: [120, 100], Image: {color: '#FFFFFF40'}}}}");
  const Ref<SceneObject> badge =
      Spawn("{Canvas: {}, children: {Badge: {size: 90, Image: {color: '#FFFF00'}}}}")
          ->Find("Badge");
  const auto pose = [&](int step) {
    box->SetPosition({-1.5f + step * 0.7f, 0.5f, 6});
    barrel->SetPosition({1 - step * 0.2f, -1.5f, 4 + step * 0.5f});
    badge->SetLocalPosition({-200.0f + step * 150, -300, 0});
    badge->SetActive(step != 2);
  };
  const auto drawnWhole = [&](int step) {
    pose(step);
    eye->SetRotation(Quat::Euler(0, 5, 0));
    Draw(320, 568);
    eye->SetRotation(Quat());
    return Draw(320, 568);
  };

  const auto keptBy = [&](Smoother smoother) {
    Display::UseSmoother(smoother);
    pose(0);
    // Drawn whole, then split to keep the scenery: the picture after that smooths only what
    // changed already.
    eye->SetRotation(Quat::Euler(0, 5, 0));
    Draw(320, 568);
    eye->SetRotation(Quat());
    for (int i = 0; i < 2; ++i) Draw(320, 568);
    std::vector<Snapshot> kept;
    for (int step = 1; step < 5; ++step) {
      pose(step);
      kept.push_back(Draw(320, 568));
      // The device smooths a few areas, two triangles each, where the whole picture takes one;
      // the processor smooths all of it as fast.
      if (smoother == Smoother::Device) {
        EXPECT_GT(Display::stats()[RenderPass::PostProcessing].triangles, 2) << step;
      }
    }
    return kept;
  };
  const std::vector<Snapshot> kept = keptBy(Smoother::Device);
  const std::vector<Snapshot> keptByProcessor = keptBy(Smoother::Processor);
  Display::UseSmoother(Smoother::Device);
  for (int step = 1; step < 5; ++step) {
    const Snapshot whole = drawnWhole(step);
    EXPECT_EQ(kept[step - 1].pixels, whole.pixels) << step;
    EXPECT_EQ(keptByProcessor[step - 1].pixels, whole.pixels) << step;
  }
  Display::UseSmoother(std::nullopt);
}

// While an eye stands still, as a turning view's does, still scenery is drawn without the
// triangles that face away from it, and looks as it does with them; an eye that then moves a
// little sees the faces that turn towards it. Also in a mirrored field, and for two cameras.
TEST_F(DisplayTest, AStandingEyeLeavesOutTheSceneryThatFacesAwayAndSeesTheSame) {
  WriteContent("textures/lens.yaml", "renderTarget: [64, 64]");
  const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#0000FF'}");
  const Ref<SceneObject> scope = Spawn(
      "{at: [0, 0, 1], active: false, Camera: {target: lens, clear: color, background: '#000'}}");
  for (const float side : {1.0f, -1.0f}) {
    // A block whose left face lies a little to the right of the eye, and a few beyond.
    const std::string yaml = Format(R"(
scale: [{0}, 1, 1]
Scenery: {{chunkSize: 4}}
children:
  Near: {{at: [1.3, 0, 3], scale: 2, MeshRenderer: {{mesh: cube, material: lit, color: "#FF0000"}}}}
  Far: {{at: [-3, 0, 8], scale: 1.5, MeshRenderer: {{mesh: cube, material: lit, color: "#00FF00"}}}}
  Farther: {{at: [2, 1, 12], rotation: [30, 40, 0], scale: 2, MeshRenderer: {{mesh: cube, material: lit}}}})",
                                    side);
    Ref<SceneObject> field = Spawn(yaml);
    const auto seenFrom = [&](Vec3 at, float turn) {
      eye->SetPosition({at.x * side, at.y, at.z});
      eye->SetRotation(Quat::Euler(0, turn * side, 0));
      return Draw();
    };
    const auto drawn = [] { return Display::stats()[RenderPass::Opaque].triangles; };
    // A field seen for the first time is drawn whole.
    int all = 0;
    const auto whole = [&](Vec3 at, float turn) {
      DestroyNow(field);
      field = Spawn(yaml);
      const Snapshot picture = seenFrom(at, turn);
      all = drawn();
      return picture;
    };
    const Vec3 standing(0.4f, 0, 0);
    const Snapshot wholeThere = whole(standing, 0);
    seenFrom(standing, 4);
    EXPECT_EQ(seenFrom(standing, 0).pixels, wholeThere.pixels) << side;
    EXPECT_LT(drawn(), all * 3 / 4) << side;

    // The near block's left face turns towards an eye that steps past its plane.
    const Vec3 stepped(0.1f, 0, 0);
    const Snapshot afterStep = seenFrom(stepped, 0);
    EXPECT_LT(drawn(), all * 3 / 4) << side;
    EXPECT_EQ(afterStep.pixels, whole(stepped, 0).pixels) << side;
    EXPECT_NE(afterStep.pixels, wholeThere.pixels) << side;
    // An eye on the move draws every triangle again, such as those of the far side of the block.
    seenFrom(standing, 4);
    seenFrom(standing, 0);
    EXPECT_LT(drawn(), all * 3 / 4) << side;
    const Snapshot moving = seenFrom({3.2f, 0.3f, -1}, -15);
    EXPECT_EQ(moving.pixels, whole({3.2f, 0.3f, -1}, -15).pixels) << side;
    // Far from where they were picked, they are picked again once the eye stands, also for a
    // second camera elsewhere.
    const Vec3 away(-2, 0.5f, 1);
    scope->SetActive(true);
    const Snapshot fromAway = whole(away, -10);
    const int both = all;
    seenFrom(away, -6);
    EXPECT_EQ(seenFrom(away, -10).pixels, fromAway.pixels) << side;
    EXPECT_LT(drawn(), both * 3 / 4) << side;
    scope->SetActive(false);
    DestroyNow(field);
  }
}

// Two walls with a gap between them, a block behind one, one behind the gap and one past a wall's
// outer edge; the eye stands a little off the middle.
TEST_F(DisplayTest, AStandingEyeLeavesOutWhatNearerSceneryHidesAndSeesTheSame) {
  const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#0000FF'}");
  // To the right, a third wall and a block behind it, which the view sees only once it turns.
  const auto field = [](bool hidden) {
    return Format(R"(
Scenery: {{chunkSize: 12}}
children:
  Left: {{at: [-5.5, 0, 20], scale: [9, 16, 1], MeshRenderer: {{mesh: cube, material: lit, color: "#FF0000"}}}}
  Right: {{at: [5.5, 0, 20], scale: [9, 16, 1], MeshRenderer: {{mesh: cube, material: lit, color: "#FF0000"}}}}
  Gap: {{at: [0, 0, 40], rotation: [20, 30, 0], scale: 2, MeshRenderer: {{mesh: cube, material: lit, color: "#00FF00"}}}}
  Edge: {{at: [21, 2, 40], rotation: [10, 40, 0], scale: 4, MeshRenderer: {{mesh: cube, material: lit}}}}
  Aside: {{at: [20, 0, 0], scale: [1, 16, 16], MeshRenderer: {{mesh: cube, material: lit}}}}
{0})",
                  hidden ? "  Hidden: {at: [-8, 3, 45], rotation: [0, 20, 10], scale: 3, "
                           "MeshRenderer: {mesh: cube, material: lit, color: '#FFFF00'}}\n"
                           "  Behind: {at: [40, -2, 3], rotation: [10, 0, 30], scale: 3, "
                           "MeshRenderer: {mesh: cube, material: lit, color: '#FFFF00'}}"
                         : "");
  };
  const auto drawn = [] { return Display::stats()[RenderPass::Opaque].triangles; };
  // Each picture turns the view, so that a kept picture of the scenery does not stand in for it.
  const auto seenFrom = [&](Vec3 at, float turn = 0) {
    eye->SetPosition(at);
    eye->SetRotation(Quat::Euler(0, turn, 0));
    return Draw();
  };
  // What is hidden is worked out apart from the pictures, from the second one on.
  const auto standing = [&](Vec3 at, float turn = 0) {
    seenFrom(at, turn + 1);
    seenFrom(at, turn);
    Display::AwaitHidden();
    seenFrom(at, turn + 1);
    return seenFrom(at, turn);
  };
  const Vec3 there(0.3f, 0.2f, 0);
  Ref<SceneObject> scenery = Spawn(field(false));
  const Snapshot without = standing(there);
  const int drawnWithout = drawn();
  standing(there, 90);
  const int drawnAsideWithout = drawn();
  DestroyNow(scenery);
  scenery = Spawn(field(true));
  const Snapshot whole = seenFrom(there, 0);
  const int all = drawn();
  const Snapshot left = standing(there);
  EXPECT_EQ(left.pixels, whole.pixels);
  EXPECT_EQ(left.pixels, without.pixels);
  // Only the hidden block costs nothing; what shows through the gap and past the edge stays.
  EXPECT_EQ(drawn(), drawnWithout);
  EXPECT_LT(drawn(), all - 3);
  EXPECT_NE(left.pixels, seenFrom(there, 1).pixels);
  // Nor does the block behind the wall to the right, once the view has turned to it.
  const Snapshot aside = standing(there, 90);
  EXPECT_EQ(drawn(), drawnAsideWithout);

  // An eye that moves draws what it hid again, and sees what drawing all shows.
  const Vec3 stepped = there + Vec3(0.2f, 0, 0);
  const Snapshot afterStep = seenFrom(stepped);
  EXPECT_GT(drawn(), drawnWithout);
  DestroyNow(scenery);
  scenery = Spawn(field(true));
  EXPECT_EQ(afterStep.pixels, seenFrom(stepped).pixels);
  EXPECT_EQ(aside.pixels, seenFrom(there, 90).pixels);
  DestroyNow(scenery);
}

// A benchmark tells a picture that lays a standing eye's cover from one that only draws: the
// picture after the eye first stood begins it, and once it is laid no picture waits on it.
TEST_F(DisplayTest, APictureTellsOfTheCoversItBeginsAndThoseStillLaid) {
  const Ref<SceneObject> eye = SpawnEyeBeforeAWall();
  const auto seenFrom = [&](float turn) {
    eye->SetRotation(Quat::Euler(0, turn, 0));
    Draw();
    return std::pair(Display::stats().coversBegun, Display::stats().coversLaying);
  };
  EXPECT_EQ(seenFrom(1).first, 0);
  EXPECT_EQ(seenFrom(0).first, 1);
  Display::AwaitHidden();
  EXPECT_EQ(seenFrom(1), std::pair(0, 0));
  EXPECT_EQ(seenFrom(0), std::pair(0, 0));
  // A step away gives up the cover, and the eye stands anew.
  eye->SetPosition({1, 0, 0});
  EXPECT_EQ(seenFrom(1).first, 0);
  EXPECT_EQ(seenFrom(0).first, 1);
  Display::AwaitHidden();
}

// A frame that is not drawn, as while a window is hidden or a view waits for the player, still
// tells that the eye stands: the first picture after it begins the cover where the eye has not
// moved since the frame before, and waits for a second picture where it has.
TEST_F(DisplayTest, AnEyeThatStoodThroughAFrameBeginsItsCoverInItsFirstPicture) {
  const Ref<SceneObject> eye = SpawnEyeBeforeAWall();
  const auto begun = [] {
    Draw();
    return Display::stats().coversBegun;
  };
  Frame::Step();
  EXPECT_EQ(begun(), 1);
  Display::AwaitHidden();
  // It steps aside in a frame that is not drawn, and stands there through the next.
  eye->SetPosition({1, 0, 0});
  Frame::Step();
  EXPECT_EQ(begun(), 1);
  Display::AwaitHidden();
  // It steps again in the frame that is drawn.
  eye->SetPosition({2, 0, 0});
  EXPECT_EQ(begun(), 0);
  EXPECT_EQ(begun(), 1);
  Display::AwaitHidden();
  // A camera that has just come has stood nowhere.
  const Ref<SceneObject> other = Spawn("Camera: {clear: color, background: '#0000FF'}");
  other->SetPosition({-1, 0, 0});
  eye->SetActive(false);
  EXPECT_EQ(begun(), 0);
  EXPECT_EQ(begun(), 1);
  Display::AwaitHidden();
}

// A camera that says where it is to stand next has the cover there laid while it stands where it
// is, and leaves out what that hides from its first picture there; unless it no longer draws
// something that the cover was laid with, which would then hide what shows.
TEST_F(DisplayTest, ACameraThatSaysWhereItStandsNextFindsItsCoverLaidThere) {
  const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#0000FF'}");
  Camera& camera = *eye->GetComponent<Camera>();
  Spawn(R"(
layer: Wall
Scenery: {chunkSize: 12}
children:
  Wall: {layer: Wall, at: [0, 0, 20], scale: [20, 16, 1], MeshRenderer: {mesh: cube, material: lit, color: "#FF0000"}}
)");
  Spawn(R"(
Scenery: {chunkSize: 12}
children:
  Hidden: {at: [1, 2, 40], rotation: [0, 20, 10], scale: 3, MeshRenderer: {mesh: cube, material: lit, color: "#FFFF00"}}
  Aside: {at: [-4, -5, 8], rotation: [10, 30, 0], scale: 1, MeshRenderer: {mesh: cube, material: lit}}
)");
  const Vec3 here(-1, 0, 0);
  const Vec3 next(0.3f, 0.2f, 0.3f);
  const LayerMask everything = LayerMask::All();
  const LayerMask noWalls = ~LayerMask::Of(Layers::Find("Wall"));
  const auto seenFrom = [&](Vec3 at, float turn) {
    eye->SetPosition(at);
    eye->SetRotation(Quat::Euler(0, turn, 0));
    return std::pair(Draw(), Display::stats().coversBegun);
  };
  const auto triangles = [] { return Display::stats()[RenderPass::Opaque].triangles; };
  // The eye stands here until its own cover is laid, and then lays the one for where it goes.
  const auto standHere = [&] {
    seenFrom(here, 1);
    EXPECT_EQ(seenFrom(here, 0).second, 1);
    Display::AwaitHidden();
    EXPECT_EQ(seenFrom(here, 1).second, 1);
    Display::AwaitHidden();
  };
  // Drawn whole, as by a camera that says nothing, with and without the walls.
  const auto [whole, begunWhole] = seenFrom(next, 0);
  const int all = triangles();
  camera.cullingMask = noWalls;
  seenFrom(here, 0);
  const Snapshot wholeWithoutWalls = seenFrom(next, 0).first;
  camera.cullingMask = everything;

  camera.nextStand = Camera::NextStand{.localPosition = next, .cullingMask = everything};
  standHere();
  const auto [arrived, begunThere] = seenFrom(next, 0);
  EXPECT_EQ(begunThere, 0);
  EXPECT_EQ(arrived.pixels, whole.pixels);
  EXPECT_LT(triangles(), all);

  // The walls stop being drawn on the way: what they hid shows.
  standHere();
  camera.cullingMask = noWalls;
  EXPECT_EQ(seenFrom(next, 0).first.pixels, wholeWithoutWalls.pixels);
  EXPECT_NE(wholeWithoutWalls.pixels, whole.pixels);
}

// What a standing eye leaves out is picked along with its cover, apart from the pictures, from the
// scenery as it was when the cover was asked for: a chunk that gains a piece meanwhile, or a field
// that goes, is seen as it is once the cover comes.
TEST_F(DisplayTest, SceneryThatChangesWhileAStandingEyesCoverIsLaidIsSeenAsItIs) {
  const Ref<SceneObject> eye = Spawn("Camera: {clear: color, background: '#0000FF'}");
  const Asset<Mesh> cube = Resources::Load<Mesh>("cube");
  // A wall, a block that it hides, one in front of it, and one more to come in that chunk.
  const auto piece = [&](const Ref<SceneObject>& scenery, Vec3 at, Vec3 turn, Vec3 size,
                         uint32_t color) {
    scenery->GetComponent<Scenery>()->Add(cube, Mat4::TRS(at, Quat::Euler(turn), size),
                                          Color::Hex(color));
  };
  const auto field = [&] {
    Ref<SceneObject> scenery = Spawn("Scenery: {chunkSize: 100, material: lit}");
    piece(scenery, {0, 0, 20}, {}, {14, 16, 1}, 0xFF0000);
    piece(scenery, {1, 2, 30}, {0, 20, 10}, Vec3(3), 0xFFFFFF);
    piece(scenery, {-3, -1, 8}, {10, 30, 0}, Vec3(1), 0x00FF00);
    return scenery;
  };
  const auto grow = [&](const Ref<SceneObject>& scenery) {
    piece(scenery, {2, 1, 10}, {0, 45, 0}, Vec3(1.5f), 0xFFFF00);
  };
  const Vec3 there(0.3f, 0.2f, 0);
  const auto seenFrom = [&](float turn) {
    eye->SetPosition(there);
    eye->SetRotation(Quat::Euler(0, turn, 0));
    return Draw();
  };
  // Drawn whole, as a view that has just come to this place draws it.
  Ref<SceneObject> scenery = field();
  grow(scenery);
  const Snapshot whole = seenFrom(0);
  const int all = Display::stats()[RenderPass::Opaque].triangles;
  DestroyNow(scenery);
  eye->SetPosition({-2, 0, 0});
  Draw();

  scenery = field();
  seenFrom(1);
  seenFrom(0);
  grow(scenery);
  Display::AwaitHidden();
  seenFrom(1);
  EXPECT_EQ(seenFrom(0).pixels, whole.pixels);
  EXPECT_LT(Display::stats()[RenderPass::Opaque].triangles, all);

  // The field goes while the cover of an eye elsewhere is laid, and another comes.
  eye->SetPosition({-2, 0, 0});
  Draw();
  Draw();
  DestroyNow(scenery);
  scenery = field();
  grow(scenery);
  Display::AwaitHidden();
  seenFrom(1);
  seenFrom(0);
  Display::AwaitHidden();
  seenFrom(1);
  EXPECT_EQ(seenFrom(0).pixels, whole.pixels);
  EXPECT_LT(Display::stats()[RenderPass::Opaque].triangles, all);
  DestroyNow(scenery);
}

// A turning camera leaves the world undrawn under the overlay's opaque strips across the whole
// width at the foot or the head of the screen, such as an advertisement's, and shows the picture
// that drawing it there too gives: what a standing camera draws, since it keeps the world whole.
TEST_F(DisplayTest, TheWorldUnderAnOpaqueStripAcrossTheScreenIsLeftUndrawn) {
  WriteContent("sprites/mark.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
  <rect width="8" height="8" fill="#00FF00"/></svg>)");
  const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
  Spawn(R"(
at: [0, 0, 10]
Scenery: {chunkSize: 4}
children:
  Wall: {rotation: [0, 0, 25], scale: [4, 14, 1], MeshRenderer: {mesh: quad, material: {shader: unlit, color: "#FF0000"}}})");
  // A sprite's loose triangles that lie wholly at the foot of the screen.
  Spawn("{at: [1, -5.4, 10], SpriteRenderer: {sprite: mark, pixelsPerUnit: 16}}");
  // A strip at the foot with a shade over it and over the world above it, a strip at the head,
  // a see-through strip and one short of the edges.
  const std::pair<const char*, bool> cases[] = {
      {"Foot: {at: [0, -518], size: [640, 100], Image: {color: '#3D2214'}}, "
       "Shade: {at: [0, -488], size: [640, 100], Image: {color: '#FFFFFF40'}}",
       true},
      {"Head: {at: [0, 518], size: [640, 100], Image: {color: '#3D2214'}}", false},
      {"Foot: {at: [0, -518], size: [640, 100], Image: {color: '#3D2214F0'}}", false},
      {"Foot: {at: [0, -518], size: [600, 100], Image: {color: '#3D2214'}}", false},
  };
  Display::UseSmoother(Smoother::Device);
  float yaw = 0;
  for (const auto& [strips, hidesSprite] : cases) {
    const Ref<SceneObject> overlay = Spawn(std::string("{Canvas: {}, children: {") + strips + "}}");
    eye->SetRotation(Quat::Euler(0, yaw += 1, 0));
    const Snapshot turning = Draw(320, 568);
    const int turningTriangles = Display::stats().triangles;
    const Snapshot standing = Draw(320, 568);
    EXPECT_EQ(turning.pixels, standing.pixels) << strips;
    EXPECT_EQ(turningTriangles < Display::stats().triangles, hidesSprite) << strips;
    DestroyNow(overlay);
  }
  Display::UseSmoother(std::nullopt);
}

TEST_F(DisplayTest, APortraitIsRenderedOnlyWhenNeededAndFramesItsModel) {
  WriteContent("templates/ball.yaml",
               "children: {Ball: {at: [50, 9, 0], MeshRenderer: {mesh: sphere}}}");
  const Asset<Texture> portrait = Portrait("ball", {.size = {64, 32}});
  RunFrames();
  EXPECT_FALSE(Display::isOpen());

  const auto alphaAt = [&](int x, int y) { return portrait->Pixels()[4 * (y * 64 + x) + 3]; };
  EXPECT_EQ(alphaAt(32, 3), 255);
  EXPECT_EQ(alphaAt(32, 28), 255);
  EXPECT_EQ(alphaAt(14, 16), 0);
}

// A portrait of one part draws that part alone and frames it whole, though the rest of the model
// would hide it; a part that the model lacks is an error.
TEST_F(DisplayTest, APortraitOfOnePartShowsThatPartAloneAndWhole) {
  WriteContent("templates/figure.yaml", R"(
children:
  Body: {scale: 3, MeshRenderer: {mesh: sphere}}
  Belt: {at: [0.2, 0, 0], MeshRenderer: {mesh: cube}})");
  constexpr int kSide = 48;
  const Asset<Texture> belt =
      Portrait("figure", {.size = {kSide, kSide}, .yaw = 0, .pitch = 0, .part = "Belt"});
  const auto alphaAt = [&](int x, int y) { return belt->Pixels()[4 * (y * kSide + x) + 3]; };
  EXPECT_EQ(alphaAt(kSide / 2, kSide / 2), 255);
  for (int i = 0; i < kSide; ++i) {
    for (const auto& [x, y] :
         {std::pair(i, 0), std::pair(i, kSide - 1), std::pair(0, i), std::pair(kSide - 1, i)})
      ASSERT_EQ(alphaAt(x, y), 0) << x << ", " << y;
  }

  const Asset<Texture> none = Portrait("figure", {.size = {kSide, kSide}, .part = "Hat"});
  none->Pixels();
  ExpectError("its part 'Hat'");
}

// An opaque picture at its own size shows each texel on one pixel, keeps its place between what is
// drawn before and after it, and is cut by its mask, wherever the window puts the picture.
TEST_F(DisplayTest, AFlatPictureShowsItsTexelsAsTheyAreInItsPlaceAmongThePanels) {
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Under: {size: 200, Image: {}}
  View:
    at: [-8, 0]
    size: [48, 32]
    Mask: {}
    children: {Picture: {at: [8, 0], size: [64, 32], Image: {material: interface_opaque}}}
  Over: {at: [-24, 0], size: [16, 32], Image: {color: "#FF000080"}})");
  ShowPattern(canvas->At("View/Picture"));
  // What a frame before showed is gone.
  canvas->At("Under")->SetSize(Vec2(400));
  Draw(640, 1136);
  canvas->At("Under")->SetSize(Vec2(200));
  // The picture spans 288 to 352 across and 552 to 584 up; its mask ends at 336.
  for (const int width : {640, 700}) {
    const Snapshot picture = Draw(width, 1136);
    const int left = 288 + (width - 640) / 2;
    const auto seen = [&](int x, int y) { return picture.At(left + x, 552 + y); };
    for (int y = 0; y < 32; ++y) {
      for (int x = 16; x < 48; ++x) ASSERT_EQ(seen(x, y), Texel(x, y)) << x << ", " << y;
      EXPECT_EQ(seen(48, y), Color::White()) << y;
      EXPECT_EQ(seen(63, y), Color::White()) << y;
      EXPECT_NEAR(seen(8, y).r, (Texel(8, y).r + 1) / 2, 0.01f) << y;
      EXPECT_NEAR(seen(8, y).g, Texel(8, y).g / 2, 0.01f) << y;
    }
    EXPECT_EQ(picture.At(left - 150, 552), Color::Black());
  }
}

// A picture that fills the screen leaves nothing of the last frame, and what moves over it stays
// where it was drawn.
TEST_F(DisplayTest, APictureOverTheWholeScreenIsDrawnAfreshEachFrame) {
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Page: {size: [640, 1136], Image: {material: interface_opaque}}
  Dot: {size: 20, Image: {}})");
  ShowPattern(canvas->At("Page"));
  Draw(640, 1136);
  canvas->At("Dot")->SetAnchoredPosition({100, 0});
  const Snapshot picture = Draw(640, 1136);
  EXPECT_EQ(picture.At(320, 568), Texel(320, 568));
  EXPECT_EQ(picture.At(420, 568), Color::White());
  EXPECT_EQ(picture.At(5, 1130), Texel(5, 1130));
}

// An opaque strip drawn over a picture that fills the screen shows whole where the picture is not
// copied under it, a panel that it hides wholly does not show through, one that it hides in part
// shows the rest, and one drawn before the picture stays hidden; nothing of a frame before is left.
TEST_F(DisplayTest, AnOpaqueStripOverAPictureOfTheWholeScreenShowsWholeOverTheLastFrame) {
  const auto screen = [&](const std::string& children) {
    const Ref<SceneObject> canvas = Spawn("{Canvas: {}, children: {" + children + "}}");
    if (const Ref<SceneObject> page = canvas->Find("Page")) ShowPattern(page);
    const Snapshot picture = Draw(640, 1136);
    DestroyNow(canvas);
    return picture;
  };
  const std::string page = "Page: {size: [640, 1136], Image: {material: interface_opaque}}";
  const std::string foot = "Foot: {at: [0, -518], size: [640, 100], Image: {color: '#3D2214'}}";
  const std::string head = "Head: {at: [0, 523], size: [640, 90], Image: {color: '#3D2214'}}";
  const std::string narrow = "Foot: {at: [0, -518], size: [600, 100], Image: {color: '#3D2214'}}";
  const std::string under = "Dot: {at: [0, -518], size: 20, Image: {color: '#FF0000'}}";
  const std::string across = "Dot: {at: [0, -468], size: 20, Image: {color: '#FF0000'}}";
  const Snapshot alone = screen(page);
  const Color strip = Color::Bytes(0x3D, 0x22, 0x14);
  const Color red = Color::Bytes(255, 0, 0);
  // How many pixels show the strip, and the panel, where the picture alone would show.
  const std::tuple<std::string, int, int> cases[] = {
      {page + ", " + foot, 640 * 100, 0},
      {foot + ", " + page, 0, 0},
      {page + ", " + foot + ", " + head, 640 * 190, 0},
      {page + ", " + narrow, 600 * 100, 0},
      {page + ", " + under + ", " + foot, 640 * 100, 0},
      {page + ", " + across + ", " + foot, 640 * 100, 20 * 10},
  };
  for (const auto& [children, stripPixels, redPixels] : cases) {
    screen("Cover: {size: [640, 1136], Image: {color: '#FFFFFF'}}");
    const Snapshot picture = screen(children);
    std::map<uint32_t, int> shown;
    for (int y = 0; y < 1136; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (picture.At(x, y) != alone.At(x, y)) ++shown[picture.At(x, y).packed()];
      }
    }
    EXPECT_EQ(shown[strip.packed()], stripPixels) << children;
    EXPECT_EQ(shown[red.packed()], redPixels) << children;
    EXPECT_EQ(shown.size(), 2) << children;
  }
}

// A flat screen draws again, over the last picture, only the squares where its panels are not as
// they were, and shows what a picture drawn whole shows: a panel that moves, one hidden and shown
// again, one that turns, and a picture copied in when drawn whole and drawn cut to squares when
// not.
TEST_F(DisplayTest, AFlatScreenDrawsAgainOnlyWhereItChangedToTheSamePixels) {
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Back: {size: [640, 1136], Image: {color: "#204030"}}
  Page: {at: [0, 200], size: [400, 300], Image: {material: interface_opaque}}
  Glow: {at: [0, 200], size: 260, Image: {color: "#FFE68060"}}
  Badge: {size: 90, Image: {color: "#FFFF00C0"}}
  Tag: {at: [0, -300], size: [300, 60], Image: {color: "#336699"}}
  Cover: {active: false, size: [640, 1136], Image: {color: "#FFFFFF"}})");
  ShowPattern(canvas->At("Page"));
  const auto pose = [&](int step) {
    canvas->At("Badge")->SetAnchoredPosition({-200.0f + step * 130, -100});
    canvas->At("Tag")->SetActive(step != 2);
    canvas->At("Glow")->SetLocalEuler({0, 0, step * 7.0f});
  };
  std::vector<Snapshot> kept;
  pose(0);
  Draw(640, 1136);
  for (int step = 1; step < 5; ++step) {
    pose(step);
    kept.push_back(Draw(640, 1136));
  }
  // Where nothing changed, nothing is drawn again.
  Draw(640, 1136);
  EXPECT_EQ(Display::stats().triangles, 0);
  for (int step = 1; step < 5; ++step) {
    // A cover over the whole screen changes every square, so that the next picture is drawn whole.
    pose(step);
    canvas->At("Cover")->SetActive(true);
    Draw(640, 1136);
    canvas->At("Cover")->SetActive(false);
    EXPECT_EQ(kept[step - 1].pixels, Draw(640, 1136).pixels) << step;
  }
  // A panel over most of the screen that changes in every picture: what lies under it is kept as a
  // picture of its own and copied in.
  canvas->At("Glow")->SetSize(Vec2(1000));
  kept.clear();
  for (int step = 5; step < 9; ++step) {
    pose(step);
    kept.push_back(Draw(640, 1136));
  }
  for (int step = 7; step < 9; ++step) {
    pose(step);
    canvas->At("Page")->SetActive(false);
    Draw(640, 1136);
    canvas->At("Page")->SetActive(true);
    EXPECT_EQ(kept[step - 5].pixels, Draw(640, 1136).pixels) << step;
  }
}

// A drawing of 300 by 300 of those shapes.
std::string DrawingOf(const std::string& shapes) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300">)" + shapes + "</svg>";
}

// A panel that changes in every picture over a part of a flat screen, as a turning light does:
// once it has been the first to change in two pictures running, what lies under it is kept as a
// picture of its own and copied into the squares that it reaches, in place of drawing those
// panels there again, to the pixels of a picture drawn whole.
TEST_F(DisplayTest, AFlatScreenKeepsWhatLiesUnderAPanelThatChangesInEveryPicture) {
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Back: {size: [640, 1136], Image: {color: "#204030"}}
  Page: {at: [0, 200], size: [400, 300], Image: {material: interface_opaque}}
  Stripe: {at: [0, 200], size: [600, 40], Image: {color: "#FF000080"}}
  Glow: {at: [0, 200], size: 260, Image: {color: "#FFE68060"}}
  Tag: {at: [0, 180], size: [300, 60], Image: {color: "#336699C0"}})");
  ShowPattern(canvas->At("Page"));
  const auto turn = [&](int step) { canvas->At("Glow")->SetLocalEuler({0, 0, step * 7.0f}); };
  std::vector<Snapshot> whole;
  for (int step = 0; step < 5; ++step) {
    Display::Close();
    turn(step);
    whole.push_back(Draw(640, 1136));
  }
  Display::Close();
  std::vector<int> triangles;
  for (int step = 0; step < 5; ++step) {
    turn(step);
    EXPECT_EQ(Draw(640, 1136).pixels, whole[step].pixels) << step;
    triangles.push_back(Display::stats().triangles);
  }
  // The third picture keeps what lies under the glow, and those after it draw only the glow and
  // what lies over it.
  EXPECT_LT(triangles[3], triangles[1]);
  EXPECT_EQ(triangles[4], triangles[3]);
}

// Under a picture whose texels are opaque, such as a card, a flat screen does not draw again what
// turns or moves there, as long as nothing over the card changes there too; under its translucent
// half, and where a badge moves over it, it does, to the pixels of a picture drawn whole.
TEST_F(DisplayTest, AFlatScreenDoesNotDrawAgainWhatChangesUnderAnOpaquePicture) {
  WriteContent("sprites/card.svg", DrawingOf(R"(<rect width="150" height="300" fill="#3366AA"/>
    <rect x="150" width="150" height="300" fill="#3366AA" fill-opacity="0.5"/>)"));
  WriteContent("sprites/dot.svg",
               DrawingOf(R"(<circle cx="150" cy="150" r="140" fill="#FFFFFF"/>)"));
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Back: {size: [640, 1136], Image: {color: "#204030"}}
  Glow: {at: [-90, 200], size: 100, Image: {sprite: dot, color: "#FFE680C0"}}
  Card: {at: [0, 200], size: 360, Image: {sprite: card}}
  Badge: {at: [-100, 120], size: 40, Image: {color: "#FFFF00C0"}})");
  const auto pose = [&](int step, bool moving) {
    canvas->At("Glow")->SetLocalEuler({0, 0, step * 7.0f});
    if (moving) canvas->At("Badge")->SetAnchoredPosition({-100.0f + step * 9, 120.0f + step * 5});
  };
  // Under the card's opaque half, the glow turns unseen.
  Draw(640, 1136);
  for (int step = 1; step < 4; ++step) {
    pose(step, false);
    const Snapshot kept = Draw(640, 1136);
    EXPECT_EQ(Display::stats().triangles, 0) << step;
    EXPECT_EQ(kept.pixels, DrawnWhole().pixels) << step;
  }
  // With the badge moving over that half, and under its translucent half.
  for (const float x : {-90.0f, 90.0f}) {
    canvas->At("Glow")->SetAnchoredPosition({x, 200});
    Draw(640, 1136);
    for (int step = 1; step < 4; ++step) {
      pose(step, x < 0);
      const Snapshot kept = Draw(640, 1136);
      EXPECT_GT(Display::stats().triangles, 0) << x << " " << step;
      EXPECT_EQ(kept.pixels, DrawnWhole().pixels) << x << " " << step;
    }
  }
}

// A large round picture is drawn only in its outline, a fan round its middle; what changes under
// its opaque middle is not drawn again either, and what reaches out from under it is.
TEST_F(DisplayTest, AFlatScreenDoesNotDrawAgainWhatChangesUnderTheMiddleOfARoundPicture) {
  WriteContent("sprites/disc.svg",
               DrawingOf(R"(<circle cx="150" cy="150" r="150" fill="#3366AA"/>)"));
  WriteContent("sprites/dot.svg",
               DrawingOf(R"(<circle cx="150" cy="150" r="140" fill="#FFFFFF"/>)"));
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Back: {size: [640, 1136], Image: {color: "#204030"}}
  Glow: {at: [0, 200], size: 100, Image: {sprite: dot, color: "#FFE680C0"}}
  Disc: {at: [0, 200], size: 400, Image: {sprite: disc}})");
  for (const float x : {0.0f, 170.0f}) {
    canvas->At("Glow")->SetAnchoredPosition({x, 200});
    Draw(640, 1136);
    for (int step = 1; step < 4; ++step) {
      canvas->At("Glow")->SetLocalEuler({0, 0, step * 7.0f});
      const Snapshot kept = Draw(640, 1136);
      EXPECT_EQ(Display::stats().triangles > 0, x > 0) << x << " " << step;
      EXPECT_EQ(kept.pixels, DrawnWhole().pixels) << x << " " << step;
    }
  }
}

// The most that any channel of a pixel differs by between two pictures of one size.
int MostApart(const Snapshot& a, const Snapshot& b) {
  int most = 0;
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
    most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
  }
  return a.pixels.size() == b.pixels.size() ? most : 256;
}

// Panels that stay as they are over a light that turns in every picture: see-through ones, an
// opaque plate, and a glow that adds under a badge that blends, where the screen saturates. Once
// they would be kept in two pictures running, pictures of the runs of them that pay are laid over
// the squares that changed in place of drawing them again, to the pixels of a picture drawn whole,
// but for a level here and there where see-through ones meet, and exactly where the plate hides
// what lies under it; the glow is drawn as it is. A kept picture is laid from the picture after
// the one that draws it, which draws its panels as before. A panel of a picture that changes once,
// as a clock's text does, is drawn as it is in that picture and into the kept one after it, which
// the next picture lays again; a picture is let go when one of its panels goes or comes, and the
// screen shows what it then is.
TEST_F(DisplayTest, AFlatScreenLaysWhatStaysOverATurningLightAsAPictureOfItsOwn) {
  // Each in a canvas of its own, so that each is an item of the overlay apart from the others.
  const std::vector<std::string> shown = {
      R"(Back: {size: [640, 1136], Image: {color: "#204030"}})",
      R"(Light: {at: [0, 150], size: 420, Image: {color: "#FFE68070"}})",
      R"(Card: {at: [-40, 120], size: [360, 220], Image: {color: "#F6EBD0A0"}})",
      R"(Ribbon: {at: [0, 220], size: [600, 50], Image: {color: "#5DBB3F90"}})",
      R"(Glow: {at: [60, 200], size: 240, Image: {material: interface_additive, color: "#503010"}})",
      R"(Plate: {at: [0, 60], size: [240, 60], Image: {material: interface_opaque, color: "#336699"}})",
      R"(Badge: {at: [120, 260], size: [90, 90], Image: {color: "#E5533DC0"}})",
      R"(Tag: {active: false, at: [-200, -100], size: [120, 50], Image: {color: "#FFC531D0"}})"};
  std::map<std::string, Ref<SceneObject>> panels;
  for (const std::string& panel : shown) {
    const std::string name = panel.substr(0, panel.find(':'));
    panels[name] = Spawn("{Canvas: {}, children: {" + panel + "}}")->Find(name);
  }
  const auto pose = [&](int step) {
    panels.at("Light")->SetLocalEuler({0, 0, step * 15.0f});
    panels.at("Badge")->GetComponent<Image>()->SetColor(step < 6 ? Color::Bytes(229, 83, 61, 192)
                                                                 : Color::Bytes(47, 155, 224, 192));
    panels.at("Plate")->SetActive(step < 8 || step >= 10);
    panels.at("Tag")->SetActive(step >= 10);
  };
  constexpr int kSteps = 14;
  std::vector<Snapshot> whole;
  for (int step = 0; step < kSteps; ++step) {
    Display::Close();
    pose(step);
    whole.push_back(Draw(640, 1136));
  }
  Display::Close();
  std::vector<int> triangles;
  std::vector<int> laid;
  for (int step = 0; step < kSteps; ++step) {
    pose(step);
    const Snapshot kept = Draw(640, 1136);
    triangles.push_back(Display::stats()[RenderPass::Interface].triangles);
    laid.push_back(Display::stats()[RenderPass::PostProcessing].triangles);
    EXPECT_LE(MostApart(kept, whole[step]), 1) << step;
    // Under the plate's middle, and where nothing lies over the light.
    for (const auto [x, y] : {std::pair(320, 628), std::pair(140, 730)}) {
      EXPECT_EQ(kept.At(x, y), whole[step].At(x, y)) << step << " " << x;
    }
  }
  // Once what lies over the light is kept, and as large as the light's reach as it turns, the
  // light and the glow alone are drawn again, and the rest laid; so again once the plate and the
  // tag have come and stayed.
  for (const int step : {4, 5, 7, 13}) EXPECT_EQ(triangles[step], 4) << step;
  EXPECT_GT(triangles[6], 4);
  EXPECT_GT(triangles[12], 4);
  // The first pictures are kept in the third, and laid from the fourth.
  EXPECT_EQ(laid[2], 0);
  EXPECT_GT(laid[3], 0);
}

// A menu over its backdrop with a light and a model that turn in every picture among its panels:
// what stays over each of them is laid as a picture of its own, while the model meets the depth as
// before, behind a still model that is drawn as it was; each picture, smoothed, is the picture
// drawn whole but for a level here and there.
TEST_F(DisplayTest, AMenuLaysWhatStaysOverItsTurningPartsAsPicturesOfTheirOwn) {
  const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
  Spawn(R"(
Canvas: {}
children:
  Backdrop: {size: [640, 1136], Image: {color: "#1E3327"}})");
  // Canvases of their own, so that each part is an item of the overlay apart from the others.
  const Ref<SceneObject> light =
      Spawn(
          "{Canvas: {}, children: {Light: {at: [0, 150], size: 460, Image: {color: '#FFE68060'}}}}")
          ->Find("Light");
  ShowPattern(light);
  Spawn(R"(
Canvas: {}
children:
  Card: {at: [0, 120], size: [380, 240], Image: {color: "#F6EBD090"}}
  Glow: {at: [60, 180], size: 200, Image: {material: interface_additive, color: "#402818FF"}})");
  const Ref<SceneObject> model = Spawn(R"(
Canvas: {}
children:
  Model: {at: [0, 150], scale: 120, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#00FF00"}}}
  Block: {at: [-60, 150, -100], scale: 80, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#FF00FF"}}})")
                                     ->Find("Model");
  Spawn(R"(
Canvas: {}
children:
  Banner: {at: [0, 180], size: [600, 80], Image: {color: "#24402FC0"}}
  Button: {at: [0, 60], size: [240, 90], Image: {color: "#5DBB3F"}})");
  // Each changes where it was, so that the same squares change in every picture.
  const auto pose = [&](int step) {
    light->GetComponent<Image>()->SetColor(
        Color::Bytes(255, 230, 128, static_cast<uint8_t>(60 + 10 * step)));
    model->SetLocalEuler({20, step * 90.0f, 0});
  };
  Display::UseSmoother(Smoother::Device);
  constexpr int kSteps = 6;
  std::vector<Snapshot> kept;
  std::vector<int> triangles;
  pose(0);
  DrawnWhole(eye);
  for (int step = 1; step <= kSteps; ++step) {
    pose(step);
    kept.push_back(Draw(320, 568));
    triangles.push_back(Display::stats()[RenderPass::Interface].triangles);
  }
  for (int step = 1; step <= kSteps; ++step) {
    pose(step);
    EXPECT_LE(MostApart(kept[step - 1], DrawnWhole(eye)), 2) << step;
  }
  // From the third picture, the panels over the light are laid rather than drawn again.
  EXPECT_LT(triangles[3], triangles[1]);
  EXPECT_EQ(triangles[5], triangles[3]);
  Display::UseSmoother(std::nullopt);
}

// A model among panels over a light that changes most of the screen in every picture: what lies
// under the light is kept, and where that is all the colour of an opaque backdrop, the screen is
// cleared to it rather than copied. Either way the pictures are those drawn whole.
TEST_F(DisplayTest, AMenuOverABackdropOfOneColourClearsToItUnderWhatChanges) {
  for (const std::string backdrop : {"#1E3327", "#1E3327C0"}) {
    SCOPED_TRACE(backdrop);
    const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
    const Ref<SceneObject> lobby = Spawn(R"(
Canvas: {}
children:
  Map: {size: [600, 1000], Image: {color: "#FF0000"}}
  Backdrop: {size: [640, 1136], Image: {color: ")" +
                                         backdrop + R"("}})");
    const Ref<SceneObject> light = PatternedLight("[620, 1000]");
    const Ref<SceneObject> model = Spawn(R"(
Canvas: {}
children:
  Model: {at: [0, 100], scale: 120, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#00FF00"}}})")
                                       ->Find("Model");
    Display::UseSmoother(Smoother::Device);
    ExpectKeptAsDrawnWhole(
        eye, 4,
        [&](int step) {
          light->GetComponent<Image>()->SetColor(
              Color::Bytes(255, 255, 0, static_cast<uint8_t>(40 + 12 * step)));
          model->SetLocalEuler({20, step * 11.0f, 0});
        },
        [](int) {});
    Display::UseSmoother(std::nullopt);
    for (const Ref<SceneObject>& each : {eye, lobby, light->parent(), model->parent()}) {
      Destroy(each);
    }
    RunFrames(1);
  }
}

// A picture in which nothing changed, as one drawn twice, leaves what is kept under a menu's
// changing light as it was: the next picture draws no more than those before it.
TEST_F(DisplayTest, APictureInWhichNothingChangedKeepsWhatLiesUnderAChangingLight) {
  const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
  Spawn(R"(
Canvas: {}
children:
  Map: {size: [600, 1000], Image: {color: "#FF0000"}}
  Backdrop: {size: [640, 1136], Image: {color: "#1E3327"}})");
  const Ref<SceneObject> light = PatternedLight("[620, 1000]");
  Spawn(R"(
Canvas: {}
children:
  Model: {at: [0, 100], scale: 120, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#00FF00"}}})");
  const auto pose = [&](int step) {
    light->GetComponent<Image>()->SetColor(
        Color::Bytes(255, 255, 0, static_cast<uint8_t>(40 + 12 * step)));
  };
  Display::UseSmoother(Smoother::Device);
  pose(0);
  DrawnWhole(eye);
  const auto triangles = [&](int step) {
    pose(step);
    Draw(320, 568);
    return Display::stats()[RenderPass::Interface].triangles;
  };
  for (int step = 1; step < 5; ++step) triangles(step);
  const int steady = triangles(5);
  Draw(320, 568);
  EXPECT_EQ(triangles(6), steady);
  Display::UseSmoother(std::nullopt);
}

// A menu whose camera shows nothing still, only a turning model among its panels, keeps its
// camera's background: each picture draws again, and smooths, only what the model and the changed
// panels reach, to the pixels of one drawn whole. What lies under its opaque backdrop, as the lobby
// does under such a menu, is not drawn at all.
TEST_F(DisplayTest, AMenuWithAModelDrawsOnlyWhatChangedAndNothingUnderItsBackdrop) {
  const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
  const Ref<SceneObject> lobby = Spawn(R"(
Canvas: {}
children:
  Map: {size: [600, 1000], Image: {color: "#FF0000"}}
  Marker: {at: [100, 100], size: 40, Image: {color: "#FFFFFF80"}})");
  const Ref<SceneObject> menu = Spawn(R"(
Canvas: {}
children:
  Backdrop: {size: [640, 1136], Image: {color: "#1E3327"}}
  Model: {at: [0, 200], scale: 150, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#00FF00"}}})");
  // A canvas of its own, so that it is an item of the overlay apart from the backdrop.
  const Ref<SceneObject> badge =
      Spawn("{Canvas: {}, children: {Badge: {size: 90, Image: {color: '#FFFF00C0'}}}}")
          ->Find("Badge");
  Display::UseSmoother(Smoother::Device);
  int overLobbyTriangles = 0;
  const Snapshot overLobby = ExpectKeptAsDrawnWhole(
      eye, 4,
      [&](int step) {
        badge->SetAnchoredPosition({-200.0f + step * 130, -300});
        menu->At("Model")->SetLocalEuler({20, step * 11.0f, 0});
      },
      [&](int step) {
        if (step == 0) {
          overLobbyTriangles = Display::stats()[RenderPass::Interface].triangles;
          return;
        }
        // Where the model turns, two triangles to an area, where the whole picture takes one:
        // the badge over the backdrop is copied as it is.
        EXPECT_GE(Display::stats()[RenderPass::PostProcessing].triangles, 2) << step;
      });
  lobby->SetActive(false);
  badge->SetAnchoredPosition({-200.0f, -300});
  menu->At("Model")->SetLocalEuler({20, 0, 0});
  EXPECT_EQ(DrawnWhole(eye).pixels, overLobby.pixels);
  EXPECT_EQ(Display::stats()[RenderPass::Interface].triangles, overLobbyTriangles);
  Display::UseSmoother(std::nullopt);
}

// A menu's camera shows a model before a large backdrop that stays as it was: only where the
// model moves, and where a part of it goes and comes back, is the picture drawn and smoothed
// again, also under a see-through pane that stays, and it is the picture drawn whole.
TEST_F(DisplayTest, AStillCameraDrawsAgainOnlyWhereItsMovingItemsChange) {
  const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
  Spawn(
      "{at: [0, 0, 10], scale: [9, 14, 1], MeshRenderer: {mesh: quad, material: {shader: unlit, "
      "color: '#1E3327'}}}");
  Spawn(
      "{at: [0.4, -0.6, 4], scale: [1.2, 0.8, 1], MeshRenderer: {mesh: quad, material: {shader: "
      "transparent, color: '#FFFFFF60'}}}");
  const Ref<SceneObject> model =
      Spawn("{at: [0, 0, 6], scale: 0.8, MeshRenderer: {mesh: cube, material: unlit}}");
  const Ref<SceneObject> part = Spawn(
      "{at: [-1.5, 1.5, 6], scale: 0.4, MeshRenderer: {mesh: cube, material: {shader: unlit, "
      "color: '#FFFF00'}}}");
  Display::UseSmoother(Smoother::Device);
  ExpectKeptAsDrawnWhole(
      eye, 4,
      [&](int step) {
        model->SetRotation(Quat::Euler(20, step * 13.0f, 0));
        part->SetActive(step != 2);
      },
      [](int step) {
        // Areas of two triangles each, where the whole picture takes one.
        if (step > 0) EXPECT_GE(Display::stats()[RenderPass::PostProcessing].triangles, 2) << step;
      });
  Display::UseSmoother(std::nullopt);
}

// A menu opened over the lobby: what changes under its opaque backdrop changes nothing on the
// screen. A badge that moves over the backdrop past the turning model is copied in where smoothing
// changes nothing. A light that changes over most of the backdrop in every picture shows the
// world under the backdrop as it is without putting it back, and once it has changed in two
// pictures what lies under it is kept as a picture and copied in; a panel that goes from over the
// kept picture shows what it hid. Each step shows as drawn whole, smoothed by either way.
TEST_F(DisplayTest, AMenuOverItsBackdropDrawsAgainOnlyWhatChangedOverIt) {
  const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
  const Ref<SceneObject> marker =
      Spawn("{Canvas: {}, children: {Marker: {size: 60, Image: {color: '#FFFFFF80'}}}}")
          ->Find("Marker");
  Spawn(R"(
Canvas: {}
children:
  Backdrop: {size: [640, 1136], Image: {color: "#1E3327"}}
  Stripe: {at: [0, -200], size: [640, 40], Image: {color: "#802020"}})");
  // Canvases of their own, so that each is an item of the overlay apart from the backdrop.
  const Ref<SceneObject> light = PatternedLight("[600, 1000]");
  const Ref<SceneObject> menu = Spawn(R"(
Canvas: {}
children:
  Model: {at: [0, 200], scale: 150, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#00FF00"}}}
  Cover: {at: [0, -200], size: [300, 120], Image: {color: "#336699"}})");
  const Ref<SceneObject> badge =
      Spawn("{Canvas: {}, children: {Badge: {size: 70, Image: {color: '#FF00FFC0'}}}}")
          ->Find("Badge");
  // The marker moves in every step; then the badge and the model; then the light.
  const auto pose = [&](int step) {
    marker->SetAnchoredPosition({-200.0f + step * 30, -300});
    const bool turning = step >= 3;
    menu->At("Model")->SetLocalEuler({20, turning ? step * 11.0f : 0, 0});
    badge->SetAnchoredPosition(turning ? Vec2(-260.0f + step * 60, 60) : Vec2(-260, -400));
    light->SetActive(step >= 5);
    light->GetComponent<Image>()->SetColor(
        Color::Bytes(255, 255, 0, static_cast<uint8_t>(40 + 10 * step)));
    menu->At("Cover")->SetActive(step != 9);
  };
  for (const Smoother smoother : {Smoother::Device, Smoother::Processor}) {
    Display::UseSmoother(smoother);
    int whole = 0;
    ExpectKeptAsDrawnWhole(eye, 10, pose, [&](int step) {
      const int drawn = Display::stats()[RenderPass::Interface].triangles;
      if (step == 0) whole = drawn;
      if (step == 1 || step == 2) EXPECT_EQ(drawn, 0) << step;
      // The light's two triangles come, and the backdrop's and the stripe's are copied in.
      if (step >= 8 && step != 9) EXPECT_EQ(drawn, whole + 2 - 4) << step;
    });
  }
  Display::UseSmoother(std::nullopt);
}

// A menu's turning models meet the depth only where they reach, over a near wall of the world and
// under a light that changes most of the screen in every picture: each model hides its own back
// faces and none is hidden by the wall or by where a model was in the last picture.
TEST_F(DisplayTest, AMenusTurningModelsAreSeenWholeOverTheWorldsDepth) {
  const Ref<SceneObject> eye = Spawn("{Camera: {clear: color, background: '#0000FF'}}");
  Spawn(
      "{at: [0, 0, 0.5], scale: 4, MeshRenderer: {mesh: quad, material: {shader: unlit, "
      "color: '#1E3327'}}}");
  const Ref<SceneObject> light = PatternedLight("[640, 1000]");
  const Ref<SceneObject> menu = Spawn(R"(
Canvas: {}
children:
  Gun: {at: [-120, 200], scale: 150, MeshRenderer: {mesh: cube, material: {shader: unlit, color: "#00FF00"}}}
  Sight: {at: [150, -250], scale: 110, MeshRenderer: {mesh: cube, material: lit}}
  Bar: {at: [0, -450], size: [640, 60], Image: {color: "#336699"}})");
  for (const Smoother smoother : {Smoother::Device, Smoother::Processor}) {
    Display::UseSmoother(smoother);
    ExpectKeptAsDrawnWhole(
        eye, 6,
        [&](int step) {
          menu->At("Gun")->SetLocalEuler({25, step * 17.0f, 0});
          menu->At("Sight")->SetLocalEuler({step * 13.0f, 30, 0});
          menu->At("Sight")->SetAnchoredPosition({150.0f - step * 40, -250.0f + step * 70});
          light->GetComponent<Image>()->SetColor(
              Color::Bytes(255, 255, 0, static_cast<uint8_t>(40 + 20 * step)));
        },
        [](int) {});
  }
  Display::UseSmoother(std::nullopt);
}

// A large picture of the interface that is mostly clear is drawn only where its texture shows,
// in parts that meet corner to corner: turned, as the light behind a prize turns, no pixel of it
// is drawn twice, and nothing is drawn where it is clear.
TEST_F(DisplayTest, AMostlyClearLargePictureIsDrawnOnlyWhereItShowsAndEachPixelOnce) {
  // Steps of a staircase, so that the runs of neighbouring rows begin and end apart.
  std::string steps;
  for (int step = 0; step < 8; ++step) {
    steps += Format(R"(<rect x="{0}" y="{1}" width="{2}" height="20" fill="#FFFFFF"/>)",
                    20 + 13 * step, 30 + 20 * step, 40 + 17 * step);
  }
  // And a texel in two far corners, so that no outline round them all is worth drawing.
  steps += R"(<rect x="290" y="2" width="1" height="1" fill="#FFFFFF"/>)";
  steps += R"(<rect x="2" y="290" width="1" height="1" fill="#FFFFFF"/>)";
  WriteContent("sprites/stairs.svg", DrawingOf(steps));
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Back: {size: [640, 1136], Image: {color: "#000000"}}
  Stairs: {size: 600, Image: {sprite: stairs, color: "#FFFFFF80"}})");
  for (float turn = 0; turn < 90; turn += 3.7f) {
    canvas->At("Stairs")->SetLocalEuler({0, 0, turn});
    const Snapshot picture = Draw(640, 1136);
    EXPECT_GT(Display::stats().triangles, 20) << turn;
    int shown = 0;
    for (int y = 0; y < 1136; ++y) {
      for (int x = 0; x < 640; ++x) {
        const Color seen = picture.At(x, y);
        ASSERT_LE(seen.r, 129 / 255.0f) << x << ", " << y << " at " << turn;
        shown += seen.r > 0;
      }
    }
    EXPECT_GT(shown, 10000) << turn;
  }
}

// A large turning picture that is mostly clear and round, as the light behind a prize is, is
// drawn in one outline round what shows, a few triangles, to the pixels of its whole square:
// turned and stretched, a texel looked up across the triangles' seams may come out a few levels
// off, but none is left out or drawn twice. Its rays are followed as a star, so that the wedges
// between them are left out.
TEST_F(DisplayTest, ARoundMostlyClearPictureIsDrawnInItsOutlineToThePixelsOfItsWholeSquare) {
  std::string wedges;
  for (int wedge = 0; wedge < 12; ++wedge) {
    wedges += Format(
        R"svg(<path fill="#FFFFFF" transform="rotate({0} 150 150)" d="M150 150L132 20L168 20z"/>)svg",
        wedge * 30);
  }
  WriteContent("sprites/wedges.svg", DrawingOf(wedges));
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Back: {size: [640, 1136], Image: {color: "#203040"}}
  Light: {size: 600, Image: {sprite: wedges, color: "#FFE680A0"}}
  Square: {active: false, size: 600, Image: {color: "#FFE680A0"}})");
  constexpr float kTurnedLookUp = 3.5f / 255;
  const Asset<Texture> texture = Sprite::Load("wedges")->TextureAt(2);
  canvas->At("Square")->GetComponent<Image>()->SetSprite(Sprite::FromTexture(texture));
  // What the star leaves out: the rays take a third of the square, their disc nearly all of it.
  float outlined = 0;
  for (const ShownPart& fan : OutlinedPartsShownOf(texture)) {
    for (size_t i = 2; i < fan.size(); ++i) outlined += Cross(fan[i - 1] - fan[0], fan[i] - fan[0]);
  }
  EXPECT_LT(std::abs(outlined) / 2, 0.45f);
  for (float turn = 0; turn < 90; turn += 13.7f) {
    const Vec3 stretch(1 + turn / 200, 1 - turn / 300, 1);
    for (const char* name : {"Light", "Square"}) {
      canvas->At(name)->SetLocalEuler({0, 0, turn});
      canvas->At(name)->SetLocalScale(stretch);
    }
    const Snapshot outlined = Draw(640, 1136);
    EXPECT_LT(Display::stats().triangles, 40) << turn;
    canvas->At("Light")->SetActive(false);
    canvas->At("Square")->SetActive(true);
    const Snapshot square = Draw(640, 1136);
    for (int y = 0; y < 1136; ++y) {
      for (int x = 0; x < 640; ++x) {
        const Color a = outlined.At(x, y);
        const Color b = square.At(x, y);
        const float apart =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        ASSERT_LE(apart, kTurnedLookUp) << x << ", " << y << " at " << turn;
      }
    }
    canvas->At("Light")->SetActive(true);
    canvas->At("Square")->SetActive(false);
  }
}

// Fills a texture with one colour.
Asset<Texture> Solid(Color color, int width, int height) {
  const auto texture = MakeAsset<Texture>(width, height);
  const uint32_t texel = color.packed();
  for (size_t at = 0; at < texture->EditPixels().size(); at += 4) {
    std::memcpy(&texture->EditPixels()[at], &texel, 4);
  }
  return texture;
}

// Panels of one texture that do not overlap are drawn together, while those that overlap keep
// their order. These textures are too large to share a page.
TEST_F(DisplayTest, PanelsOfOneTextureAreDrawnTogetherWhereTheOrderAllows) {
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Row0: {at: [-280, 300], size: 40, Image: {}}
  Row1: {at: [-210, 300], size: 40, Image: {}}
  Row2: {at: [-140, 300], size: 40, Image: {}}
  Row3: {at: [-70, 300], size: 40, Image: {}}
  Low: {at: [0, -200], size: 100, Image: {}}
  Middle: {at: [30, -200], size: 100, Image: {color: "#FFFFFF80"}}
  High: {at: [60, -200], size: 100, Image: {}})");
  const Asset<Texture> green = Solid(Color::Green(), 300, 8);
  const Asset<Texture> blue = Solid(Color::Blue(), 300, 8);
  for (const char* name : {"Row0", "Row2", "Low", "High"}) {
    canvas->ComponentAt<Image>(name)->SetTexture(green);
  }
  for (const char* name : {"Row1", "Row3", "Middle"}) {
    canvas->ComponentAt<Image>(name)->SetTexture(blue);
  }
  const Snapshot picture = Draw(640, 1136);
  EXPECT_EQ(Display::stats().drawCalls, 3);
  EXPECT_EQ(picture.At(320 - 35, 368), Color::Green());
  EXPECT_EQ(picture.At(320 + 45, 368), Color::Green());
  const Color under = picture.At(320 - 5, 368);
  EXPECT_NEAR(under.g, 0.5f, 0.01f);
  EXPECT_NEAR(under.b, 0.5f, 0.01f);
  for (const int x : {40, 180}) EXPECT_EQ(picture.At(x, 868), Color::Green()) << x;
  for (const int x : {110, 250}) EXPECT_EQ(picture.At(x, 868), Color::Blue()) << x;
}

// Where each of a few places holds a picture of its own under two of shared looks, as a map's
// level does, the pictures of their own go first, so that the shared ones above them follow a look
// at a time: six draws in all, where taking the earliest ready each time gives eight.
TEST_F(DisplayTest, PicturesOfTheirOwnGoFirstSoThatSharedOnesGather) {
  std::string places = "Canvas: {}\nchildren:\n";
  for (int place = 0; place < 3; ++place) {
    const int x = (place - 1) * 200;
    places += Format(
        "  Base{0}: {{at: [{1}, 0], size: 100, Image: {{}}}}\n"
        "  Own{0}: {{at: [{1}, 0], size: 60, Image: {{}}}}\n"
        "  Badge{0}: {{at: [{1}, 0], size: 20, Image: {{}}}}\n"
        "  Tag{0}: {{at: [{1}, -45], size: [80, 10], Image: {{}}}}\n",
        place, x);
  }
  const Ref<SceneObject> canvas = Spawn(places);
  const Asset<Texture> shared = Solid(Color::Green(), 300, 8);
  const Asset<Texture> tag = Solid(Color::Black(), 300, 8);
  const std::array<Color, 3> own = {Color::Red(), Color::Blue(), Color::Hex(0xFF00FF)};
  for (int place = 0; place < 3; ++place) {
    canvas->ComponentAt<Image>(Format("Base{0}", place))->SetTexture(shared);
    canvas->ComponentAt<Image>(Format("Badge{0}", place))->SetTexture(shared);
    canvas->ComponentAt<Image>(Format("Tag{0}", place))->SetTexture(tag);
    canvas->ComponentAt<Image>(Format("Own{0}", place))->SetTexture(Solid(own[place], 300, 8));
  }
  const Snapshot picture = Draw(640, 1136);
  EXPECT_EQ(Display::stats().drawCalls, 6);
  for (int place = 0; place < 3; ++place) {
    const int x = 320 + (place - 1) * 200;
    EXPECT_EQ(picture.At(x, 568), Color::Green()) << place;
    EXPECT_EQ(picture.At(x + 20, 568), own[place]) << place;
    EXPECT_EQ(picture.At(x + 40, 568), Color::Green()) << place;
    EXPECT_EQ(picture.At(x, 568 - 45), Color::Black()) << place;
  }
}

// Small pictures share a page and are drawn in one go, each as if alone: to its very edge in its
// own colour, with nothing of its neighbours on the page.
TEST_F(DisplayTest, SmallPicturesShareAPageAndKeepTheirOwnEdges) {
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Red: {at: [-150, 0], size: 37, Image: {}}
  Green: {at: [-50, 0], size: 37, Image: {}}
  Blue: {at: [50, 0], size: 37, Image: {}}
  White: {at: [150, 0], size: [37, 90], Image: {}})");
  const std::pair<const char*, Color> pictures[] = {{"Red", Color::Red()},
                                                    {"Green", Color::Green()},
                                                    {"Blue", Color::Blue()},
                                                    {"White", Color::White()}};
  for (const auto& [name, color] : pictures) {
    canvas->ComponentAt<Image>(name)->SetTexture(Solid(color, 8, 8));
  }
  const Snapshot picture = Draw(640, 1136);
  EXPECT_EQ(Display::stats().drawCalls, 1);
  for (const auto& [name, color] : pictures) {
    const Rect area = Canvas::Of(canvas)->ScreenRectOf(*canvas->At(name));
    const int left = math::CeilToInt(area.x);
    const int right = math::FloorToInt(area.xMax()) - 1;
    const int bottom = math::CeilToInt(area.y);
    const int top = math::FloorToInt(area.yMax()) - 1;
    for (const auto [x, y] : {std::pair{left, bottom}, std::pair{right, top}, std::pair{left, top},
                              std::pair{right, bottom}}) {
      EXPECT_EQ(picture.At(x, y), color) << name << " " << x << ", " << y;
    }
  }
}

// Content that scrolls to a fraction of a pixel is drawn on the nearest whole one, as sharp as at
// rest.
TEST_F(DisplayTest, ScrolledContentIsDrawnOnWholePixels) {
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  View:
    size: [64, 64]
    Mask: {}
    ScrollArea: {content: Content}
    children:
      Content:
        size: [64, 128]
        children: {Picture: {size: [64, 32], Image: {material: interface_opaque}}}
)");
  ShowPattern(canvas->At("View/Content/Picture"));
  const Ref<SceneObject> content = canvas->At("View/Content");
  for (const float shift : {10.4f, 10.6f}) {
    content->SetAnchoredPosition({0, shift});
    const Snapshot picture = Draw(640, 1136);
    const int bottom = 552 + math::RoundToInt(shift);
    for (int y = 0; y < 32; ++y) {
      ASSERT_EQ(picture.At(300, bottom + y), Texel(12, y)) << shift << ", " << y;
    }
  }
}

// Over a million pixels are drawn a band of rows at a time: every band must land in its own rows.
TEST_F(DisplayTest, ATallPictureDrawnApartHoldsEachRowInItsPlace) {
  constexpr int kWidth = 1200;
  constexpr int kHeight = 2000;
  const Snapshot picture =
      Display::DrawApart(LowerLeftHalf(), Lighting::Studio(Quat()), kWidth, kHeight);
  ASSERT_EQ(picture.pixels.size(), size_t{4} * kWidth * kHeight);
  const auto alphaAt = [&](int x, int y) { return picture.pixels[4 * (y * kWidth + x) + 3]; };
  for (int y = 0; y < kHeight; y += 7) {
    // The diagonal, where x / width + y / height reaches 1.
    const int edge = kWidth - (y * kWidth + kWidth / 2) / kHeight;
    if (edge > 2) EXPECT_EQ(alphaAt(edge - 2, y), 255) << "row " << y;
    if (edge < kWidth - 2) EXPECT_EQ(alphaAt(edge + 2, y), 0) << "row " << y;
  }
}

// A painted texture's own pixels go once the device has them, and come back from the painter.
TEST_F(DisplayTest, ATextureDrawnFromPaintsItsPixelsAgainOnlyIfItsPainterCan) {
  int paintings = 0;
  const Asset<Texture> painted = Texture::Painted(4, 4, [&](Texture& texture) {
    ++paintings;
    std::ranges::fill(texture.EditPixels(), 0xFF);
  });
  const Asset<Texture> edited = Texture::Painted(
      4, 4, [](Texture& texture) { std::ranges::fill(texture.EditPixels(), 0xFF); });
  edited->EditPixels()[0] = 0x40;

  for (const Asset<Texture>& texture : {painted, edited}) {
    const Snapshot picture =
        Display::DrawApart(LowerLeftHalf(texture), Lighting::Studio(Quat()), 8, 8);
    EXPECT_EQ(picture.At(1, 1).a, 1);
  }
  EXPECT_EQ(paintings, 1);
  const int revision = painted->revision().number();
  EXPECT_EQ(painted->Pixels()[5], 0xFF);
  EXPECT_EQ(paintings, 2);
  // The same picture again: whoever holds a copy of it keeps that copy, and lets go of no pixels
  // that would have to be painted once more.
  EXPECT_EQ(painted->revision().number(), revision);
  Display::DrawApart(LowerLeftHalf(painted), Lighting::Studio(Quat()), 8, 8);
  EXPECT_EQ(paintings, 2);
  EXPECT_EQ(edited->Pixels()[0], 0x40);
  EXPECT_EQ(painted->MeasureBytes(), 64);
  EXPECT_EQ(paintings, 2);
}

// A painted picture over a panel that changes finds what it hides from the pixels that it had when
// they went to the device, rather than painting them again.
TEST_F(DisplayTest, APaintedPictureOverAChangeIsNotPaintedAgainToFindWhatItHides) {
  int paintings = 0;
  const Asset<Texture> card = Texture::Painted(200, 200, [&](Texture& texture) {
    ++paintings;
    std::ranges::fill(texture.EditPixels(), 0xFF);
  });
  const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Back: {size: [640, 1136], Image: {color: "#204030"}}
  Dot: {size: 20, Image: {color: "#FF0000"}}
  Card: {size: 200, Image: {}})");
  canvas->At("Card")->GetComponent<Image>()->SetTexture(card);
  for (int step = 0; step < 4; ++step) {
    canvas->At("Dot")->SetAnchoredPosition({step * 10.0f, 0});
    EXPECT_EQ(Draw(640, 1136).At(320, 568), Color::White()) << step;
  }
  EXPECT_EQ(paintings, 1);
}

// A painter that paints a picture of another size the second time gives the texture a new
// revision, and the device shows the new picture.
TEST_F(DisplayTest, ATexturePaintedAgainAtAnotherSizeIsANewPicture) {
  int paintings = 0;
  const Asset<Texture> painted = Texture::Painted(4, 4, [&](Texture& texture) {
    if (++paintings > 1) texture.Resize(8, 8);
    const std::span<uint8_t> pixels = texture.EditPixels();
    std::ranges::fill(pixels, 0xFF);
    // Without red the second time.
    for (size_t red = 0; paintings > 1 && red < pixels.size(); red += 4) pixels[red] = 0;
  });
  EXPECT_NEAR(Display::DrawApart(LowerLeftHalf(painted), Lighting::Studio(Quat()), 8, 8).At(1, 1).r,
              1, 0.01f);
  const int revision = painted->revision().number();
  painted->ReleasePixels();
  EXPECT_EQ(painted->Pixels().size(), 8u * 8 * 4);
  EXPECT_GT(painted->revision().number(), revision);
  const Snapshot picture =
      Display::DrawApart(LowerLeftHalf(painted), Lighting::Studio(Quat()), 8, 8);
  EXPECT_NEAR(picture.At(1, 1).r, 0, 0.01f);
  EXPECT_EQ(paintings, 2);
}

TEST_F(DisplayTest, ATextureThatChangesInSomeRowsShowsThemAndKeepsTheOthers) {
  const Ref<Image> square = Spawn(R"(
children:
  Eye: {Camera: {clear: color, background: "#000000"}}
  Panel: {Canvas: {}, children: {Square: {at: [0, 0], size: 200, Image: {}}}})")
                                ->ComponentAt<Image>("Panel/Square");
  const auto paint = [](Texture& texture, int row, std::array<uint8_t, 4> pixel) {
    texture.SetRegion(0, row, 1, 1, pixel);
  };
  const Asset<Texture> texture = MakeAsset<Texture>(1, 2);
  paint(*texture, 0, {0xFF, 0, 0, 0xFF});
  paint(*texture, 1, {0, 0xFF, 0, 0xFF});
  square->SetSprite(Sprite::FromTexture(texture));
  // Near the square's lower and upper edges, at a quarter of the game's size.
  const auto rows = [] {
    const Snapshot picture = Draw();
    return std::pair(picture.At(80, 120), picture.At(80, 164));
  };
  EXPECT_EQ(rows(), std::pair(Color::Red(), Color::Green()));
  paint(*texture, 0, {0, 0, 0xFF, 0xFF});
  EXPECT_EQ(rows(), std::pair(Color::Blue(), Color::Green()));
  texture->EditPixels()[4 + 1] = 0;
  EXPECT_EQ(rows(), std::pair(Color::Blue(), Color::Black()));
}

// A portrait is drawn a band of rows at a time, with only the triangles that reach each band: a
// tall egg of small triangles in one of many bands, with and without perspective, covers every row
// that it spans.
TEST_F(DisplayTest, APortraitOfManyBandsShowsItsModelWholeAcrossThem) {
  WriteContent("templates/egg.yaml",
               "children: {Egg: {scale: [1, 10, 1], MeshRenderer: {mesh: sphere}}}");
  for (const float span : {12.0f, 0.0f}) {
    const Asset<Texture> portrait =
        Portrait("egg", {.size = {128, 1400}, .yaw = 0, .pitch = 0, .span = span});
    const auto alphaAt = [&](int x, int row) {
      return portrait->Pixels()[4 * (row * 128 + x) + 3];
    };
    for (int row = 450; row < 950; ++row) ASSERT_EQ(alphaAt(64, row), 255) << span << " " << row;
    EXPECT_EQ(alphaAt(64, 5), 0) << span;
    EXPECT_EQ(alphaAt(64, 1395), 0) << span;
  }
}

}  // namespace
