#include "engine/render/gl/compositor.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/effects/planar_shadows.h"
#include "engine/render/effects/projector.h"

namespace engine::gl {
namespace {

// As a share of a camera's far plane.
constexpr float kCloudDistance = 0.9f;

Rect Whole(const Surface& surface) { return Rect(0, 0, surface.width(), surface.height()); }

std::optional<Color> BackgroundOf(const Camera& camera) {
  const Ref<Environment> environment = Environment::current();
  if (camera.clear == ClearMode::Sky && environment) return environment->horizonColor;
  if (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color) return camera.background;
  return std::nullopt;
}

bool Covers(const Camera& camera) {
  return camera.viewport == Rect(0, 0, 1, 1) && BackgroundOf(camera);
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

// Drawing the still items first and the others after them gives the same picture as drawing the
// list in its order if every other item before the last still one is opaque and hides what lies
// behind it. The still ones are opaque themselves.
bool Separable(const DrawList& list, const std::vector<bool>& still) {
  const auto last = std::ranges::find(still.rbegin(), still.rend(), true);
  if (last == still.rend()) return false;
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
      smoothEdges_(Material::Named("smooth_edges")) {}

void Compositor::DrawPicture(int width, int height, const Target& target) {
  const float pixelScale = static_cast<float>(height) / Screen::kHeight;
  DrawList::BeginPicture();
  // The overlay is gathered first, so that cameras leave out what it has embedded.
  DrawList overlay(View::Overlay(), {}, pixelScale);
  overlay.CollectSources();
  overlay.Sort();
  std::vector<Shot> shots;
  for (const Ref<Camera>& camera : Camera::all()) shots.push_back(Gather(camera, pixelScale));

  painter_.Prepare(overlay);
  for (const Shot& shot : shots) painter_.Prepare(shot.list);
  painter_.BeginPicture();
  UpdateShadows(shots);

  for (const Shot& shot : shots) {
    const Asset<Texture>& target = shot.list.camera()->target;
    if (!target) continue;
    Surface& surface = Fit(painter_.uploads().SurfaceOf(*target),
                           Vec2(target->width(), target->height()) * pixelScale);
    DrawShot(shot, surface);
  }

  Fit(screen_, Vec2(width, height));
  std::erase_if(shots, [](const Shot& shot) { return !!shot.list.camera()->target; });
  still_.used = false;
  DrawScreen(shots, overlay, target);
  // A picture without a camera that could keep its still items gives the memory back.
  if (!still_.used) still_ = {};
  painter_.EndPicture();
}

void Compositor::DrawApart(const Ref<Camera>& camera, const Surface& surface) {
  DrawList::BeginPicture();
  const Shot shot = Gather(camera, 1);
  painter_.Prepare(shot.list);
  DrawShot(shot, surface);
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

void Compositor::DrawShot(const Shot& shot, const Surface& surface) {
  const Camera& camera = *shot.list.camera();
  const Vec2 size = Whole(surface).size();
  const Pass pass{.lighting = shot.lighting,
                  .viewport = {camera.viewport.min() * size, camera.viewport.size() * size},
                  .clipScale = camera.viewport.size() * size / camera.pixelRect().size(),
                  .stillShadows = shadows_.still(),
                  .movingShadows = shadows_.moving(),
                  .replacement = camera.replacementShader};
  surface.Bind();
  if (!screen_ || &surface != &*screen_ || !DrawKeepingStill(shot, pass)) {
    if (camera.clear != ClearMode::Nothing) painter_.Clear(pass.viewport, BackgroundOf(camera));
    painter_.Draw(shot.list, pass);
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

// A camera that stands still keeps the picture of its still items, with their depth, and draws only
// the rest again. It keeps it from its second picture in one place on, so that a moving camera pays
// nothing for it.
bool Compositor::DrawKeepingStill(const Shot& shot, const Pass& pass) {
  const Camera& camera = *shot.list.camera();
  if (!Covers(camera) || camera.replacementShader) return false;
  const std::vector<bool> still = painter_.StillItems(shot.list, pass);
  if (!Separable(shot.list, still)) return false;
  still_.used = true;
  std::vector<bool> moving = still;
  moving.flip();
  const size_t fingerprint = Fingerprint(shot, pass, still);
  const Surface& screen = *screen_;
  if (still_.picture && still_.fingerprint == fingerprint) {
    still_.picture->CopyTo(screen, /*depth=*/true);
    painter_.Draw(shot.list, pass, moving);
    return true;
  }
  const bool standing = std::exchange(still_.fingerprint, fingerprint) == fingerprint;
  painter_.Clear(pass.viewport, BackgroundOf(camera));
  if (!standing) {
    still_.picture.reset();
    painter_.Draw(shot.list, pass);
    return true;
  }
  painter_.Draw(shot.list, pass, still);
  screen.CopyTo(Fit(still_.picture, Vec2(screen.width(), screen.height())), /*depth=*/true);
  screen.Bind();
  painter_.Draw(shot.list, pass, moving);
  return true;
}

size_t Compositor::Fingerprint(const Shot& shot, const Pass& pass,
                               const std::vector<bool>& still) const {
  const Lighting& light = pass.lighting;
  const View& view = shot.list.view();
  Hasher hash;
  hash << view.matrix() << view.position() << pass.viewport << *BackgroundOf(*shot.list.camera());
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

void Compositor::DrawScreen(const std::vector<Shot>& shots, const DrawList& overlay,
                            const Target& target) {
  const Rect whole = Whole(*screen_);
  const Pass interface{.lighting = Lighting::Studio(Quat()),
                       .viewport = whole,
                       .clipScale = whole.size() / Screen::size(),
                       .counted = RenderPass::Interface};
  const bool covered = !shots.empty() && Covers(*shots.front().list.camera());
  // A menu's one camera often shows nothing but its colour, and flat panels have no edges to
  // smooth: they are drawn as they are.
  const bool blank =
      shots.empty() || (shots.size() == 1 && covered && shots[0].list.items().empty() &&
                        !shots[0].list.camera()->imageEffect);
  const bool flat = std::ranges::none_of(overlay.items(), &DrawList::Item::mesh);
  if (flat && blank) {
    const Color background = covered ? *BackgroundOf(*shots[0].list.camera()) : Color::Black();
    // Drawn straight into the target where it fits, which has no depth or stencil to give.
    if (target.area.size() == whole.size() && !Stenciled(overlay)) {
      DrawInto(target);
      Pass direct = interface;
      direct.viewport = target.area;
      direct.clipOrigin = target.area.min();
      return painter_.DrawOver(overlay, direct, background);
    }
    screen_->Bind();
    painter_.Clear(whole, background);
    painter_.Draw(overlay, interface);
    return Show(*screen_, target);
  }

  screen_->Bind();
  if (!covered) painter_.Clear(whole, Color::Black());
  for (const Shot& shot : shots) DrawShot(shot, *screen_);
  painter_.Clear(whole, std::nullopt);
  Pass masked = interface;
  masked.masksSmoothing = true;
  painter_.Draw(overlay, masked);

  // The smoothing pass writes straight into the target, so that the picture is not copied
  // once more. Only a stretched picture is smoothed apart first.
  if (!smoothEdges_) return Show(*screen_, target);
  const bool stretched = target.area.size() != whole.size();
  smoothEdges_->SetVector("_Origin", stretched ? Vec4() : Vec4(target.area.x, target.area.y, 0, 0));
  if (!stretched) {
    DrawInto(target);
    if (!painter_.Filter(*screen_, *smoothEdges_)) Show(*screen_, target);
    return;
  }
  const Surface& smoothed = Fit(smoothed_, whole.size(), /*depth=*/false);
  smoothed.Bind();
  Show(painter_.Filter(*screen_, *smoothEdges_) ? smoothed : *screen_, target);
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
