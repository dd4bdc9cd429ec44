#include <gtest/gtest.h>
#include <link.h>

#include <utility>

#include "engine/render/gl/context.h"

namespace {

int LoadedLibraries() {
  int count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info*, size_t, void* counted) {
        ++*static_cast<int*>(counted);
        return 0;
      },
      &count);
  return count;
}

// A script or a refusal may end the process before the driver has loaded, and ending then would
// take the driver's globals down under the loading thread. So the end of the handle, wherever it
// is moved to, is where the driver has loaded.
TEST(DriverLoad, ItsEndIsWhereTheDriverHasLoaded) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "a sanitized build loads the driver when it first draws";
#endif
#endif
  const int before = LoadedLibraries();
  {
    engine::gl::DriverLoad kept;
    kept = engine::gl::LoadDriverAhead();
    // Another call while the first load is in hand has nothing of its own to wait for.
    const engine::gl::DriverLoad second = engine::gl::LoadDriverAhead();
    const engine::gl::DriverLoad moved = std::move(kept);
  }
  EXPECT_GT(LoadedLibraries(), before);
}

}  // namespace
