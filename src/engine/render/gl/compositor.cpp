#include "engine/render/gl/compositor.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <ranges>
#include <tuple>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/effects/planar_shadows.h"
#include "engine/render/effects/projector.h"
#include "engine/render/gl/changed_tiles.h"
#include "engine/render/gl/edge_smoothing.h"
#include "engine/render/gl/kept_runs.h"
#include "engine/render/gl/opaque_texels.h"
#include "engine/render/gl/screen_reach.h"

namespace engine::gl {
namespace {

// How many whole pictures both smoothers are timed on before the faster is kept.
constexpr int kSmootherTrials = 2;
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kClearlyFaster = 0.8;

double NowMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// As a share of a camera's far plane.
constexpr float kCloudDistance = 0.9f;

Rect Whole(const Surface& surface) { return Rect(0, 0, surface.width(), surface.height()); }

float AreaOf(const Rect& area) { return area.empty() ? 0 : area.width * area.height; }

// The colour of every pixel of a picture, as four bytes, if they all have the same. It is read
// back, which waits for what is drawn before.
std::optional<uint32_t> OneColorOf(const Surface& picture) {
  std::vector<uint32_t> pixels(static_cast<size_t>(picture.width()) *
                               static_cast<size_t>(picture.height()));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
  glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (pixels.empty() ||
      std::ranges::any_of(pixels, [&](uint32_t each) { return each != pixels[0]; })) {
    return std::nullopt;
  }
  return pixels[0];
}

// Sets the colour, and the alpha, of the area of the surface that is bound to four bytes.
void ClearColor(const Rect& area, uint32_t bytes) {
  const auto channel = [&](int shift) { return static_cast<float>((bytes >> shift) & 0xFF) / 255; };
  glEnable(GL_SCISSOR_TEST);
  glScissor(math::RoundToInt(area.x), math::RoundToInt(area.y), math::RoundToInt(area.width),
            math::RoundToInt(area.height));
  glClearColor(channel(0), channel(8), channel(16), channel(24));
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// What a draw costs the thread that issues it, in the pixels that the driver's threads fill in
// that time.
constexpr float kDrawCost = 1500;

// What drawing an item once more costs that thread, in the same pixels: a draw of its own, and each
// triangle shaded and set up.
float CostOfDrawing(const DrawList::Item& item) {
  constexpr float kTriangle = 50;
  const size_t indices =
      item.mesh && item.indexCount == 0 ? item.mesh->indices.size() : item.indexCount;
  return kDrawCost + kTriangle * static_cast<float>(indices / 3);
}

std::optional<Color> BackgroundOf(const Camera& camera) {
  const Ref<Environment> environment = Environment::current();
  if (camera.clear == ClearMode::Sky && environment) return environment->horizonColor;
  if (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color) return camera.background;
  return std::nullopt;
}

bool Covers(const Camera& camera) {
  return camera.viewport == Rect(0, 0, 1, 1) && BackgroundOf(camera);
}

// Whether a picture shown in one target lies where it would in the other.
bool SameArea(const Target& one, const Target& other) {
  return one.framebuffer == other.framebuffer && one.width == other.width &&
         one.height == other.height && one.area == other.area;
}

// Makes the target the place to draw, with its surround drawn, and its picture's area the
// viewport.
void DrawInto(const Target& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  if (target.area != Rect(0, 0, target.width, target.height)) {
    glViewport(0, 0, target.width, target.height);
    glClearColor(target.surround.r, target.surround.g, target.surround.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glViewport(math::RoundToInt(target.area.x), math::RoundToInt(target.area.y),
             math::RoundToInt(target.area.width), math::RoundToInt(target.area.height));
}

// The box round the areas and the one given, if there is any.
std::optional<Rect> BoxOf(std::span<const Rect> areas, std::optional<Rect> box = std::nullopt) {
  for (const Rect& area : areas) box = box ? box->Union(area) : area;
  return box;
}

// Whether any of the one's areas overlaps any of the other's.
bool Meet(std::span<const Rect> one, std::span<const Rect> other) {
  return std::ranges::any_of(one, [&](const Rect& area) {
    return std::ranges::any_of(other, [&](const Rect& each) { return area.Overlaps(each); });
  });
}

// Drawing the still items first and the others after them gives the same picture as drawing the
// list in its order if every other item before the last still one is opaque and hides what lies
// behind it. The still ones are opaque themselves. With none, as in a menu that shows a model,
// the still picture is the camera's background alone.
bool Separable(const DrawList& list, const std::vector<bool>& still) {
  const auto last = std::ranges::find(still.rbegin(), still.rend(), true);
  if (last == still.rend()) return true;
  const size_t end = still.rend() - last;
  for (size_t i = 0; i < end; ++i) {
    const DrawList::Item& item = list.items()[i];
    const Shader* shader = item.style.material->shader().get();
    const bool hides =
        still[i] || (item.opaque && item.depthTested && shader && shader->depthWrite &&
                     shader->depthTest == DepthTest::Visible && !shader->blendOnce);
    if (!hides) return false;
  }
  return true;
}

bool Stenciled(const DrawList& list) {
  return std::ranges::any_of(list.items(), [](const DrawList::Item& item) {
    const Shader* shader = item.style.material->shader().get();
    return shader && shader->blendOnce;
  });
}

// Whether an item of the list tests the depth or uses the stencil, which must then be cleared
// before it is drawn.
bool MeetsDepth(const DrawList::Item& item) {
  const Shader* shader = item.style.material->shader().get();
  return shader &&
         ((item.depthTested && shader->depthTest != DepthTest::Always) || shader->blendOnce);
}

bool MeetsDepth(const DrawList& list) {
  return std::ranges::any_of(list.items(),
                             [](const DrawList::Item& item) { return MeetsDepth(item); });
}

// Of the depth's range, for each camera that lies over the cameras before it.
constexpr float kDepthSlice = 1.0f / 16;

// Beyond this share of the screen changed, a picture is smoothed whole.
constexpr float kMostChanged = 0.6f;

// Beyond this share of the screen changed, a flat screen is drawn whole. Short of it, copying what
// lies under the changes and drawing the panels cut to them fills fewer pixels than drawing all
// of them, as where a prize's turning light spans most of the screen behind its cards.
constexpr float kMostChangedFlat = 0.8f;

// Where the processor smooths a whole picture, it is read back and sent a band of rows at a time.
constexpr int kRowsAtATime = 128;

uint32_t* PixelAt(std::vector<uint32_t>& picture, int width, int x, int y) {
  return picture.data() + static_cast<size_t>(y) * static_cast<size_t>(width) + x;
}

// A software driver reads a texture whose sides are powers of two by a pass of its own, which it
// builds the first time. A kept picture of the overlay's items has no such side, so that every one
// is laid by the same pass.
int LayerSide(int pixels) {
  if (!std::has_single_bit(static_cast<unsigned>(pixels))) return pixels;
  return pixels == 1 ? 3 : pixels + 1;
}

class Hasher {
 public:
  template <class T>
  Hasher& operator<<(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    sum_ = sum_ * 31 + std::hash<std::string_view>()(bytes);
    return *this;
  }
  size_t sum() const { return sum_; }

 private:
  size_t sum_ = 17;
};

}  // namespace

Compositor::Compositor()
    : deviceName_(reinterpret_cast<const char*>(glGetString(GL_RENDERER))),
      smoothEdges_(Material::Named("smooth_edges")),
      layOver_(Material::Named("lay_over")) {}

void Compositor::DrawPicture(int width, int height, const Target& target) {
  const float pixelScale = static_cast<float>(height) / Screen::kHeight;
  DrawList::BeginPicture();
  painter_.BeginPicture();
  keptShown_ = still_.shownValid && still_.shown;
  // A moving view's last picture waits until this one is seen to move too.
  if (!late_.whole) BeginLate();
  ShowLastEarly(Vec2(width, height), target);
  // The overlay is gathered first, so that cameras leave out what it has embedded.
  DrawList overlay(View::Overlay(), {}, pixelScale);
  overlay.CollectSources();
  overlay.Sort();
  std::vector<Shot> shots;
  for (const Ref<Camera>& camera : Camera::all()) shots.push_back(Gather(camera, pixelScale));

  // What was kept of a field that is gone goes before anything new is painted for the next.
  const Ref<Environment> field = Environment::current();
  if (hadField_ && (!field_ || field.get() != field_.get())) {
    FinishLate();
    still_ = {};
    shadows_.Forget();
  }
  field_ = field;
  hadField_ = !!field;

  painter_.Prepare(overlay);
  for (const Shot& shot : shots) painter_.Prepare(shot.list);
  UpdateShadows(shots);

  for (const Shot& shot : shots) {
    const Asset<Texture>& target = shot.list.camera()->target;
    if (!target) continue;
    Surface& surface = Fit(painter_.uploads().SurfaceOf(*target),
                           Vec2(target->width(), target->height()) * pixelScale);
    DrawShot(shot, surface, DepthSlice());
  }

  if (!screen_ && drawnLast_ && drawnLast_->width() == width && drawnLast_->height() == height) {
    screen_.emplace(SecondScreen(*drawnLast_));
  }
  Fit(screen_, Vec2(width, height));
  std::erase_if(shots, [](const Shot& shot) { return !!shot.list.camera()->target; });
  still_.used = false;
  partlySmoothed_ = false;
  DrawScreen(shots, overlay, target);
  // A picture without a camera that could keep its still items gives the memory back.
  if (!still_.used) still_ = {};
  if (!partlySmoothed_) still_.onScreen = still_.shownValid = false;
  // The second screen goes once pictures are shown as they are drawn, unless the view may turn
  // again: making it anew at the start of each turn would slow that turn's first pictures.
  if (!unshown_ && !KeepsSecondScreen()) drawnLast_.reset();
  painter_.EndPicture();
}

const Surface* Compositor::pictureToDrawOver() {
  FinishLate();
  ForgetFlat();
  still_.onScreen = still_.shownValid = false;
  return picture();
}

void Compositor::DrawApart(const Ref<Camera>& camera, const Surface& surface) {
  DrawList::BeginPicture();
  const Shot shot = Gather(camera, 1);
  painter_.Prepare(shot.list);
  DrawShot(shot, surface, DepthSlice());
}

Compositor::Shot Compositor::Gather(const Ref<Camera>& camera, float pixelScale) const {
  const Ref<Environment> environment = Environment::current();
  Shot shot{DrawList(camera->view(), camera, pixelScale),
            environment ? environment->lighting() : Lighting::Studio(camera->object()->rotation())};
  shot.list.CollectSources();
  shot.list.CollectRenderers(camera->cullingMask);
  if (!camera->replacementShader) {
    Projector::ProjectAll(shot.list);
    AddPlanarShadows(shot.list, shot.lighting, environment);
  }
  if (environment && camera->clear == ClearMode::Sky) {
    sky_.Submit(shot.list, *environment, camera->farPlane * kCloudDistance);
  }
  shot.list.Sort();
  return shot;
}

void Compositor::UpdateShadows(const std::vector<Shot>& shots) {
  std::vector<DrawList::Item> casters;
  bool received = false;
  for (const Shot& shot : shots) {
    for (const DrawList::Item& item : shot.list.items()) {
      if (!item.opaque) continue;
      const Shader& shader = *item.style.material->shader();
      received |= shader.receivesShadows;
      if (shader.shadow == ShadowKind::Mapped) casters.push_back(item);
    }
  }
  // A hurried picture leaves the maps to the next one.
  const bool hurried = std::exchange(hurried_, false);
  shadows_.Update(painter_, received && !hurried ? Environment::current() : nullptr, casters);
}

Surface& Compositor::Fit(std::optional<Surface>& surface, Vec2 size, bool depth) const {
  const int width = math::Max(math::RoundToInt(size.x), 1);
  const int height = math::Max(math::RoundToInt(size.y), 1);
  if (!surface || surface->width() != width || surface->height() != height) {
    surface.emplace(width, height, depth);
  }
  return *surface;
}

Pass Compositor::PassOf(const Shot& shot, const Surface& surface) const {
  const Camera& camera = *shot.list.camera();
  const Vec2 size = Whole(surface).size();
  return {.lighting = shot.lighting,
          .viewport = {camera.viewport.min() * size, camera.viewport.size() * size},
          .clipScale = camera.viewport.size() * size / camera.pixelRect().size(),
          .stillShadows = shadows_.still(),
          .movingShadows = shadows_.moving(),
          .replacement = camera.replacementShader};
}

// A camera after the first that clears only the depth lies over those before it. A software
// driver pays for a clear in every tile of the screen, even one that nothing else is drawn on, so
// such a camera draws instead in a slice of the depth's range nearer than theirs, which hides it
// from their depth as a cleared depth would. Not where an effect reads a camera's depth, nor for a
// camera that uses the stencil, which the clear resets too.
std::vector<Compositor::DepthSlice> Compositor::DepthSlices(const std::vector<Shot>& shots) {
  std::vector<DepthSlice> slices(shots.size());
  const auto readsDepth = [](const Shot& shot) {
    const Camera& camera = *shot.list.camera();
    return camera.imageEffect && camera.depthTexture;
  };
  if (std::ranges::any_of(shots, readsDepth)) return slices;
  int layers = 0;
  for (size_t i = 1; i < shots.size(); ++i) {
    slices[i].overBefore =
        shots[i].list.camera()->clear == ClearMode::Depth && !Stenciled(shots[i].list);
    layers += slices[i].overBefore;
  }
  if (layers * kDepthSlice > 0.5f) return std::vector<DepthSlice>(shots.size());
  // From the farthest, each camera in the slice of the last that lay over those before it.
  int layer = 0;
  for (DepthSlice& slice : slices) {
    layer += slice.overBefore;
    const float near = static_cast<float>(layers - layer) * kDepthSlice;
    slice.range = Vec2(near, layer == 0 ? 1 : near + kDepthSlice);
  }
  return slices;
}

void Compositor::DrawShot(const Shot& shot, const Surface& surface, const DepthSlice& slice,
                          const StillPart* still, const CoveredAreas& coveredLater) {
  const Camera& camera = *shot.list.camera();
  const Vec2 size = Whole(surface).size();
  Pass pass = PassOf(shot, surface);
  pass.depthRange = slice.range;
  surface.Bind();
  // An effect may read what lies under the cameras after this one.
  const std::vector<bool> shown = Unhidden(
      shot.list, pass, camera.imageEffect ? std::vector<std::vector<Vec2>>() : coveredLater);
  if (still) {
    DrawKeepingStill(shot, pass, *still, shown, coveredLater);
  } else {
    if (camera.clear != ClearMode::Nothing && !slice.overBefore) {
      painter_.Clear(pass.viewport, BackgroundOf(camera));
    }
    if (screen_ && &surface == &*screen_) {
      DrawLeftShown(shot, pass, shown, coveredLater);
    } else {
      painter_.Draw(shot.list, pass, shown);
    }
  }
  if (!camera.imageEffect) return;
  // A picture cannot be read while it is drawn into, so the effect reads a copy.
  const Surface& copy = Fit(scratch_, size, /*depth=*/false);
  surface.CopyTo(copy);
  GLuint depth = 0;
  if (camera.depthTexture) {
    if (!depth_ || depth_->width() != surface.width() || depth_->height() != surface.height()) {
      depth_.emplace(surface.width(), surface.height());
    }
    depth_->CopyFrom(surface);
    depth = depth_->texture();
  }
  surface.Bind();
  painter_.Filter(copy, *camera.imageEffect, depth);
}

std::optional<Compositor::StillPart> Compositor::StillPartOf(const Shot& shot, const Pass& pass) {
  const Camera& camera = *shot.list.camera();
  if (!Covers(camera) || camera.replacementShader) return std::nullopt;
  StillPart part{.still = painter_.StillItems(shot.list, pass)};
  if (!Separable(shot.list, part.still)) return std::nullopt;
  part.fingerprint = Fingerprint(shot, pass, part.still);
  return part;
}

// Where the overlay's opaque bands hide the screen, the world is not drawn at all: their pixels
// come out the same whatever lies under them, and smoothing leaves them as they are. Nor inside
// a rectangle of a flat opaque mesh that a camera after this one draws over it, such as a scope's
// glass: a software driver would fill those pixels only for the glass to cover them, and cuts a
// draw to a rectangle before it fills anything. Not while a still picture is kept, which must hold
// the world everywhere.
void Compositor::DrawLeftShown(const Shot& shot, const Pass& pass, const std::vector<bool>& shown,
                               const CoveredAreas& coveredLater) {
  Pass cut = pass;
  if (worldShown_ != pass.viewport) cut.within = std::span(&worldShown_, 1);
  const std::vector<Rect> holes = HolesIn(coveredLater, pass);
  // An item that hides enough of the holes to pay for its draws is drawn once in each part of where
  // it may reach round them; the others are drawn whole.
  std::vector<std::vector<Rect>> pieces(holes.empty() ? 0 : shown.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const DrawList::Item& item = shot.list.items()[i];
    if (!shown[i] || !item.mesh) continue;
    const Rect box =
        BoxOnScreen(shot.list, item, pass).value_or(pass.viewport).Intersection(worldShown_);
    std::vector<Rect> parts{box};
    float hidden = 0;
    for (const Rect& hole : holes) {
      std::vector<Rect> around;
      for (const Rect& part : parts) {
        hidden += AreaOf(part.Intersection(hole));
        std::ranges::copy(Around(part, hole), std::back_inserter(around));
      }
      parts = std::move(around);
    }
    // None left: the item lies wholly inside a hole, and an empty area draws nothing.
    const size_t more = parts.empty() ? 0 : parts.size() - 1;
    if (hidden > 0 && hidden >= static_cast<float>(more) * CostOfDrawing(item)) {
      pieces[i] = parts.empty() ? std::vector<Rect>{Rect()} : std::move(parts);
    }
  }
  if (std::ranges::any_of(pieces, [](const auto& each) { return !each.empty(); })) {
    cut.within = std::span(&worldShown_, 1);
    cut.pieces = pieces;
  }
  painter_.Draw(shot.list, cut, shown);
}

// Rectangles inside the flat opaque meshes that the cameras after one draw over it, large enough
// to be worth going round, and only where filling pixels is what costs: where the device was timed
// filling a picture more slowly than the processor smooths one. A device that fills fast spends
// less on the pixels inside than the thread that issues the draws spends on going round them.
std::vector<Rect> Compositor::HolesIn(const CoveredAreas& covered, const Pass& pass) const {
  // A smaller hole saves less than the draws that go round it cost.
  constexpr float kLeastHole = 1.0f / 16;
  std::vector<Rect> holes;
  if (smoother() != Smoother::Processor) return holes;
  for (const std::vector<Vec2>& hull : covered) {
    const std::optional<Rect> hole = RectInside(hull);
    if (hole && AreaOf(*hole) >= kLeastHole * AreaOf(pass.viewport)) holes.push_back(*hole);
  }
  return holes;
}

// A camera that stands still keeps the picture of its still items, with their depth, and draws only
// the rest again. It keeps it from its second picture in one place on, so that a moving camera pays
// nothing for it. The kept picture holds all of its still items, since what hides some of them now
// may be gone in the next picture.
void Compositor::DrawKeepingStill(const Shot& shot, const Pass& pass, const StillPart& part,
                                  const std::vector<bool>& shown,
                                  const CoveredAreas& coveredLater) {
  const Camera& camera = *shot.list.camera();
  const std::vector<bool>& still = part.still;
  const size_t fingerprint = part.fingerprint;
  still_.used = true;
  std::vector<bool> moving = still;
  moving.flip();
  std::vector<bool> movingShown = moving;
  for (size_t i = 0; i < moving.size(); ++i) movingShown[i] = moving[i] && shown[i];
  const Surface& screen = *screen_;
  if (still_.picture && still_.fingerprint == fingerprint) {
    const std::vector<std::vector<Rect>> boxes = RestoreStill(shot, pass, moving);
    Pass cut = pass;
    if (overlayWithin_ && !boxes.empty()) {
      cut.within = *overlayWithin_;
      cut.pieces = boxes;
    }
    painter_.Draw(shot.list, cut, movingShown);
    return;
  }
  const bool standing = std::exchange(still_.fingerprint, fingerprint) == fingerprint;
  still_.shownValid = false;
  painter_.Clear(pass.viewport, BackgroundOf(camera));
  if (!standing) {
    // Its memory waits for the view to come to rest, so that a turn neither gives it back nor
    // asks for it again.
    still_.spare.swap(still_.picture);
    still_.picture.reset();
    DrawLeftShown(shot, pass, shown, coveredLater);
    return;
  }
  painter_.Draw(shot.list, pass, still);
  if (!still_.picture) still_.picture.swap(still_.spare);
  screen.CopyTo(Fit(still_.picture, Vec2(screen.width(), screen.height())), /*depth=*/true);
  RestoreStill(shot, pass, moving, /*drawn=*/true);
  screen.Bind();
  painter_.Draw(shot.list, pass, movingShown);
}

// Smoothing a pixel reads its four neighbours, so a pixel that nothing changed within a pixel of
// comes out as it did in the last picture, which is kept smoothed. The screen keeps the last
// picture as drawn, and gets the still picture back only where what changed in this picture or
// the last one reaches: the moving items that are not as they were, the cameras after the first
// and the overlay's items that changed. Only there are the moving items that are as they were and
// the overlay's items drawn again, cut to those squares; the rest of the screen is left as it was.
std::vector<std::vector<Rect>> Compositor::RestoreStill(const Shot& shot, const Pass& pass,
                                                        const std::vector<bool>& moving,
                                                        bool drawn) {
  const Surface& screen = *screen_;
  const Surface& picture = *still_.picture;
  overlayWithin_.reset();
  if (mayKeepSmoothed_ && !shot.list.camera()->imageEffect) {
    // The moving items' reach in the last picture counts where they changed; what the cameras
    // after the first reached then counts always.
    WorldChanges world = MarkWorld(shot, pass, moving);
    // Where they are not told apart, what moved counts again in the next picture.
    if (world.boxes.empty()) moving_.Mark(world.changed);
    // Only the first camera's moving items meet the still picture's depth, unless a camera after
    // it draws over that depth as it stands: the overlay clears it for itself.
    ChangedTiles deep = world.changed;
    if (!laterCamerasClearDepth_) deep.Mark(moving_);
    worldStill_ = std::ranges::none_of(moving, std::identity()) && moving_.share() == 0 &&
                  still_.moving.share() == 0;
    changed_ = moving_;
    changed_.Mark(world.changed);
    changed_.Mark(overlayChanged_);
    changed_.Mark(still_.moving);
    // Under the overlay's unchanged opaque panels the world needs no coming back: only the panels
    // are drawn again there. Nor need it be smoothed again where nothing over the panels changed.
    ChangedTiles covered = hidden_;
    hidden_.Unmark(overlayChanged_);
    seen_ = changed_;
    seen_.Unmark(hidden_);
    // Smoothing leaves the pixels under opaque panels as they are. Only where they meet pixels
    // that it may change does what changed there bear on it.
    copied_ = seen_;
    copied_.Keep(masked_);
    smoothing_ = copied_;
    smoothing_.Grow();
    smoothing_.Mark(seen_);
    smoothing_.Unmark(masked_);
    const bool partly = !drawn && still_.onScreen && changed_.share() < kMostChanged;
    // The items that are as they were are drawn again where something else changed, or else whole.
    if (partly) world.steady.Keep(changed_);
    deep.Mark(world.steady);
    if (drawn) {
      // The screen holds the still picture, and nothing over it yet.
    } else if (partly) {
      overlayWithin_ = changed_.Areas(0);
      picture.CopyTo(screen, seen_.Areas(0), deep.Areas(0));
    } else if (effects_) {
      picture.CopyTo(screen, /*depth=*/true);
    } else {
      // Where the overlay draws whole, its unchanged opaque panels cover what lies under them.
      covered.Invert();
      picture.CopyTo(screen, covered.Areas(0), deep.Areas(0));
    }
    still_.onScreen = partlySmoothed_ = true;
    return std::move(world.boxes);
  }
  still_.onScreen = false;
  if (!drawn) picture.CopyTo(screen, /*depth=*/true);
  return {};
}

Compositor::WorldChanges Compositor::MarkWorld(const Shot& shot, const Pass& pass,
                                               const std::vector<bool>& moving) {
  WorldChanges world{ChangedTiles(screen_->width(), screen_->height()),
                     ChangedTiles(screen_->width(), screen_->height())};
  const std::vector<DrawList::Item>& items = shot.list.items();
  const std::vector<Drawn>& before = still_.world;
  worldNow_.clear();
  // In a field nearly all that moves changes in every picture, and is drawn whole.
  if (field_) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (moving[i]) MarkReach(world.changed, shot.list, items[i], pass);
    }
    return world;
  }
  world.boxes.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    if (!moving[i]) continue;
    ReachedAreas reach;
    MarkReach(reach, shot.list, items[i], pass);
    worldNow_.push_back({DrawnFingerprint(shot.list, items[i], pass), std::move(reach.areas)});
    world.boxes[i] = {BoxOnScreen(shot.list, items[i], pass).value_or(pass.viewport)};
  }
  // An item that comes or goes leaves the others as they were. Those that stay keep their order
  // among themselves, so that each pixel that none of the others reach sees the same items drawn
  // in the same order.
  size_t next = 0;
  for (size_t i = 0, at = 0; i < items.size(); ++i) {
    if (!moving[i]) continue;
    const Drawn& now = worldNow_[at++];
    const auto same =
        std::find_if(before.begin() + static_cast<ptrdiff_t>(next), before.end(),
                     [&](const Drawn& each) { return each.fingerprint == now.fingerprint; });
    if (same == before.end()) {
      world.changed.Mark(now.reach);
      continue;
    }
    for (auto gone = before.begin() + static_cast<ptrdiff_t>(next); gone != same; ++gone) {
      world.changed.Mark(gone->reach);
    }
    next = static_cast<size_t>(same - before.begin()) + 1;
    world.steady.Mark(now.reach);
    world.boxes[i].clear();
  }
  for (size_t i = next; i < before.size(); ++i) world.changed.Mark(before[i].reach);
  return world;
}

size_t Compositor::Fingerprint(const Shot& shot, const Pass& pass,
                               const std::vector<bool>& still) const {
  const Lighting& light = pass.lighting;
  const View& view = shot.list.view();
  Hasher hash;
  hash << view.matrix() << view.position() << pass.viewport << pass.depthRange
       << *BackgroundOf(*shot.list.camera());
  hash << light.sunDirection << light.sunColor << light.skyLight << light.groundLight
       << light.fogColor << light.fogStart << light.fogEnd << light.fogStrength;
  hash << pass.stillShadows.texture << shadows_.stillFingerprint();
  for (size_t i = 0; i < still.size(); ++i) {
    if (!still[i]) continue;
    const DrawList::Item& item = shot.list.items()[i];
    hash << item.mesh << item.mesh->revision().identity() << item.mesh->revision().number()
         << item.mesh->deformations() << item.firstIndex << item.indexCount << item.matrix
         << item.tint << item.style.material->Fingerprint();
  }
  return hash.sum();
}

// A menu's one camera often shows nothing but its colour, and flat panels have no edges to smooth:
// they are drawn as they are. False for a screen that is not so.
bool Compositor::DrawFlat(const std::vector<Shot>& shots, const DrawList& overlay,
                          const Pass& interface, const Target& target) {
  const bool covered = !shots.empty() && Covers(*shots.front().list.camera());
  const bool blank =
      shots.empty() || (shots.size() == 1 && covered && shots[0].list.items().empty() &&
                        !shots[0].list.camera()->imageEffect);
  if (!blank || std::ranges::any_of(overlay.items(), &DrawList::Item::mesh)) return false;
  FinishLate();
  const Color background = covered ? *BackgroundOf(*shots[0].list.camera()) : Color::Black();
  const Rect whole = Whole(*screen_);
  // Drawn over the last picture where it fits, only where the overlay changed it.
  if (target.area.size() == whole.size() && !Stenciled(overlay)) {
    DrawFlatChanges(overlay, interface, background);
    Show(*screen_, target);
    return true;
  }
  ForgetFlat();
  ForgetLayers();
  screen_->Bind();
  painter_.Clear(whole, background);
  painter_.Draw(overlay, interface);
  Show(*screen_, target);
  return true;
}

// A flat screen stays in the screen from one picture to the next, so that a picture draws again
// only the squares that its items reach where they are not as they were, and those that the last
// picture's items reached there. Flat panels are not smoothed, so that gives the same pixels.
// Where an item changes in every picture, as a turning light does, what lies under it is kept as
// a picture of its own, which is copied in place of drawing those items again.
void Compositor::DrawFlatChanges(const DrawList& overlay, const Pass& interface, Color background) {
  FlatChanges changes = CompareFlat(overlay, interface, background);
  const size_t count = overlay.items().size();
  const bool partly = changes.kept && changes.changed.share() < kMostChangedFlat;
  const std::vector<Rect> areas = partly ? changes.changed.Areas(0) : std::vector<Rect>();
  if (!partly || !areas.empty()) {
    Pass pass = interface;
    if (partly) pass.within = areas;
    std::vector<bool> chosen(count, true);
    for (size_t i = 0; partly && i < count; ++i) {
      chosen[i] = changes.changed.Touches(changes.now[i].reach);
    }
    const size_t under = UnderlayFor(overlay, interface, background, changes, partly);
    const ChangedTiles* where = partly ? &changes.changed : nullptr;
    // What changes first over the underlay, as a turning light does in every picture, lies in no
    // kept picture: it goes to the driver's threads with the underlay, which fill them while this
    // thread weighs the kept pictures.
    const bool first =
        under > 0 && under < count && changes.differs[under] && chosen[under] &&
        std::ranges::none_of(
            layers_,
            [&](const Layer& kept) { return kept.run.from <= under && under < kept.run.to; });
    if (first) {
      const Surface& below = underlay_->picture;
      partly ? below.CopyTo(*screen_, areas, {}) : below.CopyTo(*screen_);
      std::vector<bool> alone(count, false);
      alone[under] = true;
      painter_.DrawUnhidden(overlay, pass, std::move(alone));
      glFlush();
    }
    LayersFor(overlay, interface, changes.now, changes.differs, chosen, where, under);
    if (under > 0) {
      const Surface& below = underlay_->picture;
      if (!first) partly ? below.CopyTo(*screen_, areas, {}) : below.CopyTo(*screen_);
      std::fill_n(chosen.begin(), first ? under + 1 : under, false);
      DrawLaying(overlay, pass, std::move(chosen), changes.now, where);
    } else {
      screen_->Bind();
      DrawLaying(overlay, pass, std::move(chosen), changes.now, where, background);
    }
    FreshenLayers(overlay, interface);
  }
  flat_ = Flat{.overlay = std::move(changes.now),
               .background = background,
               .size = Whole(*screen_).size(),
               .first = changes.first};
}

Compositor::FlatChanges Compositor::CompareFlat(const DrawList& overlay, const Pass& interface,
                                                Color background) {
  const std::vector<DrawList::Item>& items = overlay.items();
  FlatChanges changes{
      .changed = ChangedTiles(screen_->width(), screen_->height()),
      .kept = flat_ && flat_->background == background && flat_->size == Whole(*screen_).size()};
  changes.first = changes.kept ? items.size() : 0;
  for (size_t i = 0; i < items.size(); ++i) {
    ReachedAreas reach;
    MarkReach(reach, overlay, items[i], interface);
    changes.now.push_back({DrawnFingerprint(overlay, items[i], interface), std::move(reach.areas)});
    changes.differs.push_back(true);
    if (!changes.kept) continue;
    const std::vector<Drawn>& before = flat_->overlay;
    changes.differs.back() =
        i >= before.size() || before[i].fingerprint != changes.now[i].fingerprint;
    if (changes.differs.back()) {
      changes.changed.Mark(changes.now[i].reach);
      if (i < before.size()) changes.changed.Mark(before[i].reach);
      changes.first = std::min(changes.first, i);
    }
  }
  for (size_t i = items.size(); changes.kept && i < flat_->overlay.size(); ++i) {
    changes.changed.Mark(flat_->overlay[i].reach);
  }
  if (changes.kept) changes.changed.Unmark(StillHidden(overlay, interface, changes));
  return changes;
}

// Where an opaque item that is as it was covers squares, and nothing over it there changed, those
// squares show as they did, whatever changed under it: they need not be drawn again.
ChangedTiles Compositor::StillHidden(const DrawList& overlay, const Pass& interface,
                                     const FlatChanges& changes) const {
  const std::vector<Drawn>& now = changes.now;
  const std::vector<Drawn>& before = flat_->overlay;
  ChangedTiles hidden(screen_->width(), screen_->height());
  ChangedTiles changedOver(screen_->width(), screen_->height());
  for (size_t i = now.size(); i < before.size(); ++i) changedOver.Mark(before[i].reach);
  for (size_t i = now.size(); i-- > 0;) {
    if (i >= before.size() || before[i].fingerprint != now[i].fingerprint) {
      changedOver.Mark(now[i].reach);
      if (i < before.size()) changedOver.Mark(before[i].reach);
      continue;
    }
    if (!changes.changed.Touches(now[i].reach)) continue;
    for (const Rect& area : OpaqueTexelAreas(overlay, overlay.items()[i], interface)) {
      hidden.MarkInsideUnless(area, changedOver);
    }
  }
  return hidden;
}

// The underlay is kept while the items in it stay as they were. It is made, or made to hold more
// of the items, when a picture draws them again whole anyway, or when the same item is the first
// to change in two pictures running: one that changes once is cheaper drawn where it changed.
size_t Compositor::UnderlayFor(const DrawList& overlay, const Pass& interface, Color background,
                               const FlatChanges& changes, bool partly) {
  const std::vector<Drawn>& now = changes.now;
  const size_t first = changes.first;
  const auto holds = [&](const std::vector<size_t>& held) {
    return underlay_->background == background && held.size() <= first &&
           std::ranges::equal(held, now | std::views::take(held.size()), {}, {},
                              &Drawn::fingerprint);
  };
  if (underlay_ && !holds(underlay_->fingerprints)) underlay_->fingerprints.clear();
  const size_t held = underlay_ ? underlay_->fingerprints.size() : 0;
  const bool steady = flat_ && flat_->first == first;
  if (first <= held || first >= now.size() || (partly && !steady)) return held;
  if (!underlay_) {
    underlay_.emplace(Underlay{.picture = Surface(screen_->width(), screen_->height(), false)});
  }
  underlay_->background = background;
  underlay_->fingerprints.clear();
  for (size_t i = 0; i < first; ++i) underlay_->fingerprints.push_back(now[i].fingerprint);
  underlay_->picture.Bind();
  std::vector<bool> under(now.size(), false);
  std::fill_n(under.begin(), first, true);
  painter_.DrawOver(overlay, interface, background, std::move(under));
  return first;
}

void Compositor::ForgetFlat() {
  flat_.reset();
  underlay_.reset();
}

// A run of items that stay as they are above one that changes in every picture, such as the
// cards and buttons over a turning light, is drawn into a clear picture of its own once it would be
// kept in two pictures running; laying that over the squares that changed, in one draw, takes the
// place of drawing each of them again there. Only a run that costs more to draw again than to lay
// is kept, and only the part of it that is laid.
void Compositor::LayersFor(const DrawList& overlay, const Pass& interface,
                           const std::vector<Drawn>& now, const std::vector<bool>& changed,
                           const std::vector<bool>& chosen, const ChangedTiles* where,
                           size_t after) {
  if (!layOver_) return;
  const std::vector<DrawList::Item>& items = overlay.items();
  std::erase_if(layers_, [&](Layer& kept) { return !KeepsLayer(kept, now, after); });
  // One that must be laid beyond what it holds, as a turning light's reach grows, is drawn again
  // as large as it now must be.
  for (Layer& kept : layers_) {
    kept.drawnNow = false;
    ChangedTiles laid = LayingTiles(kept.run, now, where);
    if (kept.stale) laid.Unmark(*kept.stale);
    const std::optional<Rect> box = BoxOf(laid.Areas(0), kept.box);
    if (*box != kept.box) kept = DrawnLayer(overlay, interface, kept.run, now, *box);
  }
  const float pixels = AreaOf(Whole(*screen_));
  const auto filled = [&](ChangedTiles reached) {
    if (where) reached.Keep(*where);
    return reached.share() * pixels;
  };
  std::vector<RunItem> runItems(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    runItems[i] = {.changed = changed[i], .composes = i >= after && Composes(items[i])};
    if (!chosen[i]) continue;
    ChangedTiles reach(screen_->width(), screen_->height());
    reach.Mark(now[i].reach);
    runItems[i].cost = CostOfDrawing(items[i]) + filled(std::move(reach));
  }
  // Where a glow that adds saturates the screen, a panel that blends over it blends with the
  // saturated colour, which a picture of their own cannot know: such a glow is drawn as it is.
  for (size_t i = 0; i < items.size(); ++i) {
    if (!runItems[i].composes || !Adds(items[i])) continue;
    for (size_t j = i + 1; j < items.size() && runItems[j].composes && !changed[j]; ++j) {
      if (!Adds(items[j]) && Meet(now[i].reach, now[j].reach)) {
        runItems[i].composes = false;
        break;
      }
    }
  }
  // One draw, over the squares that its items reach, and a draw more for the memory that the
  // picture holds, so that a run must save more than the draw of one panel.
  std::vector<KeptRun> runs = PayingRuns(runItems, [&](const KeptRun& run) {
    ChangedTiles reach(screen_->width(), screen_->height());
    for (size_t i = run.from; i < run.to; ++i) reach.Mark(now[i].reach);
    return 2 * kDrawCost + filled(std::move(reach));
  });
  const std::vector<KeptRun> last = std::exchange(lastRuns_, runs);
  std::erase_if(runs, [&](const KeptRun& run) {
    return std::ranges::find(last, run) == last.end() ||
           std::ranges::any_of(layers_, [&](const Layer& kept) {
             return kept.run.from < run.to && run.from < kept.run.to;
           });
  });
  for (const KeptRun& run : runs) {
    if (const std::optional<Rect> box = BoxOf(LayingAreas(run, now, where))) {
      layers_.push_back(DrawnLayer(overlay, interface, run, now, *box));
    }
  }
  std::ranges::sort(layers_, {}, [](const Layer& kept) { return kept.run.from; });
  screen_->Bind();
}

bool Compositor::KeepsLayer(Layer& kept, const std::vector<Drawn>& now, size_t after) const {
  const auto& [from, to] = kept.run;
  if (from < after || to > now.size()) return false;
  ChangedTiles changed(screen_->width(), screen_->height());
  for (size_t i = from; i < to; ++i) {
    if (kept.fingerprints[i - from] == now[i].fingerprint) continue;
    changed.Mark(kept.reaches[i - from]);
    changed.Mark(now[i].reach);
  }
  const bool freshened = std::exchange(kept.freshened, false);
  if (changed.share() == 0) return true;
  // Drawing much of it again costs more than a picture made anew, which the next picture lays.
  ChangedTiles within(screen_->width(), screen_->height());
  within.Mark(kept.box);
  ChangedTiles inside = changed;
  inside.Keep(within);
  if (freshened || inside.share() > within.share() / 2) return false;
  for (size_t i = from; i < to; ++i) {
    kept.fingerprints[i - from] = now[i].fingerprint;
    kept.reaches[i - from] = now[i].reach;
  }
  if (kept.stale) {
    kept.stale->Mark(changed);
  } else {
    kept.stale = std::move(changed);
  }
  return true;
}

namespace {

// The pass that draws the overlay's items into a kept picture of the screen's pixels inside the
// box.
Pass LayerPass(const Pass& interface, const Rect& box) {
  Pass part = interface;
  part.viewport = Rect(interface.viewport.min() - box.min(), interface.viewport.size());
  part.clipOrigin = interface.clipOrigin - box.min();
  part.within = {};
  part.pieces = {};
  part.masksSmoothing = false;
  return part;
}

std::vector<bool> RunOf(const KeptRun& run, size_t count) {
  std::vector<bool> in(count, false);
  std::fill(in.begin() + static_cast<ptrdiff_t>(run.from),
            in.begin() + static_cast<ptrdiff_t>(run.to), true);
  return in;
}

}  // namespace

void Compositor::FreshenLayers(const DrawList& overlay, const Pass& interface) {
  bool drawn = false;
  for (Layer& kept : layers_) {
    if (!kept.stale) continue;
    const Rect whole(Vec2(0, 0), kept.box.size());
    std::vector<Rect> areas;
    for (const Rect& area : kept.stale->Areas(0)) {
      const Rect inside = Rect(area.min() - kept.box.min(), area.size()).Intersection(whole);
      if (!inside.empty()) areas.push_back(inside);
    }
    kept.stale.reset();
    kept.freshened = true;
    if (areas.empty()) continue;
    Pass part = LayerPass(interface, kept.box);
    part.within = areas;
    kept.picture.Bind();
    for (const Rect& area : areas) painter_.Clear(area, Color(0, 0, 0, 0));
    painter_.DrawUnhidden(overlay, part, RunOf(kept.run, overlay.items().size()));
    drawn = true;
  }
  if (drawn) screen_->Bind();
}

Compositor::Layer Compositor::DrawnLayer(const DrawList& overlay, const Pass& interface,
                                         const KeptRun& run, const std::vector<Drawn>& now,
                                         const Rect& box) {
  Layer kept{.picture = Surface(LayerSide(math::RoundToInt(box.width)),
                                LayerSide(math::RoundToInt(box.height)), false),
             .box = box,
             .run = run};
  for (size_t i = run.from; i < run.to; ++i) {
    kept.fingerprints.push_back(now[i].fingerprint);
    kept.reaches.push_back(now[i].reach);
  }
  kept.picture.Bind();
  painter_.DrawUnhidden(overlay, LayerPass(interface, box), RunOf(run, overlay.items().size()));
  return kept;
}

ChangedTiles Compositor::LayingTiles(const KeptRun& run, const std::vector<Drawn>& now,
                                     const ChangedTiles* where) const {
  ChangedTiles reach(screen_->width(), screen_->height());
  for (size_t i = run.from; i < run.to; ++i) reach.Mark(now[i].reach);
  if (where) reach.Keep(*where);
  return reach;
}

std::vector<Rect> Compositor::LayingAreas(const KeptRun& run, const std::vector<Drawn>& now,
                                          const ChangedTiles* where) const {
  return LayingTiles(run, now, where).Areas(0);
}

void Compositor::DrawLaying(const DrawList& overlay, const Pass& pass, std::vector<bool> chosen,
                            const std::vector<Drawn>& now, const ChangedTiles* where,
                            std::optional<Color> background) {
  size_t from = 0;
  for (const Layer& kept : layers_) {
    if (kept.drawnNow) continue;
    std::vector<bool> under(chosen.size(), false);
    std::copy(chosen.begin() + static_cast<ptrdiff_t>(from),
              chosen.begin() + static_cast<ptrdiff_t>(kept.run.from),
              under.begin() + static_cast<ptrdiff_t>(from));
    if (const std::optional<Color> bare = std::exchange(background, std::nullopt)) {
      painter_.DrawOver(overlay, pass, *bare, std::move(under));
    } else {
      painter_.DrawUnhidden(overlay, pass, std::move(under));
    }
    // The driver's threads fill what lies under the picture, such as a turning light, while this
    // thread sets up the rest, a model's corners among it.
    glFlush();
    ChangedTiles laid = LayingTiles(kept.run, now, where);
    std::vector<Rect> stale;
    if (kept.stale) {
      ChangedTiles changed = *kept.stale;
      changed.Keep(laid);
      stale = changed.Areas(0);
      laid.Unmark(*kept.stale);
    }
    layOver_->SetVector("_Origin", Vec4(kept.box.x, kept.box.y, 0, 0));
    painter_.LayOver(kept.picture, *layOver_, laid.Areas(0), pass.masksSmoothing);
    if (!stale.empty()) {
      Pass within = pass;
      within.within = stale;
      std::vector<bool> in(chosen.size(), false);
      std::copy(chosen.begin() + static_cast<ptrdiff_t>(kept.run.from),
                chosen.begin() + static_cast<ptrdiff_t>(kept.run.to),
                in.begin() + static_cast<ptrdiff_t>(kept.run.from));
      painter_.DrawUnhidden(overlay, within, std::move(in));
    }
    from = kept.run.to;
  }
  std::fill_n(chosen.begin(), from, false);
  if (background) {
    painter_.DrawOver(overlay, pass, *background, std::move(chosen));
  } else {
    painter_.DrawUnhidden(overlay, pass, std::move(chosen));
  }
}

void Compositor::ForgetLayers() {
  layers_.clear();
  lastRuns_.clear();
}

// A software driver builds each pass the first time it draws it, in up to some milliseconds. A
// field's first picture builds many anyway, and builds too those that the pictures of its still
// view come to need only later: drawing the overlay's items into a kept picture of their own,
// laying that over the world, and copying the screen into the smoothed picture where it needs no
// smoothing. They are drawn between small surfaces made as the screen, a kept picture and the
// smoothed one are, with no side a power of two.
void Compositor::PrepareStillPasses(const DrawList& overlay, const Pass& interface) {
  stillPassesPrepared_ = true;
  const int side = LayerSide(1);
  const Surface screen(side, side, /*depth=*/true);
  const Surface shown(side, side, /*depth=*/false);
  const Rect pixel(0, 0, 1, 1);
  CopyUnsmoothed(screen, shown, std::span(&pixel, 1));
  if (!layOver_) return;
  const size_t items = overlay.items().size();
  const Layer layer =
      DrawnLayer(overlay, interface, {0, items}, std::vector<Drawn>(items), Rect(0, 0, side, side));
  screen.Bind();
  layOver_->SetVector("_Origin", Vec4());
  painter_.LayOver(layer.picture, *layOver_, std::span(&pixel, 1), /*masksSmoothing=*/true);
}

void Compositor::DrawScreen(const std::vector<Shot>& shots, const DrawList& overlay,
                            const Target& target) {
  const Rect whole = Whole(*screen_);
  const Pass interface{.lighting = Lighting::Studio(Quat()),
                       .viewport = whole,
                       .clipScale = whole.size() / Screen::size(),
                       .counted = RenderPass::Interface};
  if (DrawFlat(shots, overlay, interface, target)) {
    cameraUnderlay_.reset();
    return;
  }
  ForgetFlat();
  if (field_ && !stillPassesPrepared_) PrepareStillPasses(overlay, interface);
  worldStill_ = false;
  const bool covered = !shots.empty() && Covers(*shots.front().list.camera());

  // Once the first camera keeps its still items, what the cameras after it draw changes the screen
  // wherever it reaches, and so do the overlay's items that are not as they were in the last
  // picture. A moving camera pays nothing for this.
  const std::vector<DepthSlice> slices = DepthSlices(shots);
  std::optional<StillPart> still;
  if (covered) {
    Pass pass = PassOf(shots.front(), *screen_);
    pass.depthRange = slices.front().range;
    still = StillPartOf(shots.front(), pass);
  }
  // The picture that starts to keep the still items is smoothed whole, and the next one only
  // where it changes.
  mayKeepSmoothed_ = smoothEdges_ && still && still_.fingerprint == still->fingerprint;
  // The last picture of a moving view is smoothed while this one is drawn, unless this one is the
  // first to be smoothed over the still picture, which is then shown in place of it.
  if (late_.whole && mayKeepSmoothed_) late_ = {};
  BeginLate();
  MarkChanges(shots, overlay, interface, slices);
  // An image effect may read what lies under the overlay's opaque bands.
  effects_ = std::ranges::any_of(
      shots, [](const Shot& shot) { return !!shot.list.camera()->imageEffect; });
  worldShown_ = effects_ ? whole : BetweenOpaqueBands(overlay, interface);
  screen_->Bind();
  if (!covered) painter_.Clear(whole, Color::Black());
  const std::vector<CoveredAreas> coveredLater = CoveredLater(shots, slices);
  for (size_t i = 0; i < shots.size(); ++i) {
    DrawShot(shots[i], *screen_, slices[i], i == 0 && still ? &*still : nullptr, coveredLater[i]);
  }
  if (MeetsDepth(overlay)) ClearOverlayDepth(overlay, whole);
  Pass masked = interface;
  masked.masksSmoothing = true;
  std::vector<bool> chosen(overlay.items().size(), true);
  if (overlayWithin_) {
    // Only the items that reach what changed.
    masked.within = *overlayWithin_;
    for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = changed_.Touches(overlayNow_[i].reach);
  }
  DrawUnderlay(overlay, masked, chosen);
  const ChangedTiles* where = overlayWithin_ ? &changed_ : nullptr;
  if (partlySmoothed_) {
    std::vector<bool> changed(overlayNow_.size());
    for (size_t i = 0; i < changed.size(); ++i) {
      changed[i] =
          i >= still_.overlay.size() || still_.overlay[i].fingerprint != overlayNow_[i].fingerprint;
    }
    // What lies under the first item that changes, and that item, such as a turning light, go to
    // the driver's threads before the runs over them are weighed: no kept picture holds them.
    if (const auto first = std::ranges::find(changed, true); first != changed.end()) {
      std::vector<bool> under(chosen.size(), false);
      const auto end = static_cast<ptrdiff_t>(first - changed.begin()) + 1;
      std::copy(chosen.begin(), chosen.begin() + end, under.begin());
      std::fill_n(chosen.begin(), end, false);
      painter_.DrawUnhidden(overlay, masked, std::move(under));
      glFlush();
    }
    const size_t after = cameraUnderlay_ ? cameraUnderlay_->items.size() : 0;
    LayersFor(overlay, masked, overlayNow_, changed, chosen, where, after);
  } else {
    ForgetLayers();
  }
  DrawLaying(overlay, masked, std::move(chosen), overlayNow_, where);
  FreshenLayers(overlay, masked);

  if (!Smooth(target)) Show(*screen_, target);
  if (partlySmoothed_) {
    still_.overlay = std::move(overlayNow_);
    still_.world = std::move(worldNow_);
    still_.moving = moving_;
  }
}

// Over a kept still picture, the depth and the stencil are cleared only where the overlay's items
// that meet them reach. Elsewhere nothing reads what the world left there: the next picture brings
// the still picture's depth back wherever the world is drawn again, or clears it whole.
void Compositor::ClearOverlayDepth(const DrawList& overlay, const Rect& whole) {
  const std::vector<DrawList::Item>& items = overlay.items();
  if (!partlySmoothed_ || overlayNow_.size() != items.size()) {
    painter_.Clear(whole, std::nullopt);
    return;
  }
  ChangedTiles meeting(screen_->width(), screen_->height());
  for (size_t i = 0; i < items.size(); ++i) {
    if (MeetsDepth(items[i])) meeting.Mark(overlayNow_[i].reach);
  }
  for (const Rect& area : meeting.Areas(0)) painter_.Clear(area, std::nullopt);
}

void Compositor::DrawUnderlay(const DrawList& overlay, const Pass& pass,
                              std::vector<bool>& chosen) {
  const std::vector<DrawList::Item>& items = overlay.items();
  // What meets the depth or the stencil of the items under it is drawn over them.
  size_t first = std::min(firstSeen_, items.size());
  for (size_t i = 0; i < first; ++i) {
    const Shader* shader = items[i].style.material->shader().get();
    if (!shader || shader->blendOnce ||
        (items[i].depthTested && shader->depthTest != DepthTest::Always && shader->depthWrite)) {
      first = i;
    }
  }
  const size_t lastFirst = std::exchange(lastFirstSeen_, first);
  if (!partlySmoothed_ || effects_ || !worldStill_ || first == 0) {
    cameraUnderlay_.reset();
    return;
  }
  // A picture that draws again only where something changed, as one in which nothing did, keeps
  // the underlay for the next that is drawn whole, which uses it while its items are as they were.
  if (overlayWithin_) return;
  if (cameraUnderlay_ && UnderlayHolds(overlay, pass, first)) {
    CameraUnderlay& kept = *cameraUnderlay_;
    if (!std::exchange(kept.looked, true)) kept.flat = OneColorOf(kept.picture);
    if (const std::optional<uint32_t> flat = kept.flat) {
      screen_->Bind();
      ClearColor(Whole(*screen_), *flat);
    } else {
      kept.picture.CopyTo(*screen_);
    }
    screen_->Bind();
    std::fill_n(chosen.begin(), kept.items.size(), false);
    return;
  }
  cameraUnderlay_.reset();
  // Kept once the same items stay under what changes from one picture to the next.
  if (first != lastFirst) return;
  // The world may not have come back where panels hid it in the last picture: it comes back where
  // the items kept over it do not hide it.
  ChangedTiles bare(screen_->width(), screen_->height());
  std::vector<bool> under(items.size(), false);
  for (size_t i = 0; i < first; ++i) {
    MarkOpaque(bare, overlay, items[i], pass);
    under[i] = true;
  }
  bare.Invert();
  still_.picture->CopyTo(*screen_, bare.Areas(0), {});
  screen_->Bind();
  painter_.DrawUnhidden(overlay, pass, std::move(under));
  CameraUnderlay& kept = cameraUnderlay_.emplace(CameraUnderlay{
      .picture = Surface(screen_->width(), screen_->height(), /*depth=*/false),
      .items = {overlayNow_.begin(), overlayNow_.begin() + static_cast<ptrdiff_t>(first)}});
  screen_->CopyTo(kept.picture);
  screen_->Bind();
  std::fill_n(chosen.begin(), first, false);
}

bool Compositor::UnderlayHolds(const DrawList& overlay, const Pass& pass, size_t first) const {
  const CameraUnderlay& kept = *cameraUnderlay_;
  const std::vector<Drawn>& was = kept.items;
  if (was.size() > first || kept.picture.width() != screen_->width() ||
      kept.picture.height() != screen_->height()) {
    return false;
  }
  ChangedTiles above(screen_->width(), screen_->height());
  for (size_t i = was.size(); i-- > 0;) {
    if (overlayNow_[i].fingerprint == was[i].fingerprint) {
      MarkOpaque(above, overlay, overlay.items()[i], pass);
      continue;
    }
    ChangedTiles seen(screen_->width(), screen_->height());
    seen.Mark(overlayNow_[i].reach);
    seen.Mark(was[i].reach);
    seen.Unmark(above);
    if (seen.share() > 0) return false;
  }
  return true;
}

// The cameras that lie over the ones before them hide what their flat opaque meshes cover.
std::vector<Compositor::CoveredAreas> Compositor::CoveredLater(
    const std::vector<Shot>& shots, const std::vector<DepthSlice>& slices) const {
  std::vector<CoveredAreas> covered(shots.size());
  for (size_t i = shots.size(); i-- > 1;) {
    covered[i - 1] = covered[i];
    if (!slices[i].overBefore) continue;
    const Pass pass = PassOf(shots[i], *screen_);
    for (const DrawList::Item& item : shots[i].list.items()) {
      if (auto area = CoveredArea(shots[i].list, item, pass)) {
        covered[i - 1].push_back(std::move(*area));
      }
    }
  }
  return covered;
}

// What the cameras after the first and the overlay change on the screen, over a kept still picture,
// and where unchanged opaque panels hide it.
void Compositor::MarkChanges(const std::vector<Shot>& shots, const DrawList& overlay,
                             const Pass& interface, const std::vector<DepthSlice>& slices) {
  // The maps are cleared in place while the screen keeps its size, as it does from one picture
  // to the next.
  for (ChangedTiles* tiles : {&moving_, &overlayChanged_, &hidden_}) {
    if (tiles->width() == screen_->width() && tiles->height() == screen_->height()) {
      tiles->Clear();
    } else {
      *tiles = ChangedTiles(screen_->width(), screen_->height());
    }
  }
  overlayNow_.clear();
  worldNow_.clear();
  overlayWithin_.reset();
  if (mayKeepSmoothed_) {
    ForgetGoneMeshes();
    laterCamerasClearDepth_ = true;
    for (size_t i = 1; i < shots.size(); ++i) {
      const Camera& camera = *shots[i].list.camera();
      const Pass pass = PassOf(shots[i], *screen_);
      laterCamerasClearDepth_ &= camera.clear != ClearMode::Nothing && !slices[i].overBefore;
      if (BackgroundOf(camera) || camera.imageEffect) moving_.Mark(pass.viewport);
      for (const DrawList::Item& item : shots[i].list.items()) {
        MarkReach(moving_, shots[i].list, item, pass);
      }
    }
    MarkOverlayChanges(overlay, interface);
  }
}

// An item that is not as it was changes the screen only where the unchanged opaque panels above it
// leave it to be seen, now and in the last picture, such as a screen's items under the backdrop of
// one opened over it.
void Compositor::MarkOverlayChanges(const DrawList& overlay, const Pass& interface) {
  const std::vector<DrawList::Item>& items = overlay.items();
  const std::vector<Drawn>& before = still_.overlay;
  std::vector<bool> same(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    ReachedAreas reach;
    MarkReach(reach, overlay, items[i], interface);
    overlayNow_.push_back({DrawnFingerprint(overlay, items[i], interface), std::move(reach.areas)});
    same[i] = i < before.size() && before[i].fingerprint == overlayNow_[i].fingerprint;
  }
  for (size_t i = items.size(); i < before.size(); ++i) overlayChanged_.Mark(before[i].reach);
  // From the top down, so that the panels marked lie above the item.
  masked_ = hidden_;
  firstSeen_ = items.size();
  for (size_t i = items.size(); i-- > 0;) {
    if (same[i]) {
      MarkOpaque(hidden_, overlay, items[i], interface);
      continue;
    }
    MarkOpaque(masked_, overlay, items[i], interface);
    bool seen = overlayChanged_.MarkUnless(overlayNow_[i].reach, hidden_);
    if (i < before.size()) seen |= overlayChanged_.MarkUnless(before[i].reach, hidden_);
    if (seen) firstSeen_ = i;
  }
  // Panels take the smoothing away where they cover; the overlay's models bring it back.
  masked_.Mark(hidden_);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].mesh) masked_.Unmark(overlayNow_[i].reach);
  }
}

size_t Compositor::DrawnFingerprint(const DrawList& list, const DrawList::Item& item,
                                    const Pass& pass) {
  const Material& material = *item.style.material;
  const Asset<Texture>& texture = item.style.texture;
  const bool showsPicture = (texture && texture->isRenderTarget()) ||
                            std::ranges::any_of(material.textures(), [](const auto& entry) {
                              return entry.second && entry.second->isRenderTarget();
                            });
  // What shows a camera's picture or the time may look different each time.
  // So may what the shadows of moving things fall on.
  const Shader* shader = material.shader().get();
  const bool shadowed = shader && shader->receivesShadows && pass.movingShadows.view;
  if (showsPicture || shadowed || painter_.Timed(item, pass)) return ++unrepeatable_;
  Hasher hash;
  hash << item.mesh << item.matrix << item.tint << material.Fingerprint() << texture.get()
       << (texture ? texture->revision().number() : 0) << item.depthTested
       << item.style.clip.has_value() << item.style.clip.value_or(Rect()) << item.indexCount;
  if (item.mesh) {
    hash << item.mesh->revision().identity() << item.mesh->revision().number()
         << item.mesh->deformations() << item.firstIndex;
  } else {
    for (size_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
      hash << list.vertices()[list.indices()[i]];
    }
  }
  return hash.sum();
}

bool Compositor::Smooth(const Target& target) {
  // The driver's threads start on this picture while the last one is sent and shown.
  if (late_.pending) glFlush();
  const bool lateShownHere = late_.pending && SameArea(late_.target, target);
  FinishLate();
  if (!smoothEdges_) return false;
  const std::optional<Smoother> smoother = namedSmoother_ ? namedSmoother_ : chosenSmoother_;
  if (!smoother) return SmoothBothWays(target);
  if (partlySmoothed_) return SmoothChanges(target);
  return ShowLate(target, *smoother, lateShownHere);
}

// Into the last picture as it was shown, where this one differs from it.
bool Compositor::SmoothChanges(const Target& target) {
  const Rect whole = Whole(*screen_);
  const Surface& shown = Fit(still_.shown, whole.size(), /*depth=*/false);
  const float share = still_.shownValid ? smoothing_.share() : 1;
  // Each way smooths a share of the picture in about that share of its time for the whole, and
  // gives the same pixels. The processor's way keeps threads of the processor busy, but only for a
  // moment where little changes, and spares the device's threads, which are still filling the
  // picture: so it needs only be faster. While pictures overlap, it also smooths beside the drawing
  // of the next picture, where the device's way waits for this one to be filled: so there it is
  // kept unless the device is clearly faster.
  const auto [device, processor] = smootherTimes_;
  const bool named = namedSmoother_.has_value();
  const bool onProcessor = named ? *namedSmoother_ == Smoother::Processor : processor < device;
  const bool late = overlaps_ && share < kMostChanged &&
                    (named ? onProcessor : device >= kClearlyFaster * processor);
  keptFor_ = target;
  if (late) {
    // Shown as the next picture is drawn.
    late_ = {.parts = Disjoint(smoothing_.Areas(1), screen_->width(), screen_->height()),
             .copied = copied_.Areas(0),
             .target = target,
             .pending = true};
    still_.shownValid = true;
    return true;
  }
  bool done = true;
  if (share < kMostChanged) CopyUnsmoothed(*screen_, shown, copied_.Areas(0));
  if (onProcessor && share < kMostChanged) {
    SmoothOnProcessor(shown, smoothing_.Areas(1));
  } else if (onProcessor) {
    SmoothOnProcessor(*screen_, shown);
  } else {
    shown.Bind();
    smoothEdges_->SetVector("_Origin", Vec4());
    done = share < kMostChanged ? painter_.Filter(*screen_, *smoothEdges_, smoothing_.Areas(1))
                                : painter_.Filter(*screen_, *smoothEdges_);
  }
  still_.shownValid = done;
  if (done) Show(shown, target);
  return done;
}

// Where smoothing would change nothing, the screen's pixels are copied as they are. Their alpha,
// which only says how much smoothing may change them, comes along: the window shows colour alone,
// and a software driver would fill every pixel again to make it opaque, as a pass would.
void Compositor::CopyUnsmoothed(const Surface& from, const Surface& into,
                                std::span<const Rect> areas) {
  if (areas.empty()) return;
  painter_.Enter(RenderPass::PostProcessing);
  from.CopyTo(into, areas, {});
}

// While the view moves, each picture is shown as the next one is drawn, and waits meanwhile in a
// screen of its own: so the driver's threads start on the next picture while this thread reads the
// last one back and the processor smooths it, or else fill the device's smoothing of the last one
// while this thread gathers the next. The first picture of a moving view waits too where the last
// picture, a still one, is kept as it was shown: that goes into the target once more, which a
// window needs after each swap, and costs a copy. Any other first picture is shown at once, and
// again with the next.
bool Compositor::ShowLate(const Target& target, Smoother smoother, bool lastShownHere) {
  const bool lastShown = smoother == Smoother::Device ? shownEarly_ : ShowsLastIn(target);
  const bool keptShown = !lastShown && ShowsKeptIn(target);
  bool done = true;
  if (!overlaps_ || (!lastShown && !keptShown)) {
    done = ShowNow(*screen_, target, smoother);
  } else if (keptShown) {
    if (!lastShownHere) Show(*still_.shown, target);
  } else if (smoother == Smoother::Processor && !lastShownHere) {
    done = ShowNow(*drawnLast_, target, smoother);
  }
  if (!overlaps_ || !done) return done;
  drawnFor_ = target;
  std::swap(screen_, drawnLast_);
  unshown_ = true;
  // The processor smooths it as the next picture is drawn.
  if (smoother == Smoother::Processor) {
    late_ = {.target = target, .pending = true, .whole = true};
  }
  // The picture that was not smoothed makes the second screen, so that the next picture need not.
  if (keptShown && !screen_) screen_.emplace(SecondScreen(*drawnLast_));
  return true;
}

// The device smooths the last picture first of all, while this thread gathers the next.
void Compositor::ShowLastEarly(Vec2 size, const Target& target) {
  hadUnshown_ = std::exchange(unshown_, false);
  shownEarly_ = false;
  if (!smoothEdges_ || smoother() != Smoother::Device || !overlaps_ || !ShowsLastIn(target) ||
      drawnLast_->width() != math::RoundToInt(size.x) ||
      drawnLast_->height() != math::RoundToInt(size.y)) {
    return;
  }
  shownEarly_ = SmoothOnDevice(*drawnLast_, target);
  glFlush();
}

// Of the still picture's surface, which a moving view leaves unused, or else one that draws with
// the other's depth: a new surface costs the driver memory that the first pictures drawn into it
// pay for, in the first pictures of a turn.
Surface Compositor::SecondScreen(const Surface& other) {
  std::optional<Surface>& spare = still_.spare;
  if (!spare || spare->width() != other.width() || spare->height() != other.height()) {
    return Surface::SharingDepth(other);
  }
  Surface second = std::move(*spare);
  spare.reset();
  return second;
}

bool Compositor::KeepsSecondScreen() const {
  return still_.used && screen_ && drawnLast_ && drawnLast_->width() == screen_->width() &&
         drawnLast_->height() == screen_->height();
}

bool Compositor::ShowsLastIn(const Target& target) const {
  return hadUnshown_ && SameArea(drawnFor_, target);
}

bool Compositor::ShowsKeptIn(const Target& target) const {
  return keptShown_ && still_.shown && SameArea(keptFor_, target) &&
         still_.shown->width() == screen_->width() && still_.shown->height() == screen_->height();
}

// While the view moves, the still picture as it was shown is not shown again, and its surface is
// free: a turn then needs no surface of its own to smooth into.
const Surface& Compositor::SmoothedWhole(Vec2 size) {
  const bool shownUnused = still_.shown && !still_.shownValid && (!late_.pending || late_.whole);
  return Fit(shownUnused ? still_.shown : smoothed_, size, /*depth=*/false);
}

bool Compositor::ShowNow(const Surface& picture, const Target& target, Smoother smoother) {
  if (smoother == Smoother::Device) return SmoothOnDevice(picture, target);
  const Surface& smoothed = SmoothedWhole(Whole(picture).size());
  SmoothOnProcessor(picture, smoothed);
  Show(smoothed, target);
  return true;
}

bool Compositor::ShowDrawn() {
  if (late_.pending) {
    if (late_.whole) unshown_ = false;
    FinishLate();
    return true;
  }
  if (!std::exchange(unshown_, false)) return false;
  const std::optional<Smoother> way = smoother();
  if (smoothEdges_ && way) ShowNow(*drawnLast_, drawnFor_, *way);
  return true;
}

// Until one is chosen, each picture is smoothed whole both ways, which gives the same pixels twice,
// and each way is timed on its own. A picture over a kept still one is smoothed whole into it.
bool Compositor::SmoothBothWays(const Target& target) {
  const Rect whole = Whole(*screen_);
  const Surface& into = Fit(partlySmoothed_ ? still_.shown : smoothed_, whole.size(),
                            /*depth=*/false);
  std::array<double, 2> took{};
  for (const Smoother smoother : {Smoother::Device, Smoother::Processor}) {
    glFinish();
    const double start = NowMilliseconds();
    if (smoother == Smoother::Processor) {
      SmoothOnProcessor(*screen_, into);
      Show(into, target);
    } else if (partlySmoothed_) {
      into.Bind();
      smoothEdges_->SetVector("_Origin", Vec4());
      if (!painter_.Filter(*screen_, *smoothEdges_)) took[0] = kNever;
    } else if (!SmoothOnDevice(*screen_, target)) {
      took[0] = kNever;
    }
    glFinish();
    if (took[static_cast<size_t>(smoother)] != kNever) {
      took[static_cast<size_t>(smoother)] = NowMilliseconds() - start;
    }
  }
  if (partlySmoothed_) {
    still_.shownValid = true;
    keptFor_ = target;
  }
  // The quickest of each, which a busy machine disturbs least. A pass that the device cannot run
  // leaves the processor.
  for (size_t way = 0; way < took.size(); ++way) {
    smootherTimes_[way] =
        smootherTimes_[way] > 0 ? std::min(smootherTimes_[way], took[way]) : took[way];
  }
  // The processor's way also keeps threads of the processor busy, so it must be clearly faster.
  if (++smootherTrials_ >= kSmootherTrials || took[0] == kNever) {
    chosenSmoother_ = smootherTimes_[1] < kClearlyFaster * smootherTimes_[0] ? Smoother::Processor
                                                                             : Smoother::Device;
  }
  return true;
}

void Compositor::UseSmoother(std::optional<Smoother> smoother) { namedSmoother_ = smoother; }

// Reading the picture back and sending the smoothed one to the device are copies, which a software
// driver makes many times faster than it runs a pass over the same pixels. The picture is read a
// band of rows at a time, so that the first bands are smoothed while the rest are read, and the
// smoothed ones sent while the rest are smoothed.
void Compositor::SmoothOnProcessor(const Surface& from, const Surface& into) {
  BeginSmoothingWhole(from);
  SendWhole(into);
}

void Compositor::BeginSmoothingWhole(const Surface& from) {
  painter_.Enter(RenderPass::PostProcessing);
  const int width = from.width();
  const int height = from.height();
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  unsmoothed_.resize(pixels);
  smoothedPixels_.resize(pixels);
  if (!edgeSmoother_) edgeSmoother_ = std::make_unique<EdgeSmoother>();
  edgeSmoother_->Begin(unsmoothed_, smoothedPixels_, width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
  for (int y = 0; y < height; y += kRowsAtATime) {
    const int rows = std::min(kRowsAtATime, height - y);
    glReadPixels(0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, PixelAt(unsmoothed_, width, 0, y));
    edgeSmoother_->Arrived(y + rows);
  }
}

void Compositor::SendWhole(const Surface& into) {
  painter_.Enter(RenderPass::PostProcessing);
  const int width = into.width();
  const int height = into.height();
  glBindTexture(GL_TEXTURE_2D, into.texture());
  for (int sent = 0; sent < height;) {
    const int done = edgeSmoother_->AwaitSmoothed(std::min(height, sent + kRowsAtATime));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, sent, width, done - sent, GL_RGBA, GL_UNSIGNED_BYTE,
                    PixelAt(smoothedPixels_, width, 0, sent));
    sent = done;
  }
}

// Only the areas are read back, with a pixel around them that their edges' smoothing reads, and
// only they are sent back, each pixel once.
void Compositor::SmoothOnProcessor(const Surface& into, std::span<const Rect> areas) {
  const std::vector<PixelArea> parts = Disjoint(areas, screen_->width(), screen_->height());
  BeginSmoothingParts(parts);
  edgeSmoother_->AwaitWithin();
  SendParts(into, parts);
}

void Compositor::BeginSmoothingParts(std::span<const PixelArea> parts) {
  painter_.Enter(RenderPass::PostProcessing);
  const int width = screen_->width();
  const int height = screen_->height();
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  unsmoothed_.resize(pixels);
  smoothedPixels_.resize(pixels);
  if (!edgeSmoother_) edgeSmoother_ = std::make_unique<EdgeSmoother>();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->framebuffer());
  glPixelStorei(GL_PACK_ROW_LENGTH, width);
  for (const PixelArea& part : parts) {
    const PixelArea read{std::max(part.left - 1, 0), std::max(part.bottom - 1, 0),
                         std::min(part.right + 1, width), std::min(part.top + 1, height)};
    glReadPixels(read.left, read.bottom, read.right - read.left, read.top - read.bottom, GL_RGBA,
                 GL_UNSIGNED_BYTE, PixelAt(unsmoothed_, width, read.left, read.bottom));
  }
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  edgeSmoother_->BeginWithin(unsmoothed_, smoothedPixels_, width, height, parts);
}

void Compositor::SendParts(const Surface& into, std::span<const PixelArea> parts) {
  painter_.Enter(RenderPass::PostProcessing);
  const int width = into.width();
  glBindTexture(GL_TEXTURE_2D, into.texture());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
  for (const PixelArea& part : parts) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.left, part.bottom, part.right - part.left,
                    part.top - part.bottom, GL_RGBA, GL_UNSIGNED_BYTE,
                    PixelAt(smoothedPixels_, width, part.left, part.bottom));
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// The kept picture's changed areas are read back as the next picture begins, when the driver's
// threads have long finished them, and are smoothed on the processor while this thread gathers and
// draws the next picture. They are sent and shown once that is drawn, while the driver's threads
// fill it.
void Compositor::BeginLate() {
  if (!late_.pending || late_.begun) return;
  late_.begun = true;
  if (late_.whole) return BeginSmoothingWhole(*drawnLast_);
  if (still_.shown) CopyUnsmoothed(*screen_, *still_.shown, late_.copied);
  BeginSmoothingParts(late_.parts);
}

void Compositor::FinishLate() {
  if (!late_.pending) return;
  BeginLate();
  if (late_.whole) {
    const Surface& smoothed = SmoothedWhole(Whole(*drawnLast_).size());
    SendWhole(smoothed);
    Show(smoothed, late_.target);
  } else {
    edgeSmoother_->AwaitWithin();
    // Unless the kept picture has gone meanwhile, with the field it belonged to.
    if (still_.shown) {
      SendParts(*still_.shown, late_.parts);
      Show(*still_.shown, late_.target);
    }
  }
  late_ = {};
}

bool Compositor::SmoothOnDevice(const Surface& picture, const Target& target) {
  const Rect whole = Whole(picture);
  // The smoothing pass writes straight into the target, so that the picture is not copied
  // once more. Only a stretched picture is smoothed apart first.
  const bool stretched = target.area.size() != whole.size();
  smoothEdges_->SetVector("_Origin", stretched ? Vec4() : Vec4(target.area.x, target.area.y, 0, 0));
  if (!stretched) {
    DrawInto(target);
    return painter_.Filter(picture, *smoothEdges_);
  }
  const Surface& smoothed = Fit(smoothed_, whole.size(), /*depth=*/false);
  smoothed.Bind();
  if (!painter_.Filter(picture, *smoothEdges_)) return false;
  Show(smoothed, target);
  return true;
}

void Compositor::Show(const Surface& picture, const Target& target) {
  painter_.Enter(RenderPass::PostProcessing);
  DrawInto(target);
  const Rect& area = target.area;
  const bool stretched = picture.width() != area.width || picture.height() != area.height;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
  glBlitFramebuffer(0, 0, picture.width(), picture.height(), math::RoundToInt(area.x),
                    math::RoundToInt(area.y), math::RoundToInt(area.xMax()),
                    math::RoundToInt(area.yMax()), GL_COLOR_BUFFER_BIT,
                    stretched ? GL_LINEAR : GL_NEAREST);
}

}  // namespace engine::gl
