/*
 * Reads zip archives through libzip, either from disk into a folder or from memory into a list.
 * Both ways fetch an entry's bytes with ReadEntry, which throws on damage or excess size. UnZip
 * catches errors entry by entry and carries on, while ReadAll gives up at the first one. Archives
 * are opened read-only and closed by their owning pointer on each way out.
 */
#include "game/data/install/unzip_class.h"

#include <zip.h>

#include <array>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/system/files.h"

using namespace engine;

namespace Orv::Util {

namespace {

constexpr size_t kPieceBytes = 2048;
// Far beyond any configuration file. It keeps a damaged archive from filling the memory.
constexpr size_t kLargestEntryBytes = 64 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// An entry that was read but could not be written.
struct WriteError : std::runtime_error {
  // Derives from runtime_error so that what() carries the text. A handler for it must therefore
  // stand before the one for runtime_error, or the file and code would be lost.
  WriteError(const FileResult& result, std::filesystem::path file)
      : std::runtime_error(result.error), failure{std::move(file), result.code} {}
  UnZipClass::NotWritten failure;
};

Archive Open(const std::filesystem::path& path) {
  int code = 0;
  // On failure libzip leaves its reason in code, and the null pointer is never passed to
  // zip_discard.
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code), zip_discard);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    Log::Error("Cannot open {0}: {1}", path, zip_error_strerror(&error));
    zip_error_fini(&error);
  }
  return archive;
}

std::string ReadEntry(zip_t* archive, zip_uint64_t index) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                 zip_fclose);
  if (!entry) throw std::runtime_error(zip_strerror(archive));

  std::string bytes;
  std::array<char, kPieceBytes> piece;
  // The checksum is verified by the read that finds the end.
  while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
    // A negative count also enters the loop. Without this test the cast would turn -1 into an
    // enormous length.
    if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
    bytes.append(piece.data(), static_cast<size_t>(count));
    // Tested after each piece, so the text passes the limit of 67,108,864 bytes by at most one
    // piece of 2048. The size that the archive states for the entry is not relied on.
    if (bytes.size() > kLargestEntryBytes) throw std::runtime_error("it is too large");
  }
  return bytes;
}

void Extract(zip_t* archive, zip_uint64_t index, const std::filesystem::path& folder,
             std::string_view exclude) {
  const char* storedName = zip_get_name(archive, index, 0);
  if (!storedName) throw std::runtime_error(zip_strerror(archive));
  std::string name = storedName;
  if (name.empty() || name.ends_with('/')) return;
  // With exclude "cfg", the entry "cfg/a.json" becomes "a.json".
  if (!exclude.empty()) name = Replace(name, std::string(exclude) + '/', "");
  // Checked after the removal, since this is the name that is joined to the folder.
  if (!Files::IsSafeRelative(name)) {
    throw std::runtime_error(Format("\"{0}\" lies outside the target folder", name));
  }
  const std::filesystem::path file = folder / name;
  // The entry is read in full before Write is called, so a damaged one throws without touching the
  // file already there.
  const FileResult written = Files::Write(file, ReadEntry(archive, index));
  if (!written) throw WriteError(written, file);
}

}  // namespace

bool UnZipClass::UnZip(const std::filesystem::path& ZippedFile,
                       const std::filesystem::path& TargetFile, std::string_view exclude,
                       std::optional<NotWritten>* failure) {
  const Archive archive = Open(ZippedFile);
  if (!archive) return false;

  bool complete = true;
  const auto entries = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  for (zip_uint64_t index = 0; index < entries; ++index) {
    try {
      Extract(archive.get(), index, TargetFile, exclude);
    } catch (const WriteError& error) {
      Log::Error("Cannot unpack entry {0} of {1}: {2}", index + 1, ZippedFile, error.what());
      // Later failures are logged but do not replace the first.
      if (failure && !*failure) *failure = error.failure;
      complete = false;
    } catch (const std::runtime_error& error) {
      Log::Error("Cannot unpack entry {0} of {1}: {2}", index + 1, ZippedFile, error.what());
      complete = false;
    }
  }
  return complete;
}

std::optional<std::vector<std::pair<std::string, std::string>>> UnZipClass::ReadAll(
    std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller: libzip neither copies nor frees them, so they must
  // outlive the archive. They do, as ReadEntry copies what it returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_error_fini(&error);
  if (!source) return std::nullopt;
  zip_error_init(&error);
  const Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error),
                        zip_discard);
  zip_error_fini(&error);
  if (!archive) {
    // An opened archive owns its source and frees it. When opening fails, the source still belongs
    // to this function.
    zip_source_free(source);
    return std::nullopt;
  }
  std::vector<std::pair<std::string, std::string>> entries;
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  try {
    for (zip_uint64_t index = 0; index < count; ++index) {
      const char* name = zip_get_name(archive.get(), index, 0);
      if (!name) return std::nullopt;
      if (std::string_view(name).ends_with('/')) continue;
      entries.emplace_back(name, ReadEntry(archive.get(), index));
    }
  } catch (const std::runtime_error&) {
    // The entries read so far are dropped, so the caller gets the whole archive or nothing.
    return std::nullopt;
  }
  return entries;
}

}  // namespace Orv::Util
