#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace devtools {

// A full-screen scan: a band of light that runs out from the camera over the world for two
// seconds, started by the A key or by BeginScan. Held, the key repeats the scan back to back.
class ScanEffectController : public Component {
 public:
  static void Describe(Type<ScanEffectController>& type);

  static constexpr std::string_view kScanDistance = "_ScanDistance";

  static void BeginScan() { mIsScanning = true; }
  static bool scanning() { return mIsScanning; }

  // Shared by every scan in the scene.
  static inline bool mIsScanning = false;

  Asset<Material> scanMat;
  float velocity = 5;
  float scanDuring = 2;
  float mDis = 0;
  float scanTimeDelta = 0;

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Begin() { BeginScan(); }

  Ref<Camera> eye;
};

}  // namespace devtools
