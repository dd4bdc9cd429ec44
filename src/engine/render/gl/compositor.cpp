#include "engine/render/gl/compositor.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/effects/planar_shadows.h"
#include "engine/render/effects/projector.h"

namespace engine::gl {
namespace {

constexpr int kHardwareSamples = 4;
// As a share of a camera's far plane.
constexpr float kCloudDistance = 0.9f;

// Several samples a pixel cost these drivers more than the rest of the picture. They get a filter.
bool IsSoftware(std::string_view device) {
  return Contains(device, "llvmpipe") || Contains(device, "softpipe");
}

Rect Whole(const Surface& surface) { return Rect(0, 0, surface.width(), surface.height()); }

std::optional<Color> BackgroundOf(const Camera& camera) {
  const Ref<Environment> environment = Environment::current();
  if (camera.clear == ClearMode::Sky && environment) return environment->horizonColor;
  if (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color) return camera.background;
  return std::nullopt;
}

size_t OpaqueCount(const DrawList& list) {
  return std::ranges::count(list.items(), true, &DrawList::Item::opaque);
}

}  // namespace

Compositor::Compositor()
    : deviceName_(reinterpret_cast<const char*>(glGetString(GL_RENDERER))),
      samples_(IsSoftware(deviceName_) && !getenv("MS") ? 1 : kHardwareSamples) {}

void Compositor::DrawPicture(int width, int height) {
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

  const Shot* lastSolid = nullptr;
  for (const Shot& shot : shots) {
    const Asset<Texture>& target = shot.list.camera()->target;
    if (!target) {
      if (OpaqueCount(shot.list) > 0) lastSolid = &shot;
      continue;
    }
    Surface& surface = Fit(painter_.uploads().SurfaceOf(*target),
                           Vec2(target->width(), target->height()) * pixelScale);
    DrawShot(shot, surface, true);
    surface.Resolve();
  }

  Fit(screen_, Vec2(width, height)).Bind();
  painter_.Clear(Whole(*screen_), Color::Black());
  for (const Shot& shot : shots) {
    if (!shot.list.camera()->target) DrawShot(shot, *screen_, &shot == lastSolid);
  }
  DrawOverlay(overlay);
  screen_->Resolve();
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
  shadows_.Update(painter_, received ? Environment::current() : nullptr, casters);
}

Surface& Compositor::Fit(std::optional<Surface>& surface, Vec2 size) const {
  const int width = math::Max(math::RoundToInt(size.x), 1);
  const int height = math::Max(math::RoundToInt(size.y), 1);
  if (!surface || surface->width() != width || surface->height() != height) {
    surface.emplace(width, height, samples_);
  }
  return *surface;
}

void Compositor::DrawShot(const Shot& shot, Surface& surface, bool smoothEdges) {
  const Camera& camera = *shot.list.camera();
  const Vec2 size = Whole(surface).size();
  const Pass pass{.lighting = shot.lighting,
                  .viewport = {camera.viewport.min() * size, camera.viewport.size() * size},
                  .clipScale = camera.viewport.size() * size / camera.pixelRect().size(),
                  .stillShadows = shadows_.still(),
                  .movingShadows = shadows_.moving(),
                  .replacement = camera.replacementShader};
  surface.Bind();
  if (camera.clear != ClearMode::Nothing) painter_.Clear(pass.viewport, BackgroundOf(camera));

  // Text and sprites come after the filter, which would blur them.
  const std::span items(shot.list.items());
  const size_t solid = OpaqueCount(shot.list);
  painter_.Draw(shot.list, items.first(solid), pass);
  if (smoothEdges && samples_ == 1 && Quality::level() > 0 && !getenv("NOAA")) {
    painter_.Filter(surface, *Material::Named("smooth_edges"));
  }
  painter_.Draw(shot.list, items.subspan(solid), pass);
  if (camera.imageEffect) painter_.Filter(surface, *camera.imageEffect);
}

void Compositor::DrawOverlay(const DrawList& overlay) {
  const Rect whole = Whole(*screen_);
  screen_->Bind();
  if (std::ranges::any_of(overlay.items(), &DrawList::Item::depthTested)) {
    painter_.Clear(whole, std::nullopt);
  }
  painter_.Draw(overlay, overlay.items(),
                {.lighting = Lighting::Studio(Quat()),
                 .viewport = whole,
                 .clipScale = whole.size() / Screen::size()});
}

}  // namespace engine::gl
