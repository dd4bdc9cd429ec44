/*
 * Turns a score into a grade, and the bullets left over into a number to pay for, from its
 * arguments alone.
 */
#include "game/battle/flow/grading.h"

#include <algorithm>
#include <climits>

using Orv::Data::ShootPhase;

ShootPhase GradeOf(int score, const std::vector<int>& thresholds) {
  // With 100, 200, 300 and 400, a score of 350 gives Gold; with only three thresholds no score
  // gives Crown.
  if (thresholds.size() == 4 && score >= thresholds[3]) return ShootPhase::Crown;
  if (score >= thresholds.at(2)) return ShootPhase::Gold;
  if (score >= thresholds[1]) return ShootPhase::Silver;
  return score >= thresholds[0] ? ShootPhase::Copper : ShootPhase::Fail;
}

int WinningScore(const std::vector<int>& thresholds) {
  // Three and four thresholds both lead to index 2, the gold score.
  return thresholds.at(thresholds.size() == 3 ? 2 : thresholds.size() - 2);
}

int BulletsLeftToPay(int granted, int used) {
  return granted == INT_MAX ? 0 : std::max(0, granted - used);
}
