#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Type;
}

namespace pellam {

// A target or creature. Vectors in texts are written "x,y,z".
struct TargetDataDefine {
  int ID = 0;
  std::string ResourceName;
  int Life = 0;
  float PosX = 0;  // Where a chained target appears.
  float PosY = 0;
  float PosZ = 0;
  std::string CtrlAniFileName;  // The animation that moves the target.
  int Attrib = 0;               // 0 is immortal.
  float CtrlAniStartDelay = 0;
  std::string Child;  // Target ids joined by #...
  std::string cNode;  // ...and the nodes that carry them.
  int Material = 0;   // An EnvMaterials value.
  std::string Hit;    // Animation names.
  std::string Death;
  float CtrlAniSpeed = 0;
  float Scale = 0;
  int DieRule = 0;  // 1 and 2 chain on to ReID; 0 and 4 end the chain.
  int ReID = 0;
  std::string Icon;      // Unused.
  std::string Name;      // Unused.
  int Describe = 0;      // The Language id of its name.
  int AttackWeight = 0;  // How it reacts to a hit.
  int EscapeWeight = 0;
  int ReturnWeight = 0;
  int RouteType = 0;
  float MoveSpeed = 0;
  int Value = 0;     // The score of a kill.
  int FindPath = 1;  // 1 walks a route.
  std::string Position;
  std::string Rotation;
  std::string SelfScale;
  int boneProfileID = 0;  // An AnimalProfile id.
  float hitPower = 0;
  float deadPower = 0;
  float deadGlobalPower = 0;
  float runDeadGlobalPower = 0;
  float deadGlobalDirY = 0;
  int fakeTarget = 0;          // Not 0 for a decoy.
  float HitMagnification = 0;  // Unused.
  int BirdID = 0;              // A BirdInfo id.
  std::vector<float> LegFrontIndex;
  std::vector<float> LegBackIndex;
  std::vector<float> LegBigFrontIndex;
  std::vector<float> LegBigBackIndex;
  int TargetType = 0;          // 1 leads a herd.
  std::vector<float> ShowPos;  // Its pose on the boss panel.
  std::vector<float> ShowRotate;
  std::vector<float> ShowScale;
  std::vector<int> BossFollowID;
  std::vector<int> BossFollowNum;
};
void Describe(engine::Type<TargetDataDefine>& type);

// The effects (Effect ids, 0 for none) and sounds of the target with the same id.
struct TargetEffectConfigureDefine {
  int ID = 0;
  int RunEffectAsh = 0;  // Unused.
  int RunEffectWater = 0;
  int FallEffectAsh = 0;  // Unused.
  int FallEffectWater = 0;
  int WaterFlowerEffect = 0;  // Unused.
  std::string hitSoundPath;
  std::string deathSoundPath;
  std::string FallEffectAshSoundPath;  // Unused.
  std::string FallEffectWaterSoundPath;
  std::string WaterFlowerEffectSoundPath;
  std::string WaterFlowerEffectSoundPath01;
  int FeatherEffect = 0;
  std::string FlySoundPath;
  std::string HowlSoundPath;
};
void Describe(engine::Type<TargetEffectConfigureDefine>& type);

// A particle effect and its place on a target's effect node.
struct EffectDefine {
  int ID = 0;
  std::string assetPath;
  std::string localPosition;
  std::string localRotation;
};
void Describe(engine::Type<EffectDefine>& type);

// Where the level with the same id is played.
struct FieldDataDefine {
  int ID = 0;
  int RoundFactorGroupID = 0;  // The level whose targets are built.
  int FieldShapeID = 0;
  std::vector<int> DefaultPlayerPos;
  std::string Mark;  // Unused.
};
void Describe(engine::Type<FieldDataDefine>& type);

// A field's scenery and how far the player may turn in it.
struct FieldShapeDataDefine {
  int ID = 0;
  std::string ResourceName;
  std::string EnvSoundName;
  std::string EnvParticleName;                 // Names joined by |.
  std::vector<std::string> AttendAnim;         // Unused.
  int LoadMethod = 0;                          // 0 a template, 2 a bundle, otherwise a scene.
  int ShaowType = 0;                           // A ShadowType.
  std::vector<float> HumanHorizontalFreeArea;  // Lowest and highest angle.
  std::vector<float> HumanVerticalFreeArea;
  int birdFlockID = 0;
  int CameraAnimationID = 0;
};
void Describe(engine::Type<FieldShapeDataDefine>& type);

// The camera flight that introduces a field.
struct CameraAniamtionDefine {
  int ID = 0;
  std::string assetPath;
  int AnimationMode = 0;  // 0, 1 or 3; anything else plays nothing.
  int LookAnimalID = 0;   // The target that modes 1 and 3 look at.
};
void Describe(engine::Type<CameraAniamtionDefine>& type);

}  // namespace pellam
