#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The languages that the game tells apart.
enum class Language {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Slovak,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Vietnamese,
};

// "English", "ChineseSimplified" and so on.
std::string ToString(Language language);

enum class Network { None, Mobile, Local };

struct DeviceFacts {
  std::string model;
  std::string type = "Handheld";
  // Never holds a "-".
  std::string system;
  int memoryMegabytes = 0;
  std::string processor;
  int processorCount = 1;
  int processorMegahertz = 0;
  // The renderer fills in these; until then the memory is a share of the system's.
  std::string graphicsName;
  std::string graphicsApi = "OpenGLES3";
  int graphicsMegabytes = 0;
};

// The machine, presented to the game as a phone. Main thread only.
class Device {
 public:
  // Read from the system at first use; a scripted run or a test sets its own.
  static const DeviceFacts& facts();
  static void SetFacts(DeviceFacts facts);

  // From the environment's locale, unless set: "de", "pt_BR.UTF-8", "zh-TW".
  static void SetLocale(std::string_view locale);
  static Language language();
  // The language that such a locale asks for, without setting it; Unknown for none.
  static Language LanguageOf(std::string_view locale);
  // Upper case, as in "BR"; empty when the locale names none.
  static std::string country();

  // From 0 to 1; -1 without a battery.
  static float batteryLevel();
  static Network network();
  // Stays the same for one data folder on one machine, and says nothing about either.
  static std::string id();

  // A desktop has no motor and no phone store, so these only leave a line in the log.
  static void Vibrate(int64_t milliseconds);
  static void OpenUrl(std::string_view url);
};

}  // namespace engine
