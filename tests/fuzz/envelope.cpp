#include <cstdint>
#include <stdexcept>

#include "engine/system/crypto.h"
#include "engine/system/json.h"
#include "game/data/local/crypto.h"
#include "game/data/local/local_user.h"

namespace {

void Open(std::string_view envelope) {
  try {
    engine::FromJson<LocalUser>(Crypto::DecryptStringAES(envelope, "SECRET", "salt"));
  } catch (const std::exception&) {
    // A refusal is a sound answer.
  }
}

}  // namespace

// The input is tried at each depth: as the file, as its decoded bytes, and as the record inside.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Open(bytes);
  Open(engine::crypto::ToBase64(bytes));
  engine::FromJson<LocalUser>(bytes);
  return 0;
}
