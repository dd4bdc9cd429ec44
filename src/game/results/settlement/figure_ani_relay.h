#pragma once

#include "engine/prelude.h"

// Takes the events of "CountMoneyNewAni", the entry clip of the collect panels.
class FigureAniRelay : public Component {
 public:
  static void Describe(Type<FigureAniRelay>& type);

 private:
  virtual void CountUpIn(float seconds) = 0;
  void PlayAniAll();
  void PlaySound(const std::string& name);
};
