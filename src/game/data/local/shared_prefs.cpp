#include "game/data/local/shared_prefs.h"

#include "engine/core/log.h"
#include "engine/system/digest_seal.h"
#include "engine/system/save_queue.h"
#include "game/data/local/crypto.h"
#include "game/data/local/salt.h"
#include "shared_secret.h"

using namespace engine;

namespace Orv::Data {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

}  // namespace

SharedPrefs::SharedPrefs(const std::filesystem::path& deviceFolder)
    : _salt(std::make_shared<Salt>()) {
  const salt stored(deviceFolder);
  _salt->file = deviceFolder / salt::SALT_NAME;
  _salt->bytes = stored.getSalt();
  _salt->copy = stored.getCopy(_salt->bytes);
}

// A flipped bit in the salt cannot be seen in it, only in what it fails to open.
std::string SharedPrefs::Decrypt(std::string_view text, const std::filesystem::path& path) const {
  const std::scoped_lock lock(_salt->lock);
  try {
    return Crypto::DecryptStringAES(text, SharedSecret, _salt->bytes);
  } catch (const std::exception&) {
    if (!_salt->copy) throw;
    std::string opened = Crypto::DecryptStringAES(text, SharedSecret, *_salt->copy);
    Log::Error("{0} is damaged, since only its copy opens {1}; the copy is used", salt::SALT_NAME,
               path.filename());
    _salt->bytes = *std::exchange(_salt->copy, std::nullopt);
    SaveQueue::Write(_salt->file, _salt->bytes);
    return opened;
  }
}

bool SharedPrefs::saveValue(const std::filesystem::path& path, const DataObject& object,
                            bool encrypt) const {
  try {
    std::string text = object.ToJson();
    if (text.empty()) return false;
    text = seal::SealJson(text);
    if (encrypt) {
      const std::scoped_lock lock(_salt->lock);
      text = Crypto::EncryptStringAES(text, SharedSecret, _salt->bytes);
    }
    SaveQueue::Write(path, std::move(text));
    return true;
  } catch (const std::exception& error) {
    Log::Error("Cannot save {0}: {1}", path, error.what());
    return false;
  }
}

bool SharedPrefs::loadValue(const std::filesystem::path& path, DataObject& object,
                            bool decrypt) const {
  bool taken = false;
  const auto loaded =
      SaveQueue::Load(path, [&](std::string_view bytes) -> std::optional<std::string> {
        try {
          std::string text(WithoutByteOrderMark(bytes));
          if (decrypt) text = Decrypt(text, path);
          const seal::Opened opened = seal::OpenJson(WithoutByteOrderMark(text));
          if (opened.damage) return opened.damage;
          object.FromJson(opened.bytes);
          taken = true;
          return std::nullopt;
        } catch (const std::exception& error) {
          return error.what();
        }
      });
  if (loaded == SaveQueue::Loaded::Missing) Log::Error("Could not find file {0}", path.filename());
  return taken;
}

}  // namespace Orv::Data
