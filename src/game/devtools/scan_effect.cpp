/*
 * Drives a scan material on the camera of the same object: Update advances distance and time, and
 * LateUpdate hands the result to the material.
 */
#include "game/devtools/scan_effect.h"

#include "engine/input/input.h"

namespace devtools {

REGISTER_COMPONENT(ScanEffectController);

void ScanEffectController::Describe(Type<ScanEffectController>& type) {
  type.Field("scanMat", &ScanEffectController::scanMat)
      .Field("velocity", &ScanEffectController::velocity)
      .Field("scanDuring", &ScanEffectController::scanDuring)
      .Method("BeginScan", &ScanEffectController::Begin);
}

void ScanEffectController::Start() {
  eye = object()->GetComponent<Camera>();
  if (eye) {
    eye->depthTexture = true;
    eye->imageEffect = scanMat;
  }
  // The flag is static and outlives the component, so it is reset here.
  mIsScanning = false;
}

void ScanEffectController::Update() {
  if (mIsScanning) {
    mDis += Time::delta() * velocity;
    scanTimeDelta += Time::delta();
    // With the defaults the distance reaches about 5 * 2 = 10 before it returns to 0.
    if (scanTimeDelta > scanDuring) {
      mIsScanning = false;
      scanTimeDelta = 0;
      mDis = 0;
    }
  }
  // Read after the timer, so a held key restarts the scan in the frame it ends.
  if (Input::keyHeld(Key::A)) mIsScanning = true;
}

// The picture of this frame shows the distance that this frame reached.
void ScanEffectController::LateUpdate() {
  if (!scanMat) return;
  scanMat->SetFloat(kScanDistance, mDis);
  if (!eye) return;
  scanMat->SetFloat("_Near", eye->nearPlane);
  scanMat->SetFloat("_Far", eye->farPlane);
}

}  // namespace devtools
