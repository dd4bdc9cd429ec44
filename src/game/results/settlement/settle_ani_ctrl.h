#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "game/data/local/battle_parameters.h"

// The medal stars of a settlement flying together into one point and on to the score, and then
// one bullet icon for each bullet left. The template lays out the way with its markers.
class SettleAniCtrl : public Component {
 public:
  static constexpr int kMarkers = 13;
  static constexpr float kBulletSeconds = 0.3f;
  static constexpr float kBulletGap = 0.15f;

  static void Describe(Type<SettleAniCtrl>& type);

  // Flies the stars of the grade and then `count` bullets, then calls `done`.
  void PlayStarAni(const Orv::Data::PlayerShootParam& param, int count, Action<> callback,
                   Action<> done);
  void BulletAni(int count, Action<> CallBack);

 private:
  using Path = std::array<Vec3, 4>;

  void Start() override;
  // A curve as the markers give it: its start, the control of its end, that of its start, its end.
  Path PathOf(int start, int endControl, int startControl, int end) const;
  void OnStarsMet(int count, Action<> done);
  // For the play scripts and the clips of a screen: the stars of a grade with the last battle's
  // bullets, or bullets alone.
  void PlayGrade(int phase);
  void PlayBullets(int count);

  std::vector<Ref<SceneObject>> pos;
  Ref<SceneObject> go_Copper;
  Ref<SceneObject> go_Sliver;
  Ref<SceneObject> go_Gold;
  Ref<SceneObject> bullet;
  float aniTime = 0.3f;
  Path ltPathCopper{};
  Path ltPathSliver{};
  Path mainPathStar{};
  Path mainPathBullet{};
  bool laidOut = false;
  Tween bulletFlight;
  Tween nextBullet;
};
