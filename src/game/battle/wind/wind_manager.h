#pragma once

#include "game/app/singleton.h"
#include "game/app/util/random_generator.h"

// What the view asks the wind for. Only the two powers count.
struct RoundFactorGCfg {
  int ID = 0;
  int GroupID = 0;
  int Round = 0;
  int WindRate = 90;
  int MinWindPower = 0;
  int MaxWindPower = 0;
  std::string TargetGroupID;
};

// The wind that pushes every shot aside, less what the player's buffs take away.
class WindManager : public Singleton<WindManager> {
 public:
  enum class WindPower { None, Weak, Strong };

  static WindPower getWindPower(Vec3 wind);
  static void handleWindSound();

  // Starts a battle in still air, with that many random values drawn ahead.
  void Init(int count);
  void Clear();
  void CalcWind(const RoundFactorGCfg& cfg);
  void UpdateWind();
  void OnOpenOrCloseWind(bool close) { windResistance = close ? 1 : originBuff; }

  Vec3 realWind() const { return m_activatedWindForce; }
  Vec3 realWindWithBuff() const { return realWind() - realWind() * windResistance; }
  // In the units that the player is shown.
  Vec3 getActivatedWind() const { return realWind() * kShownScale; }
  Vec3 getActivatedWindWithBuff() const { return realWindWithBuff() * kShownScale; }
  Vec3 WindWithRotation(const Ref<SceneObject>& transform) const {
    return transform->DirectionToWorld(realWindWithBuff());
  }

 private:
  static constexpr float kShownScale = 20;

  RandomGenerator scriptRandom;
  Vec3 m_activatedWindForce;
  float windResistance = 0;
  float originBuff = 0;
};
