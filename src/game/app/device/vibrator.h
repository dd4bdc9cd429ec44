/*
 * Passes a vibration request to the device only while isVibration is set, and offers the shared
 * instance through VibratorManager::obtain.
 */
#pragma once

#include "engine/system/device.h"
#include "game/app/singleton.h"

// The device's vibration motor.
class VibratorAndroid : public RigSingleton<VibratorAndroid> {
 public:
  void OnVibrate(int64_t msTime) const {
    if (isVibration) Device::Vibrate(msTime);
  }

  bool isVibration = true;
};

namespace VibratorManager {

inline Ref<VibratorAndroid> obtain() { return VibratorAndroid::Instance(); }

}  // namespace VibratorManager
