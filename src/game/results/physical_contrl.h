#pragma once

#include <string>

#include "engine/prelude.h"

// The player's stamina. Missing points come back one at a time, also while the game is closed. The
// component joins the boot object when the lobby first opens and then runs in every scene.
class PhysicalContrl : public Component {
 public:
  // Seconds for one point, before the talent shortens them.
  static constexpr int times = 1800;

  // Takes a point from the stored value, for a failed level or a ranking entry. Taking from a full
  // store restarts the clock.
  static void TakePoint();
  // Takes a point from the running value, for quitting a level. The clock runs on.
  static void ForfeitPoint();
  // Fills up, as an advertisement's reward.
  static void Refill();

  // Starts a count-down when a point is missing and none runs.
  void SetPhysicalVaule();
  int intervals() const;

  static inline int physicalVaule = 0;
  // When the current interval began.
  static inline int64_t preTimeStamp = 0;

  // Every frame: the value, the count-down as "mm:ss", and whether a point is missing.
  Event<int, std::string, bool> OnChange{this};

 private:
  void Start() override;
  void Update() override;

  void Init();
  Task CountDown(int seconds);

  std::string countDown_text;
  bool isShow = false;
  bool isCountDown = false;
  int mIncreaseParam = 0;
};
