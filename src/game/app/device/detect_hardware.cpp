/*
 * Picks a quality tier from the device's memory, processor and graphics interface, and turns it
 * into a shadow mode and an engine quality level. The constructor makes the first choice and
 * leaves AllowedModify set for the middle-low tier alone, so that a mesh score can raise such a
 * device once. A score given to ModifyPerformance_net replaces the tier whatever that flag says.
 * SettingByPerformance passes on the tier as it stands at the call, so a later change needs
 * another call.
 */
#include "game/app/device/detect_hardware.h"

#include "engine/render/environment.h"
#include "engine/system/device.h"

namespace {

constexpr int kLastOldSystemLevel = 20;
constexpr float kHighEndMeshScore = 100;
constexpr float kMiddleLowScore = 200;
constexpr float kMiddleHighScore = 400;
constexpr float kHighEndScore = 1000;

struct Figures {
  int graphicsMemoryMb;
  int systemMemoryMb;
  int processorMhz;
};
constexpr Figures kWeakBelow{1000, 2000, 1000};
constexpr Figures kStrongAbove{2000, 6000, 2500};

// The text reads like "OS 5.0 / API-21 (...)".
bool IsOldSystem(std::string_view system) {
  // Without a dash the system does not count as old; with a dash but no readable number after it,
  // the 0 makes it count as old.
  const size_t dash = system.find('-');
  return dash != system.npos &&
         ParseInt(system.substr(dash + 1, 3)).value_or(0) <= kLastOldSystemLevel;
}

End_Device StartingTier(const DetectHardware::Facts& facts) {
  if (facts.isOpenGles2 || IsOldSystem(facts.operatingSystem) ||
      facts.graphicsMemoryMb < kWeakBelow.graphicsMemoryMb ||
      facts.systemMemoryMb < kWeakBelow.systemMemoryMb ||
      facts.processorMhz < kWeakBelow.processorMhz) {
    return End_Device::LowEnd;
  }
  // One weak figure is enough for the low tier, but a strong device needs all three above their
  // bounds: 3000 MB, 6000 MB and 2800 MHz stay MiddleLowEnd, because 6000 is not above 6000.
  const bool strong = facts.graphicsMemoryMb > kStrongAbove.graphicsMemoryMb &&
                      facts.systemMemoryMb > kStrongAbove.systemMemoryMb &&
                      facts.processorMhz > kStrongAbove.processorMhz;
  return strong ? End_Device::HighEnd : End_Device::MiddleLowEnd;
}

DetectHardware::Facts ThisDevice() {
  const DeviceFacts& device = Device::facts();
  return {device.graphicsApi == "OpenGLES2", device.system, device.graphicsMegabytes,
          device.memoryMegabytes, device.processorMegahertz};
}

}  // namespace

DetectHardware::DetectHardware() : DetectHardware(ThisDevice()) {}

DetectHardware::DetectHardware(const Facts& facts) : performance(StartingTier(facts)) {
  AllowedModify = performance == End_Device::MiddleLowEnd;
}

Shadow_Feature DetectHardware::s_feature() const {
  if (performance == End_Device::LowEnd) return Shadow_Feature::Disable_Shadow;
  return performance == End_Device::HighEnd ? Shadow_Feature::Soft_Shadow
                                            : Shadow_Feature::Hard_Shadow;
}

void DetectHardware::ModifyPerformance_mesh(float meshScore) {
  // A score of 100 or less leaves the flag set, so another measurement may still raise the tier.
  if (meshScore <= kHighEndMeshScore || !AllowedModify) return;
  AllowedModify = false;
  performance = End_Device::HighEnd;
}

void DetectHardware::ModifyPerformance_net(float score) {
  if (score <= 0) return;
  // Each bound belongs to the tier above it: 200 gives MiddleLowEnd, 400 MiddleHighEnd and 1000
  // HighEnd.
  performance = score < kMiddleLowScore    ? End_Device::LowEnd
                : score < kMiddleHighScore ? End_Device::MiddleLowEnd
                : score < kHighEndScore    ? End_Device::MiddleHighEnd
                                           : End_Device::HighEnd;
}

void DetectHardware::SettingByPerformance() const {
  // The order of End_Device is the engine's level, 0 to 3, so reordering the enum would change the
  // quality that is set.
  Quality::SetLevel(static_cast<int>(performance));
}
