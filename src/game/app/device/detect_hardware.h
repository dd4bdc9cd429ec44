#pragma once

#include "game/app/singleton.h"

enum class End_Device { LowEnd, MiddleLowEnd, MiddleHighEnd, HighEnd };
enum class Shadow_Feature { Disable_Shadow, Hard_Shadow, Soft_Shadow };

// Decides how much the device can draw: first from its figures, later from measurements.
class DetectHardware : public Object, public Singleton<DetectHardware> {
 public:
  struct Facts {
    bool isOpenGles2 = false;
    std::string operatingSystem;
    int graphicsMemoryMb = 0;
    int systemMemoryMb = 0;
    int processorMhz = 0;
  };

  // Judges this device.
  DetectHardware();
  explicit DetectHardware(const Facts& facts);

  Shadow_Feature s_feature() const;
  // From the drawing benchmark, in draws a millisecond.
  void ModifyPerformance_mesh(float meshScore);
  // From the table of known phones.
  void ModifyPerformance_net(float score);
  // Sets the engine's quality level.
  void SettingByPerformance() const;

  // Whether a measurement may still change the tier.
  bool AllowedModify = true;
  End_Device performance = End_Device::MiddleLowEnd;
};
