/*
 * Prints labelled times in milliseconds to stderr if MF_TRACE was set at the first call.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
namespace engine::gl {
inline double TraceNow() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
inline void Trace(const char* what) {
  static const bool on = std::getenv("MF_TRACE") != nullptr;
  if (!on) return;
  // The first mark counts from zero, so both its numbers are equal.
  static double last = 0;
  const double now = TraceNow();
  std::fprintf(stderr, "T %.3f %.3f %s\n", now, now - last, what);
  last = now;
}
}  // namespace engine::gl
