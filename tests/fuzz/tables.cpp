#include <cstdint>

#include "game/data/tables/table_file.h"

using namespace pellam;

// The input is tried as a whole file and as a body, since no mutation would get past the digest.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    table_file::CheckedBody(bytes);
  } catch (const TableError&) {
    // A refusal is a sound answer.
  }
  try {
    TableData tables;
    table_file::Deserialize(tables, bytes);
  } catch (const TableError&) {
    // So is this one.
  }
  return 0;
}
