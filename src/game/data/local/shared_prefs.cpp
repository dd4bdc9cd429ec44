#include "game/data/local/shared_prefs.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/system/digest_seal.h"
#include "engine/system/json.h"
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

// A wrong salt fails to decrypt, but now and then it decrypts to noise instead. What the right one
// opens ends in its digest, or is a record from before the digests.
std::string OpenRecord(std::string_view text, const std::string& salt) {
  std::string opened = Crypto::DecryptStringAES(text, SharedSecret, salt);
  const std::string_view record = WithoutByteOrderMark(opened);
  if (seal::OpenJson(record).sealed) return opened;
  const std::optional<Json> old = Json::Parse(record);
  if (!old || !old->isObject()) throw std::runtime_error("The record is not JSON");
  return opened;
}

}  // namespace

SharedPrefs::SharedPrefs(const std::filesystem::path& deviceFolder)
    : _salt(std::make_shared<Salt>()) {
  const salt stored(deviceFolder);
  _salt->file = deviceFolder / salt::SALT_NAME;
  _salt->bytes = stored.getSalt();
  _salt->copy = stored.getCopy(_salt->bytes);
  _salt->drawn = stored.drawn();
}

// A flipped bit in the salt cannot be seen in it, only in what it fails to open.
std::string SharedPrefs::Decrypt(std::string_view text, const std::filesystem::path& path) const {
  const std::scoped_lock lock(_salt->lock);
  try {
    return OpenRecord(text, _salt->bytes);
  } catch (const std::exception&) {
    if (!_salt->copy) throw;
    std::string opened = OpenRecord(text, *_salt->copy);
    Log::Error("{0} is damaged, since only its copy opens {1}; the copy is used", salt::SALT_NAME,
               path.filename());
    _salt->bytes = *std::exchange(_salt->copy, std::nullopt);
    SaveQueue::Write(_salt->file, _salt->bytes);
    return opened;
  }
}

std::string SharedPrefs::Encrypt(std::string_view text) const {
  const std::scoped_lock lock(_salt->lock);
  // What fails to open after this may be damaged; before it, it was encrypted with a lost salt.
  _salt->drawn = false;
  return Crypto::EncryptStringAES(text, SharedSecret, _salt->bytes);
}

bool SharedPrefs::Opens(std::string_view bytes) const {
  const std::string_view text = WithoutByteOrderMark(bytes);
  const std::scoped_lock lock(_salt->lock);
  const auto opensWith = [text](const std::string& salt) {
    try {
      OpenRecord(text, salt);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  return opensWith(_salt->bytes) || (_salt->copy && opensWith(*_salt->copy));
}

// A salt with a flipped bit, in both of its copies, reads as well as a sound one, and opens
// nothing. One file that fails to open may be damaged itself, but a file and its previous version
// that both fail point to the salt, or to files brought from another device.
std::optional<std::string> SharedPrefs::SaltsFault(std::string_view bytes,
                                                   const std::filesystem::path& path) const {
  if (_salt->drawn) return Format("{0}, which opened it, is lost", salt::SALT_NAME);
  const FileContent previous = Files::Read(Files::PreviousOf(path));
  if (!previous || Opens(bytes) || Opens(previous.bytes)) return std::nullopt;
  return Format(
      "{0} and its copy open neither it nor its previous version: the salt is damaged, or they "
      "were made on another device",
      salt::SALT_NAME);
}

bool SharedPrefs::saveValue(const std::filesystem::path& path, const DataObject& object,
                            bool encrypt) const {
  try {
    std::string text = object.ToJson();
    if (text.empty()) return false;
    text = seal::SealJson(text);
    if (encrypt) text = Encrypt(text);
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
  const auto loaded = SaveQueue::Load(
      path,
      [&](std::string_view bytes) -> std::optional<std::string> {
        try {
          std::string text(WithoutByteOrderMark(bytes));
          if (decrypt) text = Decrypt(text, path);
          const seal::Opened opened = seal::OpenJson(WithoutByteOrderMark(text));
          if (opened.damage) return opened.damage;
          object.FromJson(opened.bytes);
          taken = true;
          return std::nullopt;
        } catch (const std::exception& error) {
          if (!decrypt) return error.what();
          return SaltsFault(bytes, path).value_or(error.what());
        }
      },
      // Only for bytes that have just opened.
      [&](std::string_view bytes) {
        std::string text(WithoutByteOrderMark(bytes));
        if (decrypt) text = Decrypt(text, path);
        text = seal::ResealJson(WithoutByteOrderMark(text));
        return decrypt ? Encrypt(text) : text;
      });
  if (loaded == SaveQueue::Loaded::Missing || loaded == SaveQueue::Loaded::Lost)
    Log::Error("Could not find file {0}", path.filename());
  return taken;
}

}  // namespace Orv::Data
