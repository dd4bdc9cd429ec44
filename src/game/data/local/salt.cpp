#include "game/data/local/salt.h"

#include "engine/core/log.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "game/data/util/damaged_file.h"

using namespace engine;

std::string salt::getSalt() const {
  FileContent file = Files::Read(saltPath);
  if (file) {
    file.bytes.resize(SALT_LENGTH);
    return file.bytes;
  }
  if (!file.missing()) SetDamagedFileAside(saltPath, file.error);
  return generateSalt();
}

std::string salt::generateSalt() const {
  std::string bytes = crypto::RandomBytes(SALT_LENGTH);
  if (const FileResult written = Files::Write(saltPath, bytes); !written) Log::Error(written.error);
  return bytes;
}
