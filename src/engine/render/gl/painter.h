#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/layers.h"
#include "engine/render/display.h"
#include "engine/render/environment.h"
#include "engine/render/gl/eye_cover.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/shadow_reach.h"
#include "engine/render/gl/uploads.h"

namespace engine::gl {

// A shadow map as the shaders that receive it see it. Without a texture there is none.
struct ShadowLayer {
  GLuint texture = 0;
  std::optional<View> view;
  // Where its casters lie; unset, they may lie anywhere in it.
  std::shared_ptr<const ShadowReach> reach;
};

// How one list is drawn into the surface that is bound.
struct Pass {
  Lighting lighting;
  // In the surface's pixels.
  Rect viewport;
  // From the pixels of clip rectangles to the surface's.
  Vec2 clipScale{1, 1};
  // Where the viewport starts in the surface, which clip rectangles are moved by.
  Vec2 clipOrigin;
  ShadowLayer stillShadows;
  ShadowLayer movingShadows;
  Asset<Shader> replacement;
  // What the stats count it as; unset, each item says by its material.
  std::optional<RenderPass> counted;
  // Over a picture that is to be smoothed: flat parts lower its alpha where they cover it, so
  // that smoothing leaves them as they are.
  bool masksSmoothing = false;
  // The part of the depth's range that the pass draws in, from near to far.
  Vec2 depthRange{0, 1};
  // The only areas of the surface, in its pixels, that the pass may change; none for all of it.
  // Each item is drawn once for each of them that it reaches, cut to it, or once if it lies
  // wholly inside them.
  std::span<const Rect> within;
  // Along with `within`: for each item of the list, the areas inside them that its mesh is drawn
  // in, once cut to each, in place of them; none, or an empty list, for the areas of `within`.
  std::span<const std::vector<Rect>> pieces;
};

// Turns draw lists into OpenGL calls.
class Painter {
 public:
  Painter();

  Uploads& uploads() { return uploads_; }
  const DrawStats& stats() const { return stats_; }
  void BeginPicture();
  // Closes the last pass's account.
  void EndPicture();
  // Waits for the device whenever the pass changes, to time each one.
  void TimePasses(bool on) { timed_ = on; }
  // Waits for the covers of standing eyes that are being laid.
  void AwaitHidden();
  // Counts what follows as part of that pass.
  void Enter(RenderPass pass);

  // Sends the list's textures ahead, since painting one may itself draw.
  void Prepare(const DrawList& list);
  // Clears the depth inside `area`, and the colour if there is one.
  void Clear(const Rect& area, std::optional<Color> color);
  void Draw(const DrawList& list, const Pass& pass);
  // Draws the list over `background`, which fills only what its copied pictures and opaque panels
  // leave bare, of the whole viewport or of the areas of `within`. For a surface without depth or
  // stencil. Of the items, those chosen; none given, all of them.
  void DrawOver(const DrawList& list, const Pass& pass, Color background,
                std::vector<bool> chosen = {});
  // Draws those items whose place in `chosen` is true.
  void Draw(const DrawList& list, const Pass& pass, const std::vector<bool>& chosen);
  // The same, leaving out the overlay's panels that opaque panels chosen after them hide wholly.
  void DrawUnhidden(const DrawList& list, const Pass& pass, std::vector<bool> chosen);
  // For each item, whether it looks the same in every picture while its fingerprint stays: a still
  // one whose material neither shows a camera's picture nor changes with time, and on which no
  // shadow of a moving caster falls.
  std::vector<bool> StillItems(const DrawList& list, const Pass& pass);
  // Whether the item's program reads the time, so that it may look different in every picture.
  bool Timed(const DrawList::Item& item, const Pass& pass);
  // Draws `source`'s picture through a material into the surface that is bound. Nothing if the
  // material's shader is broken.
  // The depth texture, where there is one, is the effect's "_CameraDepthTexture".
  bool Filter(const Surface& source, const Material& material, GLuint depthTexture = 0);
  // The same, only inside those areas of the surface that is bound, in its pixels.
  bool Filter(const Surface& source, const Material& material, std::span<const Rect> areas);
  // Lays a picture of premultiplied colours through a material over the surface that is bound,
  // inside those areas, covering what lies there as much as its alpha says. With `masksSmoothing`,
  // it takes the smoothing away there as much as the panels that it holds would have.
  bool LayOver(const Surface& picture, const Material& material, std::span<const Rect> areas,
               bool masksSmoothing);

 private:
  // A plain opaque picture that lies on whole pixels at its own size, which is copied straight
  // into the surface: a software driver does that many times faster than it fills a quad.
  struct Copy {
    size_t item = 0;
    // The texels and the pixels, as left, bottom, right, top; cut to the viewport and the clip.
    std::array<int, 4> from{};
    std::array<int, 4> to{};
    // Whether nothing drawn before it overlaps it, so that it can be copied first of all.
    bool first = false;
  };
  // How the chosen items of a list are drawn: the copies that come first, and then the rest.
  // Switching textures costs a software driver about as much as a small draw, so in the overlay
  // the rest are drawn with those of one look together, wherever no two that overlap change their
  // order; neighbours that look alike go in one draw.
  struct Plan {
    struct Step {
      size_t item = 0;
      // Of loose triangles: where they lie in `indices`, where there are such.
      uint32_t firstIndex = 0;
      uint32_t indexCount = 0;
      // Its place in `copies`, if it is one.
      std::optional<size_t> copy;
      // The texture that it draws from, and where on it, if that is a shared page.
      GLuint texture = 0;
      std::optional<Uploads::Shared> shared;
      // The pixels that it may reach, as left, bottom, right, top.
      std::array<int, 4> box{};
    };
    std::vector<Copy> copies;
    // After the copies that come first.
    std::vector<Step> steps;
    // The loose triangles' indices in the order of the steps, if they were reordered.
    std::vector<uint32_t> indices;
  };

  Plan PlanDrawing(const DrawList& list, const Pass& pass, const std::vector<bool>& chosen);
  // Cuts a copy to the pixels of `shown`, moving the texels' edges with the pixels'.
  static void CutCopy(Copy& copy, const std::array<int, 4>& shown);
  // The step that draws the item over `box`, by the copy at `copy` if given. In a reordered plan,
  // a picture that lies on a shared page is drawn from there.
  Plan::Step StepOf(const DrawList& list, size_t item, const std::array<int, 4>& box,
                    std::optional<size_t> copy, bool reordered);
  // Puts the steps of one look together where no two that overlap, or that cannot move, change
  // their order: each step's pixels are in `boxes`.
  static void Reorder(const DrawList& list, Plan& plan,
                      const std::vector<std::array<int, 4>>& boxes,
                      const std::vector<bool>& movable);
  // How alike two steps look: 2 for one style, which go in one draw, 1 for one texture, which
  // needs no switch between them, else 0.
  static int Likeness(const std::vector<DrawList::Item>& items, const Plan::Step& a,
                      const Plan::Step& b);
  // Each step's look, and how many steps of each look there are.
  struct Looks;
  static Looks LooksOf(const std::vector<DrawList::Item>& items,
                       const std::vector<Plan::Step>& steps);
  // Puts the loose triangles' indices in `plan.indices` in the order of its steps.
  static void GatherIndices(const DrawList& list, Plan& plan);
  void Draw(const DrawList& list, const Pass& pass, const Plan& plan);
  void DrawCopy(const DrawList::Item& item, const Copy& copy, const Pass& pass);
  // Sends the loose triangles, with texture coordinates moved onto shared pages where they lie.
  void SendLoose(const DrawList& list, const Plan& plan, std::span<const uint32_t> indices);
  static DrawList::Item JoinRun(const std::vector<DrawList::Item>& items, const Plan& plan,
                                size_t& at);
  // Draws a pass that may change only the areas of its `within`.
  void DrawWithin(const DrawList& list, const Pass& pass, const Plan& plan,
                  std::span<const uint32_t> indices);
  // Cut to those pixels, as left, bottom, right, top, if given.
  void DrawItem(const DrawList::Item& item, const View& view, const Pass& pass, GLuint mainTexture,
                std::optional<std::array<int, 4>> cut = std::nullopt);
  // Without `stillShadows`, the item is drawn as if the scenery's shadows could not reach it.
  void DrawPart(const DrawList::Item& item, const View& view, const Pass& pass, GLuint mainTexture,
                std::optional<std::array<int, 4>> cut, bool stillShadows);
  // The program that draws the item in that pass; none if its shader is broken.
  Program* ProgramFor(const DrawList::Item& item, const Pass& pass, bool stillShadows = true);

  // A mesh that receives the scenery's shadows, cut in two: the triangles that no caster's shadow
  // can reach, which need not look the map up, and the rest, each in the mesh's order. Looking a
  // shadow map up costs a software driver more than all else that the ground's pixels do. Each
  // run of the mesh's triangles that is drawn is a run of each part.
  struct ShadowSplit {
    std::weak_ptr<const void> mesh;
    int revision = 0;
    Mat4 matrix;
    std::shared_ptr<const ShadowReach> reach;
    Mesh lit;
    Mesh shaded;
    // For each triangle of the mesh, how many of those before it are lit.
    std::vector<uint32_t> litBefore;
    int drawnInPicture = 0;
  };
  // None where the shadows may reach none of the item.
  const ShadowSplit* SplitByShadows(const DrawList::Item& item, const Pass& pass);
  // A still mesh's triangles that face an eye and that nothing still hides from it, picked away
  // from the pictures: the indices of those triangles in the mesh's order, and for each triangle
  // of the mesh, how many of those before it were picked.
  struct Picked {
    std::vector<uint32_t> indices;
    std::vector<uint32_t> before;
  };
  // A mesh as it was when a cover was asked for, to be picked from along with the cover.
  struct PickedAhead {
    // Held, so that no other mesh takes its place meanwhile.
    std::weak_ptr<const void> mesh;
    int revision = 0;
    Mat4 matrix;
    bool backs = false;
    Picked picked;
  };
  // The corners of the triangles that a cover was laid from, three each, and for each edge the
  // triangle across it: a cover laid again from the same scenery, as from where the eye stands
  // next, finds its triangles' neighbours here.
  struct CoverEdges {
    std::vector<Vec3> corners;
    std::vector<int32_t> across;
  };
  // A standing eye's cover with the triangles of the still meshes in its view picked from it, by
  // mesh.
  struct Laid {
    std::unique_ptr<EyeCover> cover;
    std::map<const void*, PickedAhead> picked;
    std::shared_ptr<const CoverEdges> edges;
  };
  // A cover laid ahead for where a camera says that its eye is to stand next, with what it will
  // draw there.
  struct Ahead {
    Vec3 eye;
    Vec3 looking;
    Vec2 depthRange;
    // The layers of what covers in it: the camera must still draw them all once it is there.
    LayerMask covering;
    std::future<Laid> coming;
  };
  // What a camera's still scenery hides from where its eye stands, once it has stood for a
  // picture, or at once where a cover was laid ahead for it; each cover is numbered anew.
  struct Standing {
    Vec3 eye;
    // Where the view looked as its cover was laid.
    Vec3 looking;
    Vec2 depthRange;
    int seenInPicture = 0;
    int number = 0;
    std::unique_ptr<EyeCover> cover;
    // The sets picked with the cover that no picture has drawn from yet, until the picture after
    // the one that it came in.
    std::map<const void*, PickedAhead> picked;
    int pickedUntil = 0;
    // The cover while it is laid.
    std::future<Laid> coming;
    Ahead ahead;
  };
  // The camera's, if its eye stands and its list may leave out what is hidden.
  Standing* Stand(const DrawList& list, const Pass& pass);
  // Takes the cover laid ahead for where the eye has come to, if it still holds there.
  static bool Arrive(Standing& standing, Ahead ahead, LayerMask drawn);
  // Lays a cover for where the camera says that its eye goes next, while it stands with time to
  // spare.
  void LayAhead(Standing& standing, const DrawList& list, const Pass& pass);
  // What the main thread hands the cover's thread.
  struct CoverJob;
  // Covers from an eye at `eye`, out of the list's items on the `drawn` layers.
  CoverJob GatherCover(const DrawList& list, const Pass& pass, Vec3 eye, LayerMask drawn);
  static std::future<Laid> CoverFrom(CoverJob job);
  // The still meshes that the item is drawn from, to be picked along with the cover.
  void GatherPicks(CoverJob& job, const DrawList::Item& item, const View& view, const Pass& pass);
  void GatherPick(CoverJob& job, const DrawList::Item& drawn, const View& view, const Pass& pass,
                  bool stillShadows);
  // Runs on the cover's thread.
  static Laid LayCover(CoverJob job);
  // Lets a cover that is still laid finish unwaited for.
  void Retire(Standing& standing);
  // Whether the item is drawn, wherever it can be seen from the eye, opaque and writing depth.
  bool Occludes(const DrawList::Item& item, const Pass& pass);
  // The triangles of a still mesh that face an eye, or nearly, and that nothing still hides
  // from it: while a view turns, its eye stands still, and a software driver would shade and set
  // up each of the others only to drop it. They are picked once an eye has stood still for a
  // picture, and kept while it stays within reach of where it stood, or, of those that leave out
  // what is hidden, while it stands where it stood. A mesh keeps a few, for the eyes of a few
  // cameras.
  struct FacingSet {
    Vec3 eye;
    bool picked = false;
    // The number of the cover whose hidden triangles are left out, or 0.
    int hidden = 0;
    // The indices of those triangles, in the mesh's order.
    BufferHandle indices;
    // For each triangle of the mesh, how many of those before it face the eye.
    std::vector<uint32_t> before;
    int usedInPicture = 0;
  };
  struct FacingSets {
    std::weak_ptr<const void> mesh;
    int revision = 0;
    Mat4 matrix;
    std::array<FacingSet, 3> eyes;
  };
  // Where the item's triangles that face the eye lie in a set's indices; none if all are drawn.
  struct FacingRun {
    GLuint indices = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  std::optional<FacingRun> FacingOf(const DrawList::Item& item, const View& view,
                                    const Program& program, const Shader& shader,
                                    uint32_t indexCount);
  // The set to draw from, picked or to be picked; none while the eye has not stood still.
  FacingSet* FacingSetFor(FacingSets& sets, Vec3 eye, int hidden);
  void Pick(FacingSet& set, const Mesh& mesh, const Mat4& matrix, Vec3 eye, bool backs,
            const EyeCover* cover);
  // Takes the set that was picked with the standing eye's cover, if the mesh is as it was then.
  bool PickedWithCover(FacingSet& set, const Mesh& mesh, const Mat4& matrix, bool backs);
  // Whether the item's mesh is drawn from facing sets that may leave out what a cover hides, as
  // it would be with the program and shader that draw it.
  static bool HidesFrom(const DrawList::Item& item, const View& view, const Program& program,
                        const Shader& shader);
  // Whether the item's triangles that its cover hides may be left out.
  bool MayHide(const DrawList::Item& item, const Shader& shader) const;
  void SetState(const Shader& shader, const DrawList::Item& item, const Pass& pass);
  void SetProperties(const Program& program, const Material& material, GLuint mainTexture,
                     GLuint depthTexture = 0);
  void Issue(uint32_t firstIndex, size_t indexCount);
  // Readies a filter's program and state. False if its shader is broken.
  bool BeginFilter(const Surface& source, const Material& material, GLuint depthTexture);
  // Draws the filter that is begun over those areas of the surface that is bound, as quads in one
  // draw.
  bool IssueAreas(std::span<const Rect> areas);

  Programs programs_;
  // The program of the last draw, as far as it matters for the order of a split mesh's parts.
  const Program* inUse_ = nullptr;
  Uploads uploads_;
  // By mesh; each is dropped when a picture goes by without it.
  std::map<const void*, ShadowSplit> shadowSplits_;
  // By mesh, for as long as it lives.
  std::map<const void*, FacingSets> facingSets_;
  // By camera; each is dropped when a picture goes by without it.
  std::map<const void*, Standing> standing_;
  int standings_ = 0;
  std::vector<std::future<Laid>> retired_;
  // Those of the cover laid last.
  std::shared_ptr<const CoverEdges> coverEdges_;
  // Of the list that is drawn.
  Standing* standingNow_ = nullptr;
  int pictures_ = 0;
  Mesh screenTriangle_;
  // The areas that a filter is drawn in.
  Mesh areaQuads_;
  // Holds the picture that a copy reads.
  FramebufferHandle copySource_;
  DrawStats stats_;
  RenderPass current_ = RenderPass::Opaque;
  bool timed_ = false;
  double passStart_ = 0;
  int passCount_ = 0;
  int unflushedTriangles_ = 0;
  // How many triangles go to the driver's threads at a time, as the kind of screen asks.
  int trianglesPerFlush_ = 0;
};

}  // namespace engine::gl
