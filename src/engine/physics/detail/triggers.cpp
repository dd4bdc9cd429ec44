// Tells trigger listeners what has come into and gone out of their colliders.

#include <algorithm>

#include "engine/physics/contacts.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

struct Crossing {
  Ref<Collider> own;
  Ref<Collider> other;
  void (TriggerListener::*tell)(const Ref<Collider>&);
};

// Both solids are refreshed just before the test, which reads their stored forms. Pairs of the
// same body are skipped first and cost no fit.
std::vector<Ref<Collider>> FindOverlaps(Solid& solid, const std::vector<Solid*>& candidates) {
  std::vector<Ref<Collider>> found;
  for (Solid* other : candidates) {
    // This also leaves out the solid itself, and pairs without any body.
    if (other->body().get() == solid.body().get()) continue;
    solid.Refresh();
    other->Refresh();
    if (solid.Overlaps(*other)) found.emplace_back(&other->collider());
  }
  return found;
}

// Compares the last list with the new one. Colliders destroyed or switched off since then leave
// the list without an exit being told.
void UpdateOverlaps(Solid& solid, std::vector<Ref<Collider>> now, std::vector<Crossing>& news) {
  const Ref<Collider> own(&solid.collider());
  for (const Ref<Collider>& other : solid.overlapping) {
    if (other && other->activeAndEnabled() && std::ranges::count(now, other) == 0) {
      news.push_back({own, other, &TriggerListener::OnTriggerExit});
    }
  }
  for (const Ref<Collider>& other : now) {
    if (std::ranges::count(solid.overlapping, other) == 0) {
      news.push_back({own, other, &TriggerListener::OnTriggerEnter});
    }
  }
  solid.overlapping = std::move(now);
}

void CheckTriggers() {
  std::vector<Solid*> triggers;
  for (Solid* solid : Solid::all()) {
    if (solid->collider().isTrigger) triggers.push_back(solid);
  }
  if (triggers.empty()) return;

  std::vector<Crossing> news;
  for (Solid* solid : Solid::all()) {
    if (!solid->HasTriggerListener()) continue;
    // A pair needs at least one trigger, so a solid that is none itself is tested against the
    // triggers alone.
    const auto& candidates = solid->collider().isTrigger ? Solid::all() : triggers;
    UpdateOverlaps(*solid, FindOverlaps(*solid, candidates), news);
  }
  // Told only after all lists are up to date, because a listener may switch colliders on or off
  // and so change the list that the loop above walks through. For the same reason both colliders
  // and the listener are checked again before a call.
  for (const auto& [own, other, tell] : news) {
    if (!own) continue;
    for (const Ref<TriggerListener>& listener : own->object()->Components<TriggerListener>()) {
      if (listener && other) Guarded(listener.owner(), [&] { (*listener.*tell)(other); });
    }
  }
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Physics, 0, CheckTriggers);

}  // namespace engine::physics
