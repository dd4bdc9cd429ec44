/*
 * Turns clip events into calls on the derived panel; the dollar, diamond and combined events share
 * one handler, which asks for a count of 1.27 seconds.
 */
#include "game/results/settlement/figure_ani_relay.h"

#include "game/app/app.h"

void FigureAniRelay::Describe(Type<FigureAniRelay>& type) {
  type.Method("PlayAniDollar", &FigureAniRelay::PlayAniAll)
      .Method("PlayAniDiamond", &FigureAniRelay::PlayAniAll)
      .Method("PlayAniAll", &FigureAniRelay::PlayAniAll)
      .Method("PlaySound", &FigureAniRelay::PlaySound);
}

void FigureAniRelay::PlayAniAll() {
  constexpr float kCountSeconds = 1.27f;
  CountUpIn(kCountSeconds);
}

// The leading :: reaches the global function; without it the method would call itself.
void FigureAniRelay::PlaySound(const std::string& name) { ::PlaySound(name); }
