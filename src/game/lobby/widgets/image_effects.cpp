// Images with something extra, which only templates name.

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_shape.h"
#include "game/app/kit/kit_utils.h"

// Sends a band of light across its object's image every so often.
class ImageFlashEffect : public Component {
 public:
  static void Describe(Type<ImageFlashEffect>& type) {
    using Self = ImageFlashEffect;
    type.Field("Material", &Self::Material)
        .Field("OverrideTexture", &Self::OverrideTexture)
        .Field("Scale", &Self::Scale)
        .Field("Angle", &Self::Angle)
        .Field("Duration", &Self::Duration)
        .Field("Interval", &Self::Interval)
        .Field("OffSet", &Self::OffSet)
        .Field("Color", &Self::Color)
        .Field("Power", &Self::Power);
  }

 private:
  // Added to Duration when Interval is too short.
  static constexpr float kShortestPause = 0.5f;

  void OnCreate() override { UpdateParam(); }

  // Without a material or an image it logs and leaves the object as it was.
  void UpdateParam() {
    if (!Material) return Log::Warning("Metarial is miss");
    const Ref<Image> mGraphic = GetComponent<Image>();
    if (!mGraphic) return Log::Error("FlashEffec need component type of Image、RawImage");
    if (OverrideTexture) mGraphic->SetTexture(OverrideTexture);
    // Equal values pass. A Duration of 4 with an Interval of 3 raises the Interval to 4.5, so that
    // a sweep ends before the next begins.
    if (Duration > Interval) {
      Log::Warning("ImageFlashEffect.UpdateParam:Duration need less Interval");
      Interval = Duration + kShortestPause;
    }

    // The image gets its own copy, and the values below are written to that. Writing to the shared
    // asset would change every image that uses it.
    const Asset<engine::Material> mDynaMaterial = mGraphic->material = Material->Copy();
    // These names must match the shader's properties exactly.
    mDynaMaterial->SetColor("_LightColor", Color);
    mDynaMaterial->SetFloat("_LightPower", Power);
    mDynaMaterial->SetFloat("_LightScale", Scale);
    mDynaMaterial->SetFloat("_LightAngle", Angle);
    mDynaMaterial->SetFloat("_LightDuration", Duration);
    mDynaMaterial->SetFloat("_LightInterval", Interval);
    mDynaMaterial->SetFloat("_LightOffSetX", OffSet);
  }

  Asset<engine::Material> Material;
  Asset<Texture> OverrideTexture;
  float Scale = 1;
  float Angle = 45;
  float Duration = 1;
  float Interval = 3;
  float OffSet = 0;
  engine::Color Color = engine::Color::White();
  float Power = 1;
};

// An image that takes touches only inside a polygon, given in its own space.
class CustomerImage : public Image, public TouchShape {
 public:
  static void Describe(Type<CustomerImage>& type) {
    type.Extends<Image>().Field("polyCollider", &CustomerImage::polyCollider);
  }

  // The polygon helper works on Vec3, so the point and the corners are both laid into the XZ
  // plane: (3, 5) becomes (3, 0, 5). Mapping only one of them differently would break the test.
  // The corners are rebuilt on each call, so a changed polygon counts at once.
  bool IsRaycastLocationValid(Vec2 local) const override {
    std::vector<Vec3> corners;
    for (const Vec2 corner : polyCollider) corners.emplace_back(corner.x, 0, corner.y);
    return tarsk::Utils::IsPointInPolygon({local.x, 0, local.y}, corners);
  }

 private:
  std::vector<Vec2> polyCollider;
};

REGISTER_COMPONENT(ImageFlashEffect);
REGISTER_COMPONENT(CustomerImage);
