/*
 * Unpacks each fuzz input as a zip file in a work folder and aborts if that folder then holds
 * anything but the archive and the target.
 */
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/system/files.h"
#include "game/data/install/unzip_class.h"

namespace fs = std::filesystem;

// Give it a real archive to start from, and -close_fd_mask=2 to silence the log.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The process id keeps fuzzers that run side by side out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("fuzz-archive-" + std::to_string(getpid()));
  const fs::path archive = folder / "input.zip";
  const fs::path target = folder / "target";
  fs::create_directories(target);
  // The temporary stream closes at the end of this statement, so the whole input is on disk before
  // it is unpacked.
  std::ofstream(archive, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  Orv::Util::UnZipClass::UnZip(archive, target);

  const bool escaped = engine::Files::List(folder) != std::vector{archive, target};
  if (escaped) std::abort();
  fs::remove_all(folder);
  return 0;
}
