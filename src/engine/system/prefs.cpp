/*
 * Keeps the settings as one JSON object in memory, read on first use. Getters look values up
 * there; a change is made there first, then the whole object is sealed and queued for the writing
 * thread. Loading asks the queue for a waiting save before it looks at the disk, so a reload sees
 * changes that are not yet written.
 */
#include "engine/system/prefs.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/system/digest_seal.h"
#include "engine/system/json.h"
#include "engine/system/paths.h"
#include "engine/system/save_queue.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.json";

struct Store {
  std::filesystem::path file;
  Json values = Json::Object();

  // The queue holds one save for each file, so several changes in one frame end as a single write
  // of the last state.
  void Save() const { SaveQueue::Write(file, seal::SealJson(values.Dump())); }
};

std::optional<Store> loaded;

Store Load() {
  Store store{Paths::Persistent() / kFileName};
  const SaveQueue::Loaded loaded = SaveQueue::Load(
      store.file,
      [&store](std::string_view bytes) -> std::optional<std::string> {
        const seal::Opened opened = seal::OpenJson(bytes);
        if (opened.damage) return opened.damage;
        std::optional<Json> json = Json::Parse(opened.bytes);
        if (!json || !json->isObject()) return "it is not a JSON object";
        // Reached once every check has passed, so a rejected version leaves the object empty for
        // the next one tried.
        store.values = std::move(*json);
        return std::nullopt;
      },
      seal::ResealJson);
  // A missing file is an ordinary first start and stays silent; damage is logged by
  // SaveQueue::Load itself.
  if (loaded == SaveQueue::Loaded::Lost) {
    Log::Error("{0} is lost, with its previous version; the settings start afresh", kFileName);
  }
  return store;
}

Store& Current() {
  // If Load throws, `loaded` stays empty and the next use tries again.
  if (!loaded) loaded = Load();
  return *loaded;
}

void Set(std::string_view key, Json value) {
  Store& store = Current();
  // A missing key reads as null, which differs from any number or text, so a first set is saved
  // even when it equals the caller's fallback.
  if (store.values[key] == value) return;
  store.values.Set(key, std::move(value));
  store.Save();
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, Prefs::Reload);

int Prefs::GetInt(std::string_view key, int fallback) {
  const Json& value = Current().values[key];
  return value.isInteger() ? value.AsInt() : fallback;
}

int64_t Prefs::GetLong(std::string_view key, int64_t fallback) {
  const Json& value = Current().values[key];
  return value.isInteger() ? value.AsLong() : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  return Current().values[key].AsFloat(fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Current().values[key].AsString(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetLong(std::string_view key, int64_t value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Prefs::Has(std::string_view key) { return !Current().values[key].isNull(); }

void Prefs::Remove(std::string_view key) {
  if (Current().values.Remove(key)) Current().Save();
}

void Prefs::RemoveAll() {
  // An empty object is saved instead of removing the file, so the next start does not take it for
  // missing.
  Current().values = Json::Object();
  Current().Save();
}

void Prefs::RemoveWhere(const std::function<bool(std::string_view key)>& unwanted) {
  if (Current().values.RemoveIf(unwanted) > 0) Current().Save();
}

std::string Prefs::Dump() { return Current().values.Dump(); }

void Prefs::Reload() { loaded.reset(); }

}  // namespace engine
