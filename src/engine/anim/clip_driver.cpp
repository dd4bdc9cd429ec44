/*
 * Keeps a list of the drivers created, advances the enabled ones in the Animation phase, and later
 * in the frame poses those that are marked as still needing it.
 */
#include "engine/anim/clip_driver.h"

#include "engine/anim/puppet.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<Ref<ClipDriver>> drivers;

}  // namespace

REGISTER_FRAME_STEP(Phase::Animation, 0, ClipDriver::AdvanceAll);
REGISTER_FRAME_STEP(Phase::Effects, -100, ClipDriver::PoseLateStarters);

ClipDriver::ClipDriver() = default;
ClipDriver::~ClipDriver() = default;

void ClipDriver::OnCreate() { drivers.emplace_back(this); }

Puppet& ClipDriver::puppet() {
  if (!puppet_) puppet_ = std::make_unique<Puppet>(object());
  return *puppet_;
}

void ClipDriver::AdvanceAll() {
  std::erase(drivers, nullptr);
  // The count is taken beforehand, so a driver created during an Advance waits for the next frame.
  for (size_t i = 0, count = drivers.size(); i < count; ++i) {
    ClipDriver* driver = drivers[i].get();
    if (!driver || !driver->activeAndEnabled()) continue;
    // Cleared before Advance, so a mark set during it lasts until PoseLateStarters.
    driver->needsPose_ = false;
    Guarded(driver,
            [&] { driver->Advance(driver->unscaledTime ? Time::realDelta() : Time::delta()); });
  }
}

void ClipDriver::PoseLateStarters() {
  for (size_t i = 0; i < drivers.size(); ++i) {
    ClipDriver* driver = drivers[i].get();
    if (driver && driver->activeAndEnabled() && std::exchange(driver->needsPose_, false)) {
      Guarded(driver, [&] { driver->Sample(); });
    }
  }
}

}  // namespace engine
