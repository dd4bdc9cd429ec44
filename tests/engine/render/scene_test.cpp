// What the renderer does without a graphics device.

#include <set>

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/cloth.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/ribbons.h"
#include "engine/render/environment.h"
#include "engine/render/scenery.h"
#include "engine/render/sky.h"
#include "support/engine_test.h"

namespace {

using RenderTest = EngineTest;

// The bound is on the length of the whole difference, not on each component, and it takes two-part
// vectors as well as three-part ones. `a` is evaluated again for the message when the check fails.
#define EXPECT_CLOSE(a, b) EXPECT_LT(Distance(a, b), 0.02f) << ToString(a)

// Builds the list of what one eye draws, without drawing it. The mask handed over is the camera's
// own, so a test can leave out layers in the camera's setup, and the sort comes last because it
// has to see everything collected.
DrawList Collect(const Ref<SceneObject>& eye) {
  const Ref<Camera> camera = eye->GetComponent<Camera>();
  DrawList::BeginPicture();
  DrawList list(camera->view(), camera);
  list.CollectRenderers(camera->cullingMask);
  list.Sort();
  return list;
}

TEST_F(RenderTest, ScreenPointsRaysAndTheProjectionAgree) {
  for (const char* lens :
       {"fieldOfView: 40", "orthographic: true", "viewport: [0.5, 0, 0.5, 0.25]"}) {
    SCOPED_TRACE(lens);
    const Ref<Camera> camera =
        Spawn("{at: [1, 2, 3], rotation: [20, 50, 10], Camera: {" + std::string(lens) + "}}")
            ->GetComponent<Camera>();
    const Vec3 screen(400, 100, 12);
    const Vec3 world = camera->ScreenToWorld(screen);
    // The third component is the depth, 12 here, and it has to survive the way there and back too,
    // not just the place on the screen.
    EXPECT_CLOSE(camera->WorldToScreen(world), screen);
    const Ray ray = camera->ScreenRay(screen.xy());
    // The distance is measured from the ray's own origin, so the check holds for a perspective and
    // for an orthographic lens, whose rays need not start at the same point.
    EXPECT_CLOSE(ray.PointAt(Distance(ray.origin, world)), world);
    // The matrix projects to a range of -1 to 1 and the viewport runs from 0 to 1, hence the
    // doubling: 0.75 across the viewport is 0.5 in the projection.
    EXPECT_CLOSE(camera->view().matrix().ProjectPoint(world).xy(),
                 camera->ScreenToViewport(screen).xy() * 2 - Vec2::One());
  }
}

TEST_F(RenderTest, ListsCullAndPutSolidsFirstThenSortingOrderThenFarToNear) {
  Spawn(R"(
children:
  Near: {at: [0, 0, 5], MeshRenderer: {mesh: quad, material: transparent}}
  Top: {at: [0, 0, 20], MeshRenderer: {mesh: quad, material: transparent, sortingOrder: 1}}
  Faded: {at: [0, 0, 9], MeshRenderer: {mesh: cube, color: "#FFFFFF80"}}
  Solid: {at: [0, 0, 7], MeshRenderer: {mesh: cube}}
  Behind: {at: [0, 0, -7], MeshRenderer: {mesh: cube}}
  Masked: {at: [0, 0, 6], layer: UI, MeshRenderer: {mesh: cube}}
  Off: {at: [0, 0, 6], MeshRenderer: {mesh: cube, enabled: false}})");
  const DrawList list = Collect(Spawn("Camera: {cullingMask: [Default]}"));
  // Distances stand in for names, as those expected in the list all differ. Solid comes first at
  // 7. Faded, a cube that its half clear colour puts among the transparent ones, comes at 9 before
  // Near at 5. Top is farthest at 20 but last, for its higher sorting order. Behind, Masked and
  // Off must be missing.
  std::vector<float> distances;
  for (const DrawList::Item& item : list.items()) distances.push_back(item.distance);
  EXPECT_EQ(distances, (std::vector<float>{7, 9, 5, 20}));
}

TEST_F(RenderTest, SceneryMergesItsChildrenByChunk) {
  Spawn(R"(
Scenery: {chunkSize: 10}
children:
  A: {at: [1, 0, 12], MeshRenderer: {mesh: cube}}
  B: {at: [2, 0, 14], scale: [-1, 1, 1], MeshRenderer: {mesh: cube}}
  Behind: {at: [0, 0, -30], MeshRenderer: {mesh: cube}})");
  // Pieces are merged as frames run, so the list is collected only after one.
  RunFrames();
  const DrawList list = Collect(Spawn("Camera: {}"));
  // A and B share a chunk and make one item of 12 + 12 triangles. Behind lies in another chunk,
  // behind the eye, which must be culled.
  ASSERT_EQ(list.items().size(), 1u);
  // A copy, so that recalculating leaves the scenery's own mesh as it was to compare with. The new
  // normals follow from the order of each triangle's corners, which B's scale of -1 turns round
  // unless merging swaps it back.
  Mesh merged = *list.items()[0].mesh;
  EXPECT_EQ(merged.triangleCount(), 24);
  merged.RecalculateNormals();
  EXPECT_EQ(merged.normals, list.items()[0].mesh->normals) << "a mirrored piece is inside out";
}

TEST_F(RenderTest, ThinnedSceneryKeepsEverySecondPieceFarAwayUnlessALensBringsItNear) {
  Spawn(R"(
Scenery: {chunkSize: 100, thinFrom: 40}
children:
  A: {at: [0, 0, 50], MeshRenderer: {mesh: cube}}
  B: {at: [1, 0, 50], MeshRenderer: {mesh: quad}}
  C: {at: [2, 0, 50], MeshRenderer: {mesh: cube}})");
  RunFrames();
  struct Case {
    const char* camera;
    uint32_t triangles;
  };
  // All three pieces have 12 + 2 + 12 = 26 triangles, and every second one, A and C, has 24. From
  // 20 metres off nothing is thinned, from 50 the quad goes, and a lens of 20 degrees from the
  // same place brings it back.
  for (const Case& each : {Case{"{at: [0, 0, 30], Camera: {}}", 26},
                           {"{Camera: {}}", 24},
                           {"{Camera: {fieldOfView: 20}}", 26}}) {
    SCOPED_TRACE(each.camera);
    const DrawList list = Collect(Spawn(each.camera));
    ASSERT_EQ(list.items().size(), 1u);
    const DrawList::Item& item = list.items()[0];
    // An item with an index count of 0 draws its whole mesh.
    const uint32_t indices = item.indexCount > 0 ? item.indexCount : item.mesh->indices.size();
    EXPECT_EQ(indices / 3, each.triangles);
    // Thinning draws a range of the indices of the same mesh, which keeps all its triangles.
    EXPECT_EQ(item.mesh->triangleCount(), 26);
  }
}

// A chunk that a view's edge crosses draws the pieces in sight and leaves out most of the rest.
TEST_F(RenderTest, SceneryDrawsEveryPieceInSightOfAChunkAndFewOthers) {
  std::string row = "Scenery: {chunkSize: 200, thinFrom: 150}\nchildren:\n";
  // That is 31 places across in two rows, 62 cubes of 12 triangles. The loop that checks them
  // below has to go through them in this same order.
  for (int x = -60; x <= 60; x += 4) {
    for (int z : {20, 60}) {
      const std::string at = std::to_string(x) + ", 0, " + std::to_string(z);
      row += "  P" + std::to_string(x) + "_" + std::to_string(z) + ": {at: [" + at +
             "], MeshRenderer: {mesh: cube}}\n";
    }
  }
  Spawn(row);
  RunFrames();
  struct Case {
    const char* camera;
    int mostTriangles;
  };
  // The first view has the whole chunk in sight but far off, so its bound is half of the 62 cubes.
  // The others look at a part of it, and their bounds leave room for a few cubes beyond the edges.
  for (const Case& each : {Case{"{at: [0, 0, -400], Camera: {}}", 31 * 12},
                           {"{Camera: {}}", 16 * 12},
                           {"{rotation: [0, 40, 0], Camera: {fieldOfView: 10}}", 6 * 12},
                           {"{at: [0, 0, -100], Camera: {fieldOfView: 10}}", 10 * 12}}) {
    SCOPED_TRACE(each.camera);
    const DrawList list = Collect(Spawn(each.camera));
    std::set<std::pair<int, int>> drawn;
    int triangles = 0;
    for (const DrawList::Item& item : list.items()) {
      const Mesh& mesh = *item.mesh;
      const uint32_t end =
          item.indexCount > 0 ? item.firstIndex + item.indexCount : mesh.indices.size();
      for (uint32_t i = item.firstIndex; i < end; ++i) {
        const Vec3 corner = mesh.positions[mesh.indices[i]];
        // Snaps a corner to the middle of its cube, as cubes stand four apart: 8.5 / 4 is about
        // 2.1, which rounds to 2 and gives 8.
        drawn.emplace(math::RoundToInt(corner.x / 4) * 4, math::RoundToInt(corner.z));
      }
      triangles += static_cast<int>(end - item.firstIndex) / 3;
    }
    const View view = list.view();
    // The distance from which a chunk is thinned grows with the lens. The factor 0.58 is about the
    // tangent of 30 degrees, so a view of 60 degrees thins from about 150, and one of 10 degrees,
    // whose projection scales by about 11.4, from about 990.
    const bool far =
        Distance(view.position(), Vec3(0, 0, 40)) > 150 * 0.58f * view.projection()(1, 1);
    // Counts each piece, in sight or not, which is why `kept` is worked out before the view is
    // asked. With two pieces at each x, the even ones are those at z = 20.
    int order = 0;
    for (int x = -60; x <= 60; x += 4) {
      for (int z : {20, 60}) {
        // Thinned, a chunk keeps every second piece as they were added.
        const bool kept = !far || order++ % 2 == 0;
        if (kept && view.Sees(Bounds(Vec3(x, 0, z), Vec3::One()))) {
          EXPECT_TRUE(drawn.contains({x, z})) << x << ", " << z;
        }
      }
    }
    EXPECT_LE(triangles, each.mostTriangles);
  }
}

// A strip of ground that a view's edge crosses is drawn only as far as the view reaches, and every
// one of its quads in sight is drawn, whichever way the view looks along it.
TEST_F(RenderTest, SceneryLeavesOutThePartsOfALargePieceBeyondTheViewsEdge) {
  // One piece of 128 quads, each a unit wide, so that whatever is left out has to be a part of a
  // piece and not a whole one.
  const auto ground = MakeAsset<Mesh>();
  for (int x = -64; x < 64; ++x) {
    const auto left = static_cast<float>(x);
    ground->AddQuad({left, 0, 0}, {left, 0, 1}, {left + 1, 0, 1}, {left + 1, 0, 0});
  }
  Spawn("Scenery: {chunkSize: 1000}")
      ->GetComponent<Scenery>()
      ->Add(ground, Mat4::Translate({0, -1, 20}));
  RunFrames();
  for (const char* camera :
       {"{Camera: {}}", "{rotation: [0, 30, 0], Camera: {}}",
        "{at: [-50, 0, 0], rotation: [0, -10, 0], Camera: {fieldOfView: 30}}"}) {
    SCOPED_TRACE(camera);
    const DrawList list = Collect(Spawn(camera));
    std::set<int> drawn;
    for (const DrawList::Item& item : list.items()) {
      const uint32_t end = item.indexCount > 0 ? item.firstIndex + item.indexCount
                                               : static_cast<uint32_t>(item.mesh->indices.size());
      for (uint32_t i = item.firstIndex; i + 2 < end; i += 3) {
        // The least x of a triangle names its quad: of a quad's four corners two are on the left,
        // so any three of them include one. The strip is moved only in y and z, so x stays as it
        // was built.
        float left = INFINITY;
        for (uint32_t k = i; k < i + 3; ++k) {
          left = math::Min(left, item.mesh->positions[item.mesh->indices[k]].x);
        }
        drawn.insert(math::RoundToInt(left));
      }
    }
    const View view = list.view();
    int seen = 0;
    for (int x = -64; x < 64; ++x) {
      if (!view.Sees(Bounds::MinMax({x + 0.0f, -1, 20}, {x + 1.0f, -1, 21}))) continue;
      ++seen;
      EXPECT_TRUE(drawn.contains(x)) << x;
    }
    // Without this, a view that missed the strip would pass the loop above with nothing checked.
    ASSERT_GT(seen, 0);
    // Parts of 8 quads reach a little beyond the edges.
    EXPECT_LE(std::ssize(drawn), seen + 2 * 8);
  }
}

// The dome is drawn in runs of wedges: every triangle that any view sees is among them, and a
// narrow view draws few.
TEST_F(RenderTest, TheSkyDrawsTheWedgesOfItsDomeThatAViewSees) {
  const Sky sky;
  // With no clouds, the items submitted are the dome's, and the indices of all of them can be
  // looked up in the first one's mesh.
  const Ref<Environment> environment =
      Spawn("Environment: {cloudCount: 0, skyMaterial: sky}")->GetComponent<Environment>();
  for (const char* camera :
       {"{rotation: [0, 0, 0], Camera: {}}", "{rotation: [0, 170, 0], Camera: {}}",
        "{rotation: [-80, 0, 0], Camera: {}}", "{rotation: [20, 355, 0], Camera: {}}",
        "{rotation: [-5, 181, 0], Camera: {fieldOfView: 12}}",
        "{rotation: [-5, 90, 0], Camera: {fieldOfView: 170}}"}) {
    SCOPED_TRACE(camera);
    const Ref<Camera> eye = Spawn(camera)->GetComponent<Camera>();
    DrawList list(eye->view(), eye);
    sky.Submit(list, *environment, 900);
    ASSERT_FALSE(list.items().empty());
    const Mesh& dome = *list.items()[0].mesh;
    std::vector<bool> drawn(dome.indices.size() / 3);
    for (const DrawList::Item& item : list.items()) {
      for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; i += 3)
        drawn[i / 3] = true;
    }
    int count = 0;
    for (size_t triangle = 0; triangle < drawn.size(); ++triangle) {
      count += drawn[triangle] ? 1 : 0;
      for (int corner = 0; corner < 3; ++corner) {
        // The dome's normals serve as directions from the eye, which stands at the origin, and 900
        // is the size the sky was submitted with.
        const Vec3 direction = dome.normals[dome.indices[triangle * 3 + corner]];
        const Vec3 seen = eye->WorldToViewport(direction * 900);
        const bool inside = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
        // A corner in sight demands its triangle. One out of sight demands nothing, since a run of
        // wedges may bring along triangles beyond the view's edge.
        EXPECT_TRUE(!inside || drawn[triangle]) << "triangle " << triangle;
      }
    }
    if (eye->fieldOfView < 20) EXPECT_LT(count, static_cast<int>(drawn.size()) / 6);
    DestroyNow(eye->object());
  }
}

TEST_F(RenderTest, ARenderersOwnMaterialIsCopiedOnce) {
  const Ref<SceneObject> object = Spawn("MeshRenderer: {mesh: cube, material: target}");
  const Ref<Renderer> renderer = object->GetComponent<Renderer>();
  const Asset<Material> shared = renderer->sharedMaterial();
  // The first call of `material()` gives the renderer a copy of its own, which then is its shared
  // material too, so the one it started with keeps its 1.
  renderer->material()->SetFloat("_MainTexInt", 3);
  EXPECT_EQ(renderer->material(), renderer->sharedMaterial());
  EXPECT_EQ(shared->GetFloat("_MainTexInt"), 1);

  // A clone must get its own copy as well: its 5 may not reach the first renderer, whose 3 also
  // has to outlast a change of shader.
  Instantiate(object)->GetComponent<Renderer>()->material()->SetFloat("_MainTexInt", 5);
  renderer->material()->SetShader(Shader::Find("radio/TargetNoShadow"));
  EXPECT_EQ(renderer->material()->GetFloat("_MainTexInt"), 3);
}

TEST_F(RenderTest, BonesBendAMeshAndCarryItsBounds) {
  const Ref<SceneObject> body = Spawn(R"(
SkinnedMeshRenderer: {bones: [Hip, Knee]}
children: {Hip: {}, Knee: {at: [0, 1, 0]}})");
  const auto skin = body->GetComponent<SkinnedMeshRenderer>();
  skin->mesh = MakeAsset<Mesh>();
  skin->mesh->AddTriangle({0, 0, 0}, {0, 1, 0}, {0, 2, 0});
  // The first corner names no bones and stays put, the second is half Hip's and half Knee's, and
  // the third is all Knee's.
  skin->mesh->skin = {{}, {{0, 1}, {0.5f, 0.5f}}, {{1}, {1}}};
  // A bind pose takes a corner into its bone's space at rest. Knee rests at y = 1, so (0, 2, 0)
  // becomes (0, 1, 0), and Knee moved to (40, 1, 0) carries it to (40, 2, 0). The middle corner is
  // the mean of (0, 1, 0) and (40, 1, 0).
  skin->mesh->bindPoses = {Mat4(), Mat4::Translate({0, -1, 0})};
  body->At("Knee")->Move({40, 0, 0});
  EXPECT_EQ(skin->Pose().positions, (std::vector<Vec3>{{0, 0, 0}, {20, 1, 0}, {40, 2, 0}}));
  EXPECT_TRUE(skin->bounds().Contains({39.9f, 1.9f, 0}));
}

TEST_F(RenderTest, ParticlesStartWhereTheEffectWasPlacedAndOutliveAStop) {
  const Ref<SceneObject> effect = Spawn(R"(
ParticleSystem: {burst: 5, speed: 0, lifetime: 0.5, playOnEnable: false}
children:
  Loop: {ParticleSystem: {loop: true, rate: 20, lifetime: 1, playOnEnable: false}})");
  const auto burst = effect->GetComponent<ParticleSystem>();
  const auto loop = effect->ComponentAt<ParticleSystem>("Loop");
  burst->Play();
  // Moved after it was told to play but before a frame has run: the burst has to come out at the
  // new place, and a speed of 0 keeps it exactly there.
  effect->SetPosition({7, 0, 0});
  RunFrames();
  ASSERT_EQ(burst->particles().size(), 5u);
  EXPECT_EQ(burst->particles()[0].position, Vec3(7, 0, 0));

  RunSeconds(2.5f);
  EXPECT_FALSE(burst->playing());
  // The burst is over by now, but a stop still has to reach the child, which was also started
  // through its parent. The loop keeps its living particles, 20 a second for one second each,
  // until they have run out.
  burst->Stop();
  EXPECT_NEAR(loop->particles().size(), 20, 1);
  RunSeconds(1.1f);
  EXPECT_FALSE(loop->playing());
}

TEST_F(RenderTest, ATrailFadesAndAFlagFollowsTheWind) {
  const Ref<SceneObject> shot = Spawn("TrailRenderer: {seconds: 0.5, width: 0}");
  const auto flag = Spawn("Cloth: {externalAcceleration: [-10, 0, 0]}")->GetComponent<Cloth>();
  for (int frame = 0; frame < 360; ++frame) {
    shot->Move({0, 0, 1});
    RunFrames();
  }
  // The trail holds half a second of movement, 30 frames of one unit each, however long the shot
  // has flown. A width of 0 keeps the bounds to its length.
  EXPECT_NEAR(shot->GetComponent<Renderer>()->bounds().size().z, 30, 1.5f);
  // After all those frames the wind has the flag streaming out to nearly its full length along -x.
  EXPECT_NEAR(flag->bounds().min().x, -flag->size.x, 0.8f);
}

TEST_F(RenderTest, ACameraSequenceLeadsTheCameraThroughItsEntriesEachTimeItIsShown) {
  const Ref<SceneObject> eye = Spawn("{Camera: {}, CameraDirector: {}}");
  // Static, so that the callback can use it without a capture, and therefore cleared before each
  // use.
  static std::vector<std::string> activated;
  activated.clear();
  eye->GetComponent<CameraDirector>()->activated.Add(
      [](Ref<VirtualCamera> camera) { activated.push_back(camera->object()->name()); });
  const Ref<SceneObject> show = Spawn(R"(
CameraSequence: {instructions: [{camera: Fly, hold: 2}, {camera: Orbit, blend: 1}]}
children:
  Deer: {at: [10, 0, 30]}
  Path: {SmoothPath: {waypoints: [[0, 0, 0], [0, 0, 20]]}}
  Cart: {DollyCart: {path: ../Path, speed: 0.5}}
  Fly: {VirtualCamera: {body: dolly, path: ../Path, follow: ../Cart, lookAt: ../Deer}}
  Orbit: {VirtualCamera: {body: follow, follow: ../Deer, followOffset: [0, 4, 0], fieldOfView: 30}})");
  RunSeconds(0.5f);
  // Half a second at a speed of 0.5 takes the cart a quarter of the way along its path, 5 of 20,
  // and the deer is then (10, 0, 25) away.
  EXPECT_CLOSE(eye->position(), Vec3(0, 0, 5));
  EXPECT_CLOSE(eye->forward(), Vec3(10, 0, 25).normalized());
  RunSeconds(2);
  // At 2.5 seconds the blend that began at 2 is half done, so the lens is midway between Fly's and
  // Orbit's 30.
  EXPECT_NEAR(eye->GetComponent<Camera>()->fieldOfView, 40, 1);
  RunSeconds(1);
  EXPECT_CLOSE(eye->position(), Vec3(10, 4, 30));

  show->SetActive(false);
  // With the sequence hidden, the camera has to stay where it is put.
  eye->SetPosition({});
  RunFrames();
  EXPECT_EQ(eye->position(), Vec3());
  show->SetActive(true);
  RunFrames();
  EXPECT_EQ(activated, (std::vector<std::string>{"Fly", "Orbit", "Fly"}));
}

TEST_F(RenderTest, ACameraSequenceHoldsEachEntryForItsTimeAndALongFramePassesSeveral) {
  const Ref<SceneObject> eye = Spawn("{Camera: {}, CameraDirector: {}}");
  static std::vector<std::pair<std::string, float>> activated;
  activated.clear();
  eye->GetComponent<CameraDirector>()->activated.Add([](Ref<VirtualCamera> camera) {
    activated.emplace_back(camera->object()->name(), Time::now());
  });
  const float start = Time::now();
  const Ref<SceneObject> show = Spawn(R"(
CameraSequence: {instructions: [{camera: A, hold: 0.5}, {camera: B, hold: 1}, {camera: C}]}
children: {A: {VirtualCamera: {}}, B: {VirtualCamera: {}}, C: {VirtualCamera: {}}})");
  RunSeconds(2);
  ASSERT_EQ(activated.size(), 3u);
  // Entries change on the frame nearest their time, at 0.5 and at 0.5 + 1 seconds, so being late
  // for one may not add up into the next.
  const float kHalfFrame = Time::kFrameSeconds / 2;
  EXPECT_NEAR(activated[1].second - start, 0.5f, kHalfFrame) << activated[1].first;
  EXPECT_NEAR(activated[2].second - start, 1.5f, kHalfFrame) << activated[2].first;

  show->SetActive(false);
  RunFrames();
  show->SetActive(true);
  activated.clear();
  // A frame now passes a hundred times its usual time, more than the 1.5 seconds that A and B are
  // held for together.
  Time::SetScale(100);
  RunFrames(2);
  Time::SetScale(1);
  ASSERT_FALSE(activated.empty());
  EXPECT_EQ(activated.back().first, "C");
  // C is reached with at most one other activated, so an entry whose time has wholly passed is
  // skipped rather than shown for a frame.
  EXPECT_LE(activated.size(), 2u);
}

}  // namespace
