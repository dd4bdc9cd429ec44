/*
 * Describes the Linux machine that the program runs on, from small text files of the system,
 * environment variables and a few system calls. Hardware facts and the locale are worked out when
 * first asked for and then kept; SetFacts and SetLocale write to the same two places, so what they
 * set holds whether it comes before or after that first reading. Battery and network are read
 * afresh at each call. Vibrate and OpenUrl only write to the log.
 */
#include "engine/system/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/math/scalar.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"

namespace engine {

namespace {

using Path = std::filesystem::path;

// Codes are in lower case, as ParseLocale lowers its text before it compares. "c" and "posix" are
// the names of the system's plain default locale. Chinese starts out as simplified here, and
// ParseLocale changes it where script or region says so.
constexpr std::pair<std::string_view, Language> kLanguageCodes[] = {
    {"ar", Language::Arabic},
    {"de", Language::German},
    {"en", Language::English},
    {"es", Language::Spanish},
    {"fi", Language::Finnish},
    {"fr", Language::French},
    {"hu", Language::Hungarian},
    {"id", Language::Indonesian},
    {"it", Language::Italian},
    {"ja", Language::Japanese},
    {"ko", Language::Korean},
    {"nb", Language::Norwegian},
    {"nl", Language::Dutch},
    {"nn", Language::Norwegian},
    {"no", Language::Norwegian},
    {"pl", Language::Polish},
    {"pt", Language::Portuguese},
    {"ro", Language::Romanian},
    {"ru", Language::Russian},
    {"sk", Language::Slovak},
    {"sv", Language::Swedish},
    {"th", Language::Thai},
    {"tr", Language::Turkish},
    {"vi", Language::Vietnamese},
    {"zh", Language::ChineseSimplified},
    {"c", Language::English},
    {"posix", Language::English},
};

// For machines that do not tell their processor's speed.
constexpr int kTypicalMegahertz = 2000;
// Graphics memory is not measured but reckoned from this: 8192 MB of system memory counts as 4096.
constexpr int kSystemMemoryPerGraphicsMemory = 2;
// Two digits show one byte, so an id keeps the first 8 bytes of its digest.
constexpr size_t kIdDigits = 16;

// The language stays Unknown for a code outside the table, and the country stays empty unless the
// locale ends in a part of two letters.
struct Locale {
  Language language = Language::Unknown;
  std::string country;
};

// Empty until asked for or set. Device::facts hands out a reference into this, so a later SetFacts
// also changes what an earlier caller sees.
std::optional<DeviceFacts> knownFacts;
std::optional<Locale> knownLocale;

Locale ParseLocale(std::string_view text) {
  // Drops the encoding and the modifier, then splits: "de_AT.UTF-8" becomes "de" and "at".
  const auto parts = SplitAny(ToLower(text.substr(0, text.find_first_of(".@"))), "_-");
  Locale locale;
  for (const auto& [code, language] : kLanguageCodes) {
    if (code == parts.front()) locale.language = language;
  }
  // The last part, since a script may stand between: "zh-Hant-TW" gives TW, and "zh-Hant" gives no
  // country.
  if (parts.size() > 1 && parts.back().size() == 2) locale.country = ToUpper(parts.back());

  const auto has = [&](const char* part) { return std::ranges::count(parts, part) > 0; };
  // A script that is named outranks the region: "zh_TW" is traditional, "zh-Hans-HK" is not.
  const bool traditional = has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
  if (locale.language == Language::ChineseSimplified && traditional) {
    locale.language = Language::ChineseTraditional;
  }
  return locale;
}

std::string_view EnvironmentLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The order is the one in which POSIX ranks these variables. One that is set but empty is
    // passed over.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "en";
}

const Locale& CurrentLocale() {
  if (!knownLocale) knownLocale = ParseLocale(EnvironmentLocale());
  return *knownLocale;
}

// Empty when the system has no such file.
std::string SystemText(const Path& file) { return Trim(Files::Read(file).bytes); }

// The value in the first "name : value" line with that name.
std::string FieldOf(std::string_view text, std::string_view name) {
  for (const std::string& line : Split(text, '\n')) {
    if (line.starts_with(name)) return Trim(line.substr(line.find(':') + 1));
  }
  return {};
}

int ProcessorMegahertz(std::string_view processorInfo) {
  const auto kilohertz =
      ParseInt(SystemText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  // The system's file counts in kilohertz, so 3600000 gives 3600. Without it the speed in the
  // processor's description is used, and failing that the typical one.
  if (kilohertz) return *kilohertz / 1000;
  return math::ToInt(ParseFloat(FieldOf(processorInfo, "cpu MHz")).value_or(kTypicalMegahertz));
}

DeviceFacts ReadFacts() {
  DeviceFacts facts;
  facts.model = SystemText("/sys/class/dmi/id/product_name");
  if (facts.model.empty()) facts.model = "PC";

  utsname system{};
  uname(&system);
  facts.system = Replace(std::string(system.sysname) + " " + system.release, "-", " ");

  // The product is made in longs and shifted from bytes to megabytes before it is narrowed; the
  // bytes of 8 GB would not fit an int.
  facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  facts.graphicsMegabytes = facts.memoryMegabytes / kSystemMemoryPerGraphicsMemory;

  const std::string processorInfo = SystemText("/proc/cpuinfo");
  facts.processor = FieldOf(processorInfo, "model name");
  // The library may answer 0 when it cannot tell.
  facts.processorCount = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
  facts.processorMegahertz = ProcessorMegahertz(processorInfo);
  return facts;
}

}  // namespace

std::string ToString(Language language) { return std::string(EnumName(language)); }

const DeviceFacts& Device::facts() {
  if (!knownFacts) knownFacts = ReadFacts();
  return *knownFacts;
}

void Device::SetFacts(DeviceFacts facts) { knownFacts = std::move(facts); }

void Device::SetLocale(std::string_view locale) { knownLocale = ParseLocale(locale); }
Language Device::language() { return CurrentLocale().language; }
Language Device::LanguageOf(std::string_view locale) { return ParseLocale(locale).language; }
std::string Device::country() { return CurrentLocale().country; }

float Device::batteryLevel() {
  for (const Path& supply : Files::List("/sys/class/power_supply")) {
    // Mains adapters are listed here too. The first battery with a readable charge decides, 85
    // percent giving 0.85, and -1 means that there was none.
    if (!supply.filename().string().starts_with("BAT")) continue;
    if (const auto percent = ParseFloat(SystemText(supply / "capacity"))) return *percent / 100.0f;
  }
  return -1.0f;
}

Network Device::network() {
  // The loopback link reports "unknown" and not "up", so it does not count as a connection.
  const bool linked = std::ranges::any_of(Files::List("/sys/class/net"), [](const Path& link) {
    return SystemText(link / "operstate") == "up";
  });
  return linked ? Network::Local : Network::None;
}

std::string Device::id() {
  // The data folder is part of the source, so two folders on one machine give different ids, while
  // the same folder keeps its id from run to run.
  const std::string source = SystemText("/etc/machine-id") + Paths::Persistent().string();
  return crypto::ToHex(crypto::Sha256(source)).substr(0, kIdDigits);
}

void Device::Vibrate(int64_t milliseconds) { Log::Info("Vibrate for {0} ms", milliseconds); }

void Device::OpenUrl(std::string_view url) { Log::Info("Open {0}", url); }

}  // namespace engine
