#include "game/data/local/salt.h"

#include "engine/core/log.h"
#include "engine/system/crypto.h"
#include "engine/system/save_queue.h"
#include "game/data/util/damaged_file.h"

using namespace engine;

std::string salt::getSalt() const {
  const FileContent file = SaveQueue::Read(saltPath);
  if (file && file.bytes.size() == SALT_LENGTH) return file.bytes;
  if (!file.missing()) {
    SetDamagedFileAside(
        saltPath,
        file ? Format("it holds {0} bytes, not {1}", file.bytes.size(), SALT_LENGTH) : file.error);
  }
  return generateSalt();
}

// Through the queue, so that nothing encrypted with it reaches the disk before it.
std::string salt::generateSalt() const {
  std::string bytes = crypto::RandomBytes(SALT_LENGTH);
  SaveQueue::Write(saltPath, bytes);
  return bytes;
}
