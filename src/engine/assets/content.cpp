/*
 * Finds, reads and parses content files through one shared index that maps lower-case names to
 * files on the disk. The index is filled by listing the roots at the first lookup and thrown away
 * when the roots change, so the next lookup lists them again. Yaml keeps each parsed document in
 * its index entry, and ExtendedYaml merges such documents along their `extends` keys. The index is
 * reached only under its mutex.
 */
#include "engine/assets/content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/system/paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ContentFile {
  std::string name;  // As spelt on the disk, from the root.
  fs::path path;
  // None until Yaml has parsed the file. An empty document is a null node here, which still counts
  // as parsed.
  std::optional<DataNode> parsed;
};

// Sounds and meshes may be made on other threads, hence the lock.
struct Index {
  // Recursive because AddOverlay calls SetRoots while it already holds the lock.
  std::recursive_mutex mutex;
  std::vector<fs::path> roots;
  // None means that the roots must be listed anew. Files that appear on the disk after a listing
  // stay unknown until then.
  std::optional<std::map<std::string, ContentFile>> byLowerName;

  std::map<std::string, ContentFile>& files() {
    if (byLowerName) return *byLowerName;
    byLowerName.emplace();
    if (roots.empty()) roots.push_back(Paths::ResourceRoot() / "content");
    for (const fs::path& root : roots) {
      // With an error code, a root that does not exist gives an empty listing instead of an
      // exception.
      std::error_code absent;
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, absent)) {
        if (!entry.is_regular_file(absent)) continue;
        const std::string name = entry.path().lexically_relative(root).generic_string();
        (*byLowerName)[ToLower(name)] = {name, entry.path()};
      }
    }
    return *byLowerName;
  }

  // The pointer leads into the index, so use it only under the lock and before the roots change. A
  // name that is merely absent gives null without a log entry.
  ContentFile* Find(std::string_view name) {
    if (name.starts_with('/') || Contains(name, "//") || Contains(name, "..")) {
      Log::Error("The resource path '{0}' is refused: it must stay inside the content", name);
      return nullptr;
    }
    const auto found = files().find(ToLower(name));
    return found == files().end() ? nullptr : &found->second;
  }
};

Index& TheIndex() {
  // Never destroyed, so threads and static destructors that run late can still use it.
  static auto& index = *new Index;
  return index;
}

std::string ReadWhole(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(text).str();
}

// Bases are merged in written order, so a later one wins over an earlier one and the document wins
// over them all. `chain` holds the files from the first document down to this one; as it is passed
// by value, two bases may share a third without being taken for a loop.
DataNode Extend(std::string_view folder, const DataNode& document,
                std::vector<std::string_view> chain) {
  if (!document.isMap() || !document.Has("extends")) return document;
  chain.push_back(document.location().file);
  const DataNode names = document["extends"];
  DataNode merged;
  for (const DataNode& name : names.isList() ? names.items() : std::vector{names}) {
    const std::optional<DataNode> base = Content::Yaml(folder, name.text());
    if (!base) name.Fail(Format("there is no '{0}' in {1}", name.text(), folder));
    // Compares names as spelt on the disk, so a loop is found even when `extends` uses other
    // capitals.
    if (std::ranges::count(chain, base->location().file)) {
      name.Fail(Format("'{0}' extends itself", name.text()));
    }
    merged = DataNode::Merge(merged, Extend(folder, *base, chain));
  }
  return DataNode::Merge(merged, document.Without("extends"));
}

}  // namespace

void Content::SetRoots(std::vector<fs::path> roots) {
  const std::lock_guard lock(TheIndex().mutex);
  TheIndex().roots = std::move(roots);
  TheIndex().byLowerName.reset();
}

void Content::AddOverlay(fs::path root) {
  const std::lock_guard lock(TheIndex().mutex);
  std::vector<fs::path> roots = TheIndex().roots;
  if (roots.empty()) roots.push_back(Paths::ResourceRoot() / "content");
  // An overlay that is added again moves to the top instead of being listed twice.
  std::erase(roots, root);
  roots.push_back(std::move(root));
  SetRoots(std::move(roots));
}

bool Content::Exists(std::string_view file) {
  const std::lock_guard lock(TheIndex().mutex);
  return TheIndex().Find(file) != nullptr;
}

std::optional<std::string> Content::Read(std::string_view file) {
  const std::lock_guard lock(TheIndex().mutex);
  const ContentFile* found = TheIndex().Find(file);
  return found ? std::optional(ReadWhole(found->path)) : std::nullopt;
}

std::optional<DataNode> Content::Yaml(std::string_view folder, std::string_view path) {
  if (path.empty()) return std::nullopt;
  const std::string wanted = Format("{0}{1}{2}.yaml", folder, folder.empty() ? "" : "/", path);
  ContentFile unparsed;
  {
    const std::lock_guard lock(TheIndex().mutex);
    const ContentFile* file = TheIndex().Find(wanted);
    if (!file) return std::nullopt;
    if (file->parsed) return file->parsed;
    // A copy, because another thread may change the roots and so destroy the entry once the lock
    // is released.
    unparsed = *file;
  }
  // Parsed outside the lock, so that a large recipe parsed on another thread holds up no one.
  const DataNode parsed = DataNode::Parse(ReadWhole(unparsed.path), unparsed.name);
  const std::lock_guard lock(TheIndex().mutex);
  ContentFile* file = TheIndex().Find(wanted);
  // The roots may have changed during the parse. If the name now leads to another file, the result
  // is returned but not stored under it.
  if (!file || file->path != unparsed.path) return parsed;
  // When two threads parse the same file, the first result is kept and both return it.
  if (!file->parsed) file->parsed = parsed;
  return file->parsed;
}

std::optional<DataNode> Content::ExtendedYaml(std::string_view folder, std::string_view path) {
  const std::optional<DataNode> document = Yaml(folder, path);
  return document ? std::optional(Extend(folder, *document, {})) : std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  const std::lock_guard lock(TheIndex().mutex);
  const std::string prefix = ToLower(folder) + "/";
  const std::string suffix = "." + ToLower(TrimStart(extension, "."));
  std::vector<std::string> paths;
  for (const auto& [key, file] : TheIndex().files()) {
    if (key.starts_with(prefix) && key.ends_with(suffix)) {
      // For "Sprites" and "svg", "sprites/kit/coin.svg" has 20 characters; dropping 8 in front and
      // 4 behind leaves "kit/coin". The order comes from the map's lower-case keys.
      paths.push_back(file.name.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
    }
  }
  return paths;
}

}  // namespace engine
