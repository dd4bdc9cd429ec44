#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/immediate.h"
#include "game/data/tables/records/level_records.h"
#include "game/data/tables/records/target_records.h"

class TargetData;

namespace devtools {

// The level builder's free-flying camera: steered from the keyboard, it stores the pose of a
// level's shooting position into the level table and the places of the targets under the target
// group into the target table, through the ConfigEditor. As delivered it removes itself when it
// starts; a scene that is being built says so with `inEditor`. Escape shows and hides its panel.
class CameraMoveController : public ImmediateView {
 public:
  static void Describe(Type<CameraMoveController>& type);

  static constexpr int kSmallestNewTargetId = 10001;

  static void ModifyLevelData(const pellam::LevelDefine& row);
  void ModifyTargetData(const Ref<TargetData>& target,
                        std::vector<pellam::TargetDataDefine>& changed);
  void SaveTargetData(const Ref<TargetData>& target, int targetID,
                      std::vector<pellam::TargetDataDefine>& changed);
  static void ModifyTargetData2Excel(const std::vector<pellam::TargetDataDefine>& changed);
  // Distance markers carry "@" in their names and are never written.
  static bool IsDistancesign(const std::string& name);
  static float GetRealFov(float distance);

  // The panel's buttons.
  void RefreshTargets();
  void SaveCamera();
  void SaveTargets();
  void ToggleGui() { mShowGui = !mShowGui; }

  float moveSpeed = 20;
  float rotateSpeed = 20;
  Ref<SceneObject> mTargetGroup;
  Vec3 offsetVec;
  int mLevelID = 0;
  std::string mTargetId;
  std::string mFov = "50";
  std::string mShadowHeigh = "影子高度";
  bool mShowGui = false;
  float fovAspect = 1;
  int saveTargetIndex = 0;
  bool inEditor = false;

 private:
  void Start() override;
  void Update() override;
  void OnInterface(ImmediateUi& ui) override;
  // Moves or turns by the first of the steering keys that is held; false when none is.
  bool Steer(float seconds);
  void StandOnGround();
  // The resource a placed target was made from, if it may be written.
  std::optional<std::string> ResourceOf(const TargetData& target) const;
  Vec3 StoredPosition(const SceneObject& target) const;
};

}  // namespace devtools
