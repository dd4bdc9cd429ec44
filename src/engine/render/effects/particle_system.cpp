/*
 * Emits particles, moves them and lays them out as quads or as one merged mesh. The late update
 * ages and moves the living, removes the expired and only then emits, so a new particle is first
 * seen at age zero. Stored particles keep their birth colour and size; the look for their age is
 * worked out on a copy whenever bounds or drawing need it. Local systems store particles in the
 * emitter's space and convert that copy, while the others convert once at birth. Random numbers
 * come from one stream shared by the systems, so the order of draws matters.
 */
#include "engine/render/effects/particle_system.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/gradient.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/shown_parts.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kFlutterRadiansPerSecond = 3;
// In the screen's pixels, below which drawing a particle only where its picture shows saves less
// than the triangles cost.
constexpr float kLargeParticle = 256 * 256;

std::optional<RandomSource> particleChance;

RandomSource& Chance() {
  if (!particleChance) particleChance = Random::Stream("particles");
  return *particleChance;
}

// The next draw fetches the stream anew.
void ResetParticleChance() { particleChance.reset(); }

float Draw(Vec2 range) { return Chance().Range(range.x, range.y); }

// A starting point and a direction, in the emitter's space.
std::pair<Vec3, Vec3> Launch(const ParticleSystem& system) {
  // Drawn for every shape, even those that ignore it, so skipping it for some would shift the
  // random numbers that follow.
  Vec3 direction = Chance().OnUnitSphere();
  switch (system.shape) {
    case EmitterShape::Hemisphere:
      direction.z = math::Abs(direction.z);
      [[fallthrough]];
    case EmitterShape::Sphere:
      // The root moves starts outwards: a value of 0.25 already gives half the radius.
      return {direction * (system.radius * std::sqrt(Chance().Value())), direction};
    case EmitterShape::Cone: {
      const Vec2 spot = Chance().InsideUnitCircle();
      // The tilt grows with the distance from the middle: halfway out, a cone angle of 25 tilts by
      // 12.5 degrees.
      const float tilt = spot.length() * system.coneAngle * math::kDegToRad;
      return {Vec3(spot * system.radius), Vec3(spot.normalized() * std::sin(tilt), std::cos(tilt))};
    }
    case EmitterShape::Ring:
      direction = direction.WithZ(0).normalized();
      return {direction * system.radius, direction};
    case EmitterShape::Box:
      break;
  }
  // Braces fix the order of the three draws as x, y, z, which plain call arguments would not.
  const Vec3 share{Chance().Value(), Chance().Value(), Chance().Value()};
  return {(share - Vec3(0.5f)) * system.box, Vec3::Forward()};
}

// How many of the screen's pixels the quad covers; none if a corner lies behind the eye.
float PixelsCovered(const std::array<BatchVertex, 4>& corners, const View& view) {
  // Three corners are enough, since the quad is a parallelogram and its area is the cross product
  // of two neighbouring sides.
  std::array<Vec2, 3> at;
  for (size_t i = 0; i < at.size(); ++i) {
    const Vec4 clip = view.matrix() * Vec4(corners[i].position, 1);
    if (clip.w <= 0) return 0;
    // After the division the screen runs from -1 to 1, two units wide, hence the half: 1 on a
    // screen 640 wide is 320 pixels from the middle.
    at[i] = clip.xy() / clip.w * Screen::size() / 2;
  }
  return math::Abs(Cross(at[1] - at[0], at[2] - at[1]));
}

// The quad only where its picture shows, as fans of points between its corners.
void AddShown(DrawList& list, const BatchStyle& style, const std::array<BatchVertex, 4>& corners,
              const std::vector<ShownPart>& parts) {
  // This relies on the order that Corners gives: 0 is the picture's origin, 1 lies up from it and
  // 3 across. A point of a part therefore serves both as a place on the quad and as its texture
  // coordinate.
  const Vec3 origin = corners[0].position;
  const Vec3 across = corners[3].position - origin;
  const Vec3 up = corners[1].position - origin;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (const ShownPart& part : parts) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vec2 point : part) {
      const auto index = static_cast<uint32_t>(vertices.size());
      vertices.push_back({origin + across * point.x + up * point.y, point, corners[0].color});
      // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from the part's first. A
      // part of fewer than three points adds none.
      if (index >= first + 2) indices.insert(indices.end(), {first, index - 1, index});
    }
  }
  list.AddTriangles(style, vertices, indices);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);
REGISTER_FRAME_STEP(Phase::Reset, 0, ResetParticleChance);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using P = ParticleSystem;
  type.Extends<Renderer>()
      .Field("duration", &P::duration)
      .Field("delay", &P::delay)
      .Field("loop", &P::loop)
      .Field("prewarm", &P::prewarm)
      .Field("playOnEnable", &P::playOnEnable)
      .Field("realTime", &P::realTime)
      .Field("local", &P::local)
      .Field("burst", &P::burst)
      .Field("rate", &P::rate)
      .Field("maxParticles", &P::maxParticles)
      .Field("shape", &P::shape)
      .Field("radius", &P::radius)
      .Field("coneAngle", &P::coneAngle)
      .Field("box", &P::box)
      .Field("lifetime", &P::lifetime)
      .Field("speed", &P::speed)
      .Field("size", &P::size)
      .Field("angle", &P::angle)
      .Field("spin", &P::spin)
      .Field("colors", &P::colors)
      .Field("gravity", &P::gravity)
      .Field("drag", &P::drag)
      .Field("flutter", &P::flutter)
      .Field("sizeOverLife", &P::sizeOverLife)
      .Field("alphaOverLife", &P::alphaOverLife)
      .Field("colorOverLife", &P::colorOverLife)
      .Field("look", &P::look)
      .Field("stretch", &P::stretch)
      .Field("aspect", &P::aspect)
      .Field("texture", &P::texture)
      .Field("mesh", &P::mesh)
      .Method("Play", &P::Play)
      .Method("Stop", &P::Stop);
}

Asset<Material> ParticleSystem::DefaultMaterial() const {
  return mesh ? Material::Standard() : Material::Named("transparent");
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Without this, Begin would take a loop for still running when the object is enabled again, and
  // return early.
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  for (const auto& system : object()->ComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : object()->ComponentsInChildren<ParticleSystem>()) {
    system->emitting_ = false;
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : object()->ComponentsInChildren<ParticleSystem>()) {
    system->particles_.clear();
  }
}

// Nothing is emitted before the late update, so the caller can still place the effect.
void ParticleSystem::Begin() {
  // A loop that was stopped passes this test and starts over, even while its old particles are
  // still out.
  if (emitting_ && loop) return;
  emitting_ = burstDue_ = true;
  // A negative clock counts off the delay; emission starts once it reaches zero.
  clock_ = -delay;
  owed_ = 0;
}

void ParticleSystem::LateUpdate() {
  if (!playing()) return;
  if (loop && prewarm && emitting_ && burstDue_ && particles_.empty()) {
    // Steps until the longest lifetime is covered: for 0.25 seconds that takes three steps, 0.3
    // seconds in all. The normal step for this frame still follows.
    for (float warmed = 0; warmed < lifetime.y; warmed += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(realTime ? Time::realDelta() : Time::delta());
}

void ParticleSystem::Advance(float seconds) {
  // Local particles are scaled when they are shown, so their pull only needs turning into the
  // emitter's space. The others live in the world and need the scale here.
  const Vec3 down = local ? object()->DirectionToLocal(Vec3::Down()) : Vec3::Down() * scale();
  const Vec3 pull = down * (gravity * seconds);
  // An exponential gives the same loss however the time is cut up: a drag of 0.5 keeps about 61%
  // after a second, in one step or in ten.
  const float kept = std::exp(-drag * seconds);
  const float sway = flutter * seconds * (local ? 1 : scale());
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    if (sway == 0) continue;
    // The particle's own axis shifts its phase by up to half a turn either way, so that particles
    // born together do not sway in step.
    const float phase = particle.age * kFlutterRadiansPerSecond + particle.axis.y * math::kPi;
    particle.position += particle.axis * (sway * std::sin(phase));
  }
  // Done before emitting, so that the expired free their places under maxParticles. It also keeps
  // age over lifetime below 1 for those that remain.
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
  if (emitting_) AdvanceEmitter(seconds);
}

void ParticleSystem::AdvanceEmitter(float seconds) {
  // Time spent in the delay earns no particles: a step of 0.1 from a clock of -0.05 counts only
  // 0.05.
  const float before = math::Max(clock_, 0);
  clock_ += seconds;
  if (clock_ < 0) return;
  // The exchange clears the flag, so the burst comes once per start or loop.
  if (std::exchange(burstDue_, false)) Emit(burst);
  // Without a loop, time past the duration is not counted. A loop counts it here, and since the
  // wrapped clock below starts after it, the next step does not count it again.
  owed_ += rate * ((loop ? clock_ : math::Min(clock_, duration)) - before);
  const int whole = math::ToInt(owed_);
  // The fraction is carried over, so low rates still emit: 1.5 owed gives one particle now and
  // leaves 0.5.
  owed_ -= whole;
  Emit(whole);
  if (clock_ < duration) return;
  emitting_ = burstDue_ = loop;
  // A clock of 1.05 with a duration of 1 goes on from 0.05. A duration of zero has nothing to wrap
  // by and restarts at 0.
  clock_ = duration > 0 ? math::Repeat(clock_, duration) : 0;
}

void ParticleSystem::Emit(int count) {
  // Particles that find no room are dropped, not owed for later.
  for (; count > 0 && std::ssize(particles_) < maxParticles; --count) {
    particles_.push_back(NewParticle());
  }
}

Particle ParticleSystem::NewParticle() const {
  const auto [start, direction] = Launch(*this);
  // The initialisers run in the order written, so moving one changes which random numbers each
  // property gets. The least lifetime keeps Appearance from dividing by zero.
  Particle particle{.position = start,
                    .velocity = direction * Draw(speed),
                    .axis = Chance().OnUnitSphere(),
                    .color = colors.empty() ? Color::White() : Chance().Pick(colors),
                    .size = Draw(size),
                    .angle = Draw(angle),
                    .spin = Draw(spin),
                    .lifetime = math::Max(Draw(lifetime), math::kEpsilon)};
  // Converted once, at birth, so these particles stay behind when the object moves on or changes
  // its scale.
  if (!local) {
    particle.position = object()->PointToWorld(start);
    particle.velocity = object()->DirectionToWorld(particle.velocity) * scale();
    particle.size *= scale();
  }
  return particle;
}

// Taken from x alone, as a uniform scale is assumed; a mirrored object with -2 counts as 2.
float ParticleSystem::scale() const { return math::Abs(object()->worldScale().x); }

Particle ParticleSystem::Appearance(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  Particle shown = particle;
  // White, from a gradient without stops, leaves the colour as it is. Empty curves are skipped
  // below, so they do not change size or alpha either.
  shown.color *= GradientAt(colorOverLife, life);
  if (!alphaOverLife.empty()) shown.color.a *= alphaOverLife.Evaluate(life);
  if (!sizeOverLife.empty()) shown.size *= sizeOverLife.Evaluate(life);
  if (local) {
    shown.position = object()->PointToWorld(particle.position);
    shown.velocity = object()->localToWorld().MultiplyVector(particle.velocity);
    shown.size *= scale();
  }
  return shown;
}

Bounds ParticleSystem::bounds() const {
  std::optional<Bounds> whole;
  for (const Particle& particle : particles_) {
    const Particle shown = Appearance(particle);
    // A generous radius that holds whichever way the quad is turned, so no view is needed. The box
    // is twice as wide, to reach as far on both sides.
    const float reach = shown.size * math::Max(aspect, 1) + shown.velocity.length() * stretch;
    const Bounds box(shown.position, Vec3(2 * reach));
    if (!whole) whole = box;
    whole->Include(box);
  }
  return whole.value_or(Bounds(object()->position(), {}));
}

std::array<BatchVertex, 4> ParticleSystem::Corners(const Particle& shown, const View& view) const {
  // The particle's angle turns the picture in its own plane. It stands on the right of the product
  // below, so it applies before the turn towards the camera or the emitter.
  Quat facing = Quat::AngleAxis(shown.angle, Vec3::Forward());
  if (look == ParticleLook::Tumbling) {
    facing = Quat::AngleAxis(shown.angle, shown.axis);
  } else {
    facing = (look == ParticleLook::Flat ? object()->rotation() : view.rotation()) * facing;
  }
  Vec3 right = facing * Vec3(shown.size * aspect / 2, 0, 0);
  Vec3 up = facing * Vec3(0, shown.size / 2, 0);
  // One that stands still has no direction to lie along, and stays a plain billboard.
  if (look == ParticleLook::Stretched && shown.velocity != Vec3()) {
    // Half the length: size 1 at speed 10 with a stretch of 0.05 is 1.5 long, so this is 0.75. The
    // angle above no longer counts.
    up = (shown.velocity.normalized() * shown.size + shown.velocity * stretch) / 2;
    // Square to both the flight and the line of sight, so the picture shows its full width to the
    // camera.
    right = Cross(view.Towards(shown.position), up).normalized() * (shown.size * aspect / 2);
  }
  const uint32_t tint = (shown.color * color).packed();
  return {{{shown.position - right - up, {0, 0}, tint},
           {shown.position - right + up, {0, 1}, tint},
           {shown.position + right + up, {1, 1}, tint},
           {shown.position + right - up, {1, 0}, tint}}};
}

std::vector<std::array<BatchVertex, 4>> ParticleSystem::Quads(const View& view) const {
  std::vector<std::array<BatchVertex, 4>> quads;
  quads.reserve(particles_.size());
  const Shader* shader = sharedMaterial() ? sharedMaterial()->shader().get() : nullptr;
  // Only additive light can be summed; other blends need each quad drawn in turn.
  if (!shader || shader->blend != Blend::Additive) {
    for (const Particle& each : particles_) quads.push_back(Corners(Appearance(each), view));
    return quads;
  }
  // Lights that add up and stand in one place at one size, one after another, as those of a
  // breathing glow do, are drawn as one of their summed colour: it adds the same light, and each
  // pixel is paid for once. The sum is taken before the colour is rounded to bytes.
  std::vector<Color> sums;
  // Runs in step with the quads, one sum to each.
  sums.reserve(particles_.size());
  const auto samePlace = [](const std::array<BatchVertex, 4>& a,
                            const std::array<BatchVertex, 4>& b) {
    return std::ranges::equal(a, b, [](const BatchVertex& x, const BatchVertex& y) {
      return x.position == y.position && x.uv == y.uv;
    });
  };
  for (const Particle& each : particles_) {
    const Particle shown = Appearance(each);
    const Color tint = shown.color * color;
    // Colour times alpha is the light actually added, and only in this form can two lights be
    // summed.
    const Color light = Color(tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
    const std::array<BatchVertex, 4> corners = Corners(shown, view);
    // Only the one before is looked at, so that a shower of sparks costs no more to lay out.
    if (!quads.empty() && samePlace(quads.back(), corners) && sums.back().a + light.a <= 1) {
      // The sum's alpha has stayed within 1, the most that a packed colour can hold.
      sums.back() = sums.back() + light;
      const Color sum = sums.back();
      if (sum.a <= 0) continue;
      // Dividing by alpha undoes the product: red and blue at alpha 0.2 each sum to 0.2, 0, 0.2
      // with alpha 0.4, packed as 0.5, 0, 0.5 at 0.4.
      const uint32_t summed = Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a).packed();
      for (BatchVertex& corner : quads.back()) corner.color = summed;
    } else {
      quads.push_back(corners);
      sums.push_back(light);
    }
  }
  return quads;
}

void ParticleSystem::Submit(DrawList& list) {
  if (particles_.empty()) return;
  if (mesh) {
    // The merged mesh lies in the world and does not depend on the view, so the first view of a
    // picture builds it and the others reuse it. It is a member because the list only points to it
    // until the picture is drawn.
    if (std::exchange(debrisOfPicture_, DrawList::picture()) != DrawList::picture()) {
      debris_ = Mesh();
      for (const Particle& particle : particles_) {
        const Particle shown = Appearance(particle);
        const Quat turn = Quat::AngleAxis(shown.angle, shown.axis);
        const Vec3 extent = Vec3(aspect, aspect, 1) * shown.size;
        debris_.Append(*mesh, Mat4::TRS(shown.position, turn, extent), shown.color);
      }
    }
    return SubmitMesh(list, debris_, Mat4(), debris_.bounds());
  }
  const BatchStyle style{.texture = texture, .material = sharedMaterial()};
  // Laid out again for each view, as most looks turn towards the camera.
  const std::vector<std::array<BatchVertex, 4>> quads = Quads(list.view());
  // The group sorts the whole effect by the object's position and keeps the quads in the order of
  // the particles, so that with one shared style they can join into a single run.
  list.BeginGroup(sortingOrder, object()->position());
  for (const std::array<BatchVertex, 4>& corners : quads) {
    // A large soft light, mostly clear towards its corners, is drawn only where it shows, since a
    // software driver pays for a clear pixel as much as for any.
    if (texture && PixelsCovered(corners, list.view()) >= kLargeParticle) {
      AddShown(list, style, corners, OutlinedPartsShownOf(texture));
    } else {
      list.AddQuad(style, corners);
    }
  }
  list.EndGroup();
}

}  // namespace engine
