#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Small values that outlast the run, kept as one flat object in "prefs.json". Each change is saved
// through SaveQueue, in order with the other saved files. A key that is missing, or holds a value
// of another kind, reads as the fallback. Main thread only.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  // For times, which pass what an int holds in 2038.
  static int64_t GetLong(std::string_view key, int64_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // Stored as 1 or 0.
  static bool GetBool(std::string_view key, bool fallback = false) {
    return GetInt(key, fallback ? 1 : 0) != 0;
  }

  static void SetInt(std::string_view key, int value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);
  static void RemoveAll();
  // Removes every key that the predicate takes, with one save.
  static void RemoveWhere(const std::function<bool(std::string_view key)>& unwanted);

  // Every value, as the file holds them.
  static std::string Dump();
  // Forgets what is in memory, so that the next use reads the file again.
  static void Reload();
};

}  // namespace engine
