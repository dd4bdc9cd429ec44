#include "game/data/local/salt.h"

#include "engine/core/format.h"
#include "engine/system/crypto.h"
#include "engine/system/save_queue.h"

using namespace engine;

std::string salt::getSalt() const {
  std::string bytes;
  SaveQueue::Load(saltPath, [&bytes](std::string_view stored) -> std::optional<std::string> {
    if (stored.size() != SALT_LENGTH) {
      return Format("it holds {0} bytes, not {1}", stored.size(), SALT_LENGTH);
    }
    bytes = stored;
    return std::nullopt;
  });
  return bytes.empty() ? generateSalt() : bytes;
}

std::optional<std::string> salt::getCopy(const std::string& bytes) const {
  FileContent copy = SaveQueue::Read(Files::PreviousOf(saltPath));
  if (!copy || copy.bytes.size() != SALT_LENGTH || copy.bytes == bytes) return std::nullopt;
  return std::move(copy.bytes);
}

// Through the queue, so that nothing encrypted with it reaches the disk before it. It is never
// written again, so its previous version is written with it.
std::string salt::generateSalt() const {
  std::string bytes = crypto::RandomBytes(SALT_LENGTH);
  isDrawn = true;
  SaveQueue::Write(saltPath, bytes);
  SaveQueue::Write(Files::PreviousOf(saltPath), bytes);
  return bytes;
}
