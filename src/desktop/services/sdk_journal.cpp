/*
 * Appends each SDK call to a journal as one line of JSON and stores uploads as files, both within
 * fixed limits. The journal's length is read from disk once, in the constructor, and from then on
 * counted in `size`, which grows only when an append succeeds.
 */
#include "desktop/services/sdk_journal.h"

#include <algorithm>
#include <tuple>

#include "engine/prelude.h"
#include "engine/system/files.h"
#include "engine/system/json.h"

namespace desktop {
namespace {

constexpr const char* kJournalFile = "sdk.jsonl";
constexpr size_t kMaxNameLength = 120;

// The overloads for exact types win over the generic one, which takes the remaining kinds of
// argument.
struct ArgumentToJson {
  Json operator()(const auto& value) const { return ToJsonValue(value); }
  Json operator()(ketrova::HostObject host) const { return std::string(EnumName(host)); }
  Json operator()(const std::shared_ptr<ketrova::EventDispatcher>&) const {
    return "EventDispatcher";
  }
  Json operator()(const ketrova::Parameters& parameters) const {
    Json object = Json::Object();
    for (const auto& [key, value] : parameters) object.Set(key, value);
    return object;
  }
};

std::string SafeFileName(std::string_view name) {
  std::string safe(name.substr(0, kMaxNameLength));
  std::erase_if(safe, [](char c) {
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
             c == '-' || c == '_' || c == '.');
  });
  safe = TrimStart(safe, ".");
  return safe.empty() ? "upload" : safe;
}

}  // namespace

SdkJournal::SdkJournal(std::filesystem::path folder) : folder(std::move(folder)) {
  std::error_code missing;
  // After a failure file_size returns the largest uintmax_t, hence the reset to 0.
  size = std::filesystem::file_size(this->folder / kJournalFile, missing);
  if (missing) size = 0;
}

void SdkJournal::Record(std::string_view method, const ketrova::Arguments& arguments) {
  Json::Array values;
  for (const ketrova::Argument& argument : arguments)
    values.push_back(std::visit(ArgumentToJson(), argument));
  const std::string line =
      Json::Object().Set("call", std::string(method)).Set("args", std::move(values)).Dump() + "\n";

  // At 2097000 bytes, a line of 200 would pass the limit of 2097152, so it starts a new journal. A
  // line too long for an empty journal is dropped without moving the old one.
  if (size + line.size() > kMaxBytes) {
    if (line.size() > kMaxBytes || !Files::Move(folder / kJournalFile, folder / "sdk.old.jsonl"))
      return;
    size = 0;
  }
  if (Files::Append(folder / kJournalFile, line)) size += line.size();
}

void SdkJournal::StoreUpload(std::string_view name, std::string_view bytes) {
  const std::filesystem::path uploads = folder / "uploads";
  std::vector<std::filesystem::path> files = Files::List(uploads);
  // Makes room before writing, and also ensures that min_element has a file to find.
  if (files.size() >= kMaxUploads) {
    std::error_code ignored;
    const auto age = [&](const std::filesystem::path& file) {
      return std::filesystem::last_write_time(file, ignored);
    };
    std::ignore = Files::Remove(*std::ranges::min_element(files, {}, age));
  }
  std::ignore = Files::Write(uploads / SafeFileName(name), bytes);
}

}  // namespace desktop
