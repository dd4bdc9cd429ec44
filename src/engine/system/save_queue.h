#pragma once

#include <filesystem>
#include <string>

#include "engine/system/files.h"

namespace engine {

// Saves files on a thread of its own, so that saving after every change never stalls a frame.
// A frame's saves start when it ends and reach the disk in the order they were made; saves of one
// file that directly follow each other become one. A save that fails is logged, stays readable,
// and is tried again until it succeeds or a newer one replaces it. Safe from any thread.
class SaveQueue {
 public:
  static void Write(const std::filesystem::path& path, std::string bytes);
  static void Remove(const std::filesystem::path& path);

  // These see the saves that have not reached the disk yet.
  static FileContent Read(const std::filesystem::path& path);
  static bool Exists(const std::filesystem::path& path);

  // Waits until every save has been tried, and answers whether all are on the disk. Call it before
  // quitting, and before telling anyone that something is safely stored.
  static bool Flush();
  // False while a failed save waits for its next try.
  static bool healthy();
};

}  // namespace engine
