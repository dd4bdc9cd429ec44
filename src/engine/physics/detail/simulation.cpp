/*
 * Moves the free bodies through a Bullet world once a frame and tells contact listeners what has
 * newly been touched. Simulate calls Leave on the bodies that are not free. Prepare then hands the
 * free ones their colliders and stands the other blocking ones in the world as fixed obstacles.
 * Integrate gathers contacts by body, and listeners are called last, after every moving body has
 * finished, since they may change bodies and colliders.
 */
#include "engine/physics/detail/simulation.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/time.h"
#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/motion.h"
#include "engine/physics/detail/solid.h"

namespace engine::physics {
namespace {

constexpr float kLongestStep = 1.0f / 119;
constexpr int kMostSteps = 8;
constexpr int kSolverRounds = 14;
constexpr float kErrorReduction = 0.2f;
constexpr float kContactGap = 0.03f;
constexpr float kBouncingSpeed = 2;
// The pools grow on the heap when they run out; the library's own sizes take long to set up.
constexpr int kPoolSize = 256;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return info;
}

struct Machinery {
  Machinery() {
    // Bullet then renews the bounds of active objects only, so a standing collider that moves
    // needs its own renewed, as Solid::SetStanding does.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = kSolverRounds;
    world.getSolverInfo().m_restitutionVelocityThreshold = kBouncingSpeed;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Holds plain pointers to the members above, so it must stay last: built after them and
  // destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Not freed at exit, when colliders may still stand in it.
Machinery* machinery = nullptr;

using Contacts = std::unordered_map<const Motion*, std::vector<Contact>>;

void Prepare(const std::vector<Motion*>& moving) {
  std::unordered_map<const Motion*, std::vector<Solid*>> parts;
  for (Solid* solid : Solid::all()) {
    const Motion* motion = solid->body() ? &Motion::Of(*solid->body()) : nullptr;
    const bool free = motion && motion->free();
    // Living animals would kick the dead about.
    bool blocks = !solid->collider().isTrigger && (free || !motion || !motion->isBone);
    if (blocks) {
      // empty() judges the last fit, so this comes first. An empty solid must not stand, as Pose()
      // has no answer for it.
      solid->Refresh();
      blocks = !solid->empty();
    }
    solid->SetStanding(blocks && !free);
    if (blocks && free) parts[motion].push_back(solid);
  }
  for (Motion* motion : moving) motion->Prepare(parts[motion]);
  // A joint leads to another body, so all moving bodies go through Prepare before the first is
  // tied.
  for (Motion* motion : moving) motion->Tie();
}

// The user pointer is a Motion on a rigid body but a Collider on a standing object, hence the type
// check. Null means a standing collider.
Motion* MotionOf(const btCollisionObject& object) {
  return btRigidBody::upcast(&object) ? static_cast<Motion*>(object.getUserPointer()) : nullptr;
}

Ref<Collider> ColliderOf(const btCollisionObject& object, int part) {
  const Motion* motion = MotionOf(object);
  return motion ? motion->ColliderAt(part) : static_cast<Collider*>(object.getUserPointer());
}

// Files one contact per manifold under both sides, with the normal pointing towards `own`.
// Standing colliders share the null key, which Simulate does not look up.
void NoteContacts(Contacts& contacts) {
  btDispatcher& dispatcher = *World().getDispatcher();
  for (int pair = 0; pair < dispatcher.getNumManifolds(); ++pair) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(pair);
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
      const btManifoldPoint& touch = manifold.getContactPoint(index);
      if (touch.getDistance() > kContactGap) continue;
      const Ref<Collider> a = ColliderOf(*manifold.getBody0(), touch.m_index0);
      const Ref<Collider> b = ColliderOf(*manifold.getBody1(), touch.m_index1);
      const Vec3 point = FromBullet(touch.getPositionWorldOnB());
      const Vec3 normal = FromBullet(touch.m_normalWorldOnB);
      contacts[MotionOf(*manifold.getBody0())].push_back({a, b, point, normal});
      contacts[MotionOf(*manifold.getBody1())].push_back({b, a, point, -normal});
      break;
    }
  }
}

void Integrate(float seconds, Contacts& contacts) {
  // A frame of 1/60 s makes 2 steps of 1/120 s. One of 0.2 s would need 24, gets 8 of 1/119 s, and
  // so advances the world by only about 0.067 s.
  const int steps = math::Clamp(math::CeilToInt(seconds / kLongestStep), 1, kMostSteps);
  const float step = math::Min(seconds / static_cast<float>(steps), kLongestStep);
  // Mending the same share of an error in a shorter step would fling bodies apart.
  btContactSolverInfo& solver = World().getSolverInfo();
  solver.m_erp = solver.m_erp2 = kErrorReduction * step / kLongestStep;
  for (int done = 0; done < steps; ++done) {
    World().stepSimulation(step, 0);
    NoteContacts(contacts);
  }
}

// The steps of a frame can repeat a contact, so the first with each other collider stands for all.
// It is news only if the previous list lacks that collider.
void KeepFirstTouches(Motion& motion, const std::vector<Contact>& contacts,
                      std::vector<Contact>& news) {
  std::vector<Ref<Collider>> touching;
  for (const Contact& contact : contacts) {
    if (std::ranges::count(touching, contact.other) > 0) continue;
    touching.push_back(contact.other);
    if (std::ranges::count(motion.touching, contact.other) == 0) news.push_back(contact);
  }
  motion.touching = std::move(touching);
}

void Tell(const Contact& contact) {
  if (!contact.own) return;
  auto listeners = contact.own->object()->Components<ContactListener>();
  const Ref<RigidBody> body = contact.own->body();
  // A body on the collider's own object would otherwise have its listeners told twice.
  if (body && body->object() != contact.own->object()) {
    std::ranges::copy(body->object()->Components<ContactListener>(), std::back_inserter(listeners));
  }
  for (const Ref<ContactListener>& listener : listeners) {
    // An earlier listener may have destroyed any of these, so they are checked before each call.
    if (!listener || !contact.own || !contact.other) continue;
    Guarded(listener.owner(), [&] { listener->OnContact(contact); });
  }
}

void Simulate() {
  std::vector<Motion*> moving;
  for (Motion* motion : Motion::all()) {
    if (motion->free()) {
      moving.push_back(motion);
    } else {
      motion->Leave();
    }
  }
  if (Time::delta() <= 0 || std::ranges::none_of(moving, &Motion::restless)) return;

  Prepare(moving);
  Contacts contacts;
  Integrate(Time::delta(), contacts);
  std::vector<Contact> news;
  for (Motion* motion : moving) {
    motion->Finish();
    KeepFirstTouches(*motion, contacts[motion], news);
  }
  for (const Contact& contact : news) {
    Tell(contact);
    // A moving collider hears of the contact from its own body.
    const Ref<RigidBody> otherBody = contact.other ? contact.other->body() : nullptr;
    // An obstacle or a body that is not free has no list of its own in `news`, so its side is told
    // here.
    if (!otherBody || !Motion::Of(*otherBody).free()) {
      Tell({contact.other, contact.own, contact.point, -contact.normal});
    }
  }
}

// The pointer is cleared too, so the next call of World() builds a new world.
void DropWorld() { delete std::exchange(machinery, nullptr); }

}  // namespace

REGISTER_FRAME_STEP(Phase::AfterAnimation, 0, Simulate);
REGISTER_FRAME_STEP(Phase::Reset, 0, DropWorld);

btDiscreteDynamicsWorld& World() {
  if (!machinery) machinery = new Machinery;
  return machinery->world;
}

}  // namespace engine::physics
