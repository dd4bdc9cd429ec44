/*
 * Opens an enciphered archive and dumps its tables as text, builds rows from value lists, and
 * tries a call on a destroyed object. DecryptConfig finds a password and passes the archive
 * through ProcessDecryption, where DecryptData yields a zip and UnzipData its items, and writes
 * the result out. StreamComposer looks up row types that were registered beforehand.
 * DestoryTestManager works on its own with two timers.
 */
#include "game/devtools/config_tests.h"

#include <cstdlib>

#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "game/app/device/device_info.h"
#include "game/data/install/unzip_class.h"

REGISTER_COMPONENT(Orv::Test::DecryptConfig);
REGISTER_COMPONENT(Orv::Test::PluginDestoryObject);
REGISTER_COMPONENT(Orv::Test::DestoryTestManager);

namespace Orv::Test {
namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kKeyBytes = Encryption::ENC_KEY_SIZE / 8;
constexpr std::string_view kPasswordVariable = "MARKSFIELD_CONFIG_PASSWORD";

// A leading byte-order mark says the text's encoding; without one it is UTF-8.
std::string TextOf(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return std::string(bytes);
}

}  // namespace

std::optional<ArchiveItems> Encryption::ProcessDecryption(const std::filesystem::path& file_path,
                                                          std::string_view password) {
  const FileContent file = Files::Read(file_path);
  if (!file) throw std::runtime_error(file.error);
  // The explicit view selects the overload for bytes instead of the one for a path.
  return ProcessDecryption(std::string_view(file.bytes), password);
}

std::optional<ArchiveItems> Encryption::ProcessDecryption(std::string_view data,
                                                          std::string_view password) {
  const std::optional<std::string> zip = DecryptData(data, password);
  return zip ? UnzipData(*zip) : std::nullopt;
}

std::optional<std::string> Encryption::DecryptData(std::string_view source,
                                                   std::string_view password) {
  // The header takes 16 bytes of salt and 16 of vector, so the ciphertext starts at byte 32;
  // substr would throw std::out_of_range for a start past the end.
  if (source.size() < kSaltBytes + IV_SIZE) return std::nullopt;
  const std::string_view salt = source.substr(0, kSaltBytes);
  const std::string_view vector = source.substr(kSaltBytes, IV_SIZE);
  std::string key = crypto::DeriveKey(password, salt, kIterations, kKeyBytes);
  std::optional<std::string> plain =
      crypto::DecryptAes(source.substr(kSaltBytes + IV_SIZE), key, vector);
  crypto::Wipe(key);
  return plain;
}

std::optional<ArchiveItems> Encryption::UnzipData(std::string_view stream) {
  const std::optional<ArchiveItems> entries = Orv::Util::UnZipClass::ReadAll(stream);
  if (!entries) return std::nullopt;
  ArchiveItems items;
  for (const auto& [path, bytes] : *entries) {
    // tables/Level.csv becomes Level, so a/Level.csv and b/Level.txt clash and the whole archive
    // is refused.
    const std::string name = std::filesystem::path(path).stem().string();
    const auto same = [&name](const std::pair<std::string, std::string>& item) {
      return item.first == name;
    };
    if (std::any_of(items.begin(), items.end(), same)) return std::nullopt;
    items.emplace_back(name, bytes);
  }
  return items;
}

// Writes salt, vector and ciphertext in the order in which DecryptData cuts them. Salt and vector
// must be 16 bytes long each, as their lengths are neither stored nor checked here.
std::string Encryption::EncryptData(std::string_view zip, std::string_view password,
                                    std::string_view salt, std::string_view vector) {
  std::string key = crypto::DeriveKey(password, salt, kIterations, kKeyBytes);
  std::string file = std::string(salt) + std::string(vector) + crypto::EncryptAes(zip, key, vector);
  crypto::Wipe(key);
  return file;
}

void DecryptConfig::Describe(Type<DecryptConfig>& type) {
  type.Field("password", &DecryptConfig::password)
      .Method("DecryptTolmerinConfig", &DecryptConfig::DecryptTolmerinConfig);
}

void DecryptConfig::DecryptTolmerinConfig() {
  std::string secret = password;
  if (secret.empty()) {
    if (const char* given = std::getenv(kPasswordVariable.data())) secret = given;
  }
  if (secret.empty()) {
    Log::Warning("DecryptConfig has no password: set its field or {0}", kPasswordVariable);
    return;
  }
  const std::filesystem::path folder = DeviceInfo::PersistRootPath();
  std::optional<ArchiveItems> items;
  try {
    items = Encryption::ProcessDecryption(folder / "2.res", secret);
  } catch (const std::runtime_error& error) {
    // The local copy is wiped on this way out too; the password field keeps its text.
    crypto::Wipe(secret);
    Log::Error("DecryptConfig cannot read the archive: {0}", error.what());
    return;
  }
  crypto::Wipe(secret);
  // An archive that cannot be opened leaves an earlier config.txt untouched.
  if (!items) return;
  std::string text;
  for (const auto& [name, bytes] : *items) text += name + "\t" + TextOf(bytes) + "\n";
  if (const FileResult written = Files::Write(folder / "config.txt", text); !written) {
    Log::Error("DecryptConfig: {0}", written.error);
  }
}

std::map<std::string, StreamComposer::RowType, std::less<>>& StreamComposer::Types() {
  // Made on first use, since REGISTER_TABLE_HEADER registers during static initialisation, whose
  // order across source files is not fixed.
  static std::map<std::string, RowType, std::less<>> types;
  return types;
}

bool StreamComposer::Register(std::string name, RowType type) {
  // False when the name is taken, in which case the first row type stays.
  return Types().emplace(std::move(name), type).second;
}

std::optional<std::any> StreamComposer::Compose(std::string_view name, std::string_view data) {
  const auto type = Types().find("Orv.Test.TableHeader_" + std::string(name));
  if (type == Types().end()) return std::nullopt;
  // With three columns, 1;2;3;4;5;6;7 makes two rows and the seventh value is dropped, as the loop
  // in REGISTER_TABLE_HEADER reads whole rows only.
  return type->second.compose(Split(data, ';'));
}

void PluginDestoryObject::restoreTrans() { trans->SetPosition(Vec3()); }

void DestoryTestManager::Describe(Type<DestoryTestManager>& type) {
  type.Field("pObj", &DestoryTestManager::pObj).Method("Call", &DestoryTestManager::Call);
}

void DestoryTestManager::Start() {
  // pObj is read when the timer fires, not when Start runs.
  CallAfter(3, Bind([this] { Destroy(pObj->object()); }));
  CallAfter(5, Bind(&DestoryTestManager::Call));
}

void DestoryTestManager::Call() { pObj->restoreTrans(); }

}  // namespace Orv::Test
