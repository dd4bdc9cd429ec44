// table_compiler VERSION OUTPUT_FOLDER INPUT_FOLDER...
//
// Compiles the CSV tables of the input folders and writes ReadWritePath.zip and version.txt.

#include <fstream>
#include <iostream>
#include <span>

#include "engine/system/crypto.h"
#include "game/data/tables/table_file.h"
#include "tools/table_compiler/archive.h"
#include "tools/table_compiler/csv_tables.h"

namespace {

constexpr size_t kFingerprintDigits = 8;

// Writes the archive first. If that throws, version.txt is left as it was.
void Package(const std::string& tablesFile, const std::string& version,
             const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::string entry = "ReadWritePath/Config/" + std::string(pellam::table_file::kFileName);
  table_compiler::WriteArchive(folder / "ReadWritePath.zip", {{entry, tablesFile}});

  // The game unpacks the archive once for each version, so new tables need a new one.
  const std::string digest = engine::crypto::ToHex(engine::crypto::Md5(tablesFile));
  std::ofstream versionFile(folder / "version.txt");
  // Version 1.2 with a digest that begins 9f86d081 gives 1.2+9f86d081. The digest depends on the
  // tables alone, so unchanged tables keep their version. The flush in std::endl brings write
  // errors out before the check below.
  versionFile << version << '+' << digest.substr(0, kFingerprintDigits) << std::endl;
  if (!versionFile) throw std::runtime_error("Cannot write version.txt in " + folder.string());
}

}  // namespace

// The try block spans the whole body, so what the archive, the version file or the usage check
// throws ends as a message and a failing exit code.
int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 3) {
    throw std::runtime_error("usage: table_compiler VERSION OUTPUT_FOLDER INPUT_FOLDER...");
  }

  table_compiler::CsvTables sources;
  // Later folders add to the same tables, so a key may appear only once across all of them.
  for (const std::string& folder : std::span(arguments).subspan(2)) sources.AddFolder(folder);
  for (const std::string& fault : sources.faults) std::cerr << fault << '\n';
  // Any fault stops the build before the output folder is touched.
  if (!sources.faults.empty()) return EXIT_FAILURE;

  using namespace pellam::table_file;
  Package(WithHeader(Serialize(sources.tables)), arguments[0], arguments[1]);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
