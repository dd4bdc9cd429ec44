// `replay LEVEL TIMES`: shows that playing leaves nothing behind.

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "driver/battle.h"
#include "driver/campaign.h"
#include "driver/commands.h"
#include "driver/hunter.h"

namespace driver {
namespace {

// By then every cache and pool has been filled.
constexpr int kWarmUpReplays = 5;
// A ratio of the last replay to the warm one: 1000 objects may become 1050, but 1051 fails.
constexpr double kMostGrowth = 1.05;

struct Footprint {
  int64_t objects = 0;
  int64_t residentKilobytes = 0;
};

Footprint Measure() {
  int64_t allPages = 0;
  int64_t residentPages = 0;
  // statm counts in pages, the total size first and the resident size second, so the first number
  // is read just to get past it. 2000 resident pages of 4096 bytes come to 8000 kB.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return {Object::CountInMemory(), residentPages * sysconf(_SC_PAGESIZE) / 1024};
}

void CheckGrowth(std::string_view what, int64_t before, int64_t after) {
  if (after > before * kMostGrowth)
    throw ScriptError("{0} grew from {1} to {2}", what, before, after);
}

void Replay(const Arguments& arguments) {
  const int times = arguments.Integer(1);
  // The baseline is taken after replay 5, so at least a sixth is needed to have something to
  // compare with it.
  if (times <= kWarmUpReplays)
    throw ScriptError("the first {0} replays only warm up", kWarmUpReplays);

  Footprint warm;
  Footprint last;
  for (int replay = 1; replay <= times; ++replay) {
    LoadLevel(arguments.Integer(0));
    Hunt();
    ReturnToMap();
    // Measured after the return to the map, so that every footprint is taken at the same point of
    // the cycle.
    last = Measure();
    if (replay == kWarmUpReplays) warm = last;
    std::cerr << Format("replay {0}: {1} objects, {2} kB\n", replay, last.objects,
                        last.residentKilobytes);
  }
  CheckGrowth("the count of objects", warm.objects, last.objects);
  // The sanitizer holds freed memory back on purpose.
#if !__has_feature(address_sanitizer)
  CheckGrowth("the resident memory in kB", warm.residentKilobytes, last.residentKilobytes);
#endif
}

}  // namespace

REGISTER_COMMAND("replay", Replay);

}  // namespace driver
