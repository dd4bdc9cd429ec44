/*
 * Packs named byte strings into one zip file. The map hands them over sorted by name and each gets
 * the same date, so the time of the run leaves no trace in the entries.
 */
#include "tools/table_compiler/archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace table_compiler {

namespace {

// 1 January 1980, the first day that an archive can name.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

bool AddFile(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The 0 leaves the bytes with the caller; libzip reads them at zip_close, so they must live
  // until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // zip_file_add takes over the source only when it succeeds.
    zip_source_free(source);
    return false;
  }
  return zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, kFixedDate, 0) == 0;
}

}  // namespace

void WriteArchive(const std::filesystem::path& path,
                  const std::map<std::string, std::string>& files) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) throw std::runtime_error("Cannot create " + path.string());

  const auto fail = [&] {
    throw std::runtime_error("Cannot write " + path.string() + ": " + zip_strerror(archive.get()));
  };
  for (const auto& [name, bytes] : files) {
    if (!AddFile(archive.get(), name, bytes)) fail();
  }
  // A failed close leaves the archive open, so fail can read its error before the pointer discards
  // it.
  if (zip_close(archive.get()) != 0) fail();
  // Closing has freed it.
  static_cast<void>(archive.release());
}

}  // namespace table_compiler
