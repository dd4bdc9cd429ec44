#pragma once

#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace engine {

struct BatchVertex;
class View;

// Where particles start, and which way they fly. Hemispheres and cones open along +z; rings lie
// across it and throw outwards; a box throws along it.
enum class EmitterShape { Sphere, Hemisphere, Cone, Ring, Box };

// Billboards face the camera, and stretched ones also lie along their flight. Flat ones lie across
// the emitter's z. Tumbling ones, and meshes, turn about an axis of their own.
enum class ParticleLook { Billboard, Stretched, Flat, Tumbling };

struct Particle {
  // In the world, or in the emitter's space for a local system.
  Vec3 position;
  Vec3 velocity;
  Vec3 axis;
  Color color;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
};

// Throws out and moves small pictures or meshes. A pair of numbers is a range to draw from. The
// object's scale scales the whole effect. Hiding the object ends it.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  // These three also reach the systems below this object. Play starts a burst over, but leaves a
  // running loop alone. After Stop, the particles that are out live on.
  void Play();
  void Stop();
  void Clear();
  void Emit(int count);

  bool emitting() const { return emitting_; }
  bool playing() const { return emitting_ || !particles_.empty(); }
  std::span<Particle> particles() { return particles_; }

  Bounds bounds() const override;
  void Submit(DrawList& list) override;

  // How long it emits, or how often a loop bursts. Make it cover the particles' lifetime where the
  // game ends the effect by it.
  float duration = 1;
  float delay = 0;
  bool loop = false;
  // A loop starts as if it had been running for a while.
  bool prewarm = false;
  bool playOnEnable = true;
  // Runs on while the game's clock is slowed or stopped.
  bool realTime = false;
  // The particles move with the object.
  bool local = false;

  // At the start, and then per second.
  int burst = 0;
  float rate = 0;
  int maxParticles = 300;
  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  // Half a cone's opening, in degrees.
  float coneAngle = 25;
  Vec3 box = Vec3::One();

  Vec2 lifetime{1, 1};
  Vec2 speed{1, 1};
  Vec2 size{1, 1};
  Vec2 angle{0, 360};
  // Degrees a second.
  Vec2 spin;
  // Each particle takes one of these.
  std::vector<Color> colors;

  // Downward acceleration; negative for things that rise.
  float gravity = 0;
  // The share of its speed that a particle loses in a second, roughly.
  float drag = 0;
  // The speed of a swaying, sideways motion.
  float flutter = 0;
  Curve sizeOverLife;
  Curve alphaOverLife;
  std::vector<Color> colorOverLife;

  ParticleLook look = ParticleLook::Billboard;
  // A stretched particle is as long as its size plus its flight of this many seconds.
  float stretch = 0.05f;
  // A picture's width over its height.
  float aspect = 1;
  Asset<Texture> texture;
  // Drawn in place of a picture.
  Asset<Mesh> mesh;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Asset<Material> DefaultMaterial() const override;

  void Begin();
  void Advance(float seconds);
  void AdvanceEmitter(float seconds);
  Particle NewParticle() const;
  float scale() const;
  // A copy in the world, with the size and colour of its age.
  Particle Appearance(const Particle& particle) const;
  std::array<BatchVertex, 4> Corners(const Particle& shown, const View& view) const;
  // The corners of each particle as it is drawn, with lights that add up in one place as one.
  std::vector<std::array<BatchVertex, 4>> Quads(const View& view) const;

  std::vector<Particle> particles_;
  Mesh debris_;
  int debrisOfPicture_ = -1;
  bool emitting_ = false;
  bool burstDue_ = false;
  float clock_ = 0;
  float owed_ = 0;
};

}  // namespace engine
