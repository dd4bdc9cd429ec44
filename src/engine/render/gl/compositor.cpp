#include "engine/render/gl/compositor.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/effects/planar_shadows.h"
#include "engine/render/effects/projector.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;
// As a share of a camera's far plane.
constexpr float kCloudDistance = 0.9f;

Rect Whole(const Surface& surface) { return Rect(0, 0, surface.width(), surface.height()); }

std::optional<Color> BackgroundOf(const Camera& camera) {
  const Ref<Environment> environment = Environment::current();
  if (camera.clear == ClearMode::Sky && environment) return environment->horizonColor;
  if (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color) return camera.background;
  return std::nullopt;
}

bool IsSoftware(std::string_view device) {
  return Contains(device, "llvmpipe") || Contains(device, "softpipe");
}

bool Covers(const Camera& camera) {
  return camera.viewport == Rect(0, 0, 1, 1) && BackgroundOf(camera);
}

}  // namespace

Compositor::Compositor() : deviceName_(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {}

void Compositor::DrawPicture(int width, int height, bool still) {
  samples_ = still || !IsSoftware(deviceName_) ? kSamples : 1;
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
    surface.Resolve();
  }

  Fit(screen_, Vec2(width, height));
  std::erase_if(shots, [](const Shot& shot) { return !!shot.list.camera()->target; });
  DrawScreen(shots, overlay);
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
  if (!surface || surface->width() != width || surface->height() != height ||
      surface->smooth() != (samples_ > 1)) {
    surface.emplace(width, height, samples_);
  }
  return *surface;
}

void Compositor::DrawShot(const Shot& shot, Surface& surface) {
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
  painter_.Draw(shot.list, pass);
  if (camera.imageEffect) painter_.Filter(surface, *camera.imageEffect);
}

void Compositor::DrawScreen(const std::vector<Shot>& shots, const DrawList& overlay) {
  const Rect whole = Whole(*screen_);
  // Flat panels gain nothing from several samples, and would pay for each of them.
  const bool flat = std::ranges::none_of(overlay.items(), &DrawList::Item::mesh);
  const bool covered = !shots.empty() && Covers(*shots.front().list.camera());
  // A menu's one camera often shows nothing but its colour.
  const bool blank =
      shots.empty() || (shots.size() == 1 && covered && shots[0].list.items().empty() &&
                        !shots[0].list.camera()->imageEffect);
  if (flat && blank) {
    screen_->BindResolved();
    painter_.Clear(whole, covered ? BackgroundOf(*shots[0].list.camera()) : Color::Black());
  } else {
    screen_->Bind();
    if (!covered) painter_.Clear(whole, Color::Black());
    for (const Shot& shot : shots) DrawShot(shot, *screen_);
    if (flat) screen_->Resolve();
  }

  flat ? screen_->BindResolved() : screen_->Bind();
  if (!flat) painter_.Clear(whole, std::nullopt);
  painter_.Draw(overlay, {.lighting = Lighting::Studio(Quat()),
                          .viewport = whole,
                          .clipScale = whole.size() / Screen::size()});
  if (!flat) screen_->Resolve();
}

}  // namespace engine::gl
