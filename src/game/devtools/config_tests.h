#pragma once

#include <any>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/prelude.h"

namespace Orv::Test {

// The items of a configuration archive by name, in the archive's order.
using ArchiveItems = std::vector<std::pair<std::string, std::string>>;

// Configuration archives: a zip of tables, enciphered with AES-128 in CBC mode under a key derived
// from a password. The file holds the key's salt, then the cipher's initialisation vector, then the
// ciphertext.
class Encryption {
 public:
  static constexpr int IV_SIZE = 16;
  static constexpr int ENC_BLOCK_SIZE = 128;
  static constexpr int ENC_KEY_SIZE = 128;
  static constexpr std::string_view FILE_EXTENTION = ".res";
  static constexpr int kIterations = 1000;

  // Throws std::runtime_error when the file cannot be read.
  static std::optional<ArchiveItems> ProcessDecryption(const std::filesystem::path& file_path,
                                                       std::string_view password);
  // None when anything fails: a wrong password, a damaged archive, two items of one name.
  static std::optional<ArchiveItems> ProcessDecryption(std::string_view data,
                                                       std::string_view password);
  // The zip archive within, or none for bad padding or a source too short to hold the header.
  static std::optional<std::string> DecryptData(std::string_view source, std::string_view password);
  // Each entry under its file name without folders and extension. None for a damaged archive or a
  // name that comes twice.
  static std::optional<ArchiveItems> UnzipData(std::string_view stream);

  // Makes such an archive, for tests and for the developer who prepares one.
  static std::string EncryptData(std::string_view zip, std::string_view password,
                                 std::string_view salt, std::string_view vector);
};

// Deciphers "2.res" in the data folder and writes each of its items as "name<TAB>text" to
// config.txt beside it, for a developer to read the tables inside. The password comes from the
// field, or else from MARKSFIELD_CONFIG_PASSWORD; there is none built in, and it is never logged.
class DecryptConfig : public Component {
 public:
  static void Describe(Type<DecryptConfig>& type);
  void DecryptTolmerinConfig();

  std::string password;

 private:
  void Start() override { DecryptTolmerinConfig(); }
};

// Makes table rows from a ";"-separated list of values, by a row type registered under the name
// "Orv.Test.TableHeader_" and the table's name. None of the game's tables has one; a developer
// registers a row type with REGISTER_TABLE_HEADER to read a list that a tool has written.
class StreamComposer {
 public:
  // The rows by their "ID", as a std::map<Id, Row> in the `std::any`; none without a row type
  // of that name. Throws std::runtime_error for a value its column cannot take, or a repeated id.
  static std::optional<std::any> Compose(std::string_view name, std::string_view data);

  // Converts one value to a column's type: "Int32" and "Single" take numbers, "String" the text.
  template <class Value>
  static Value ConvertStringToTypeInstance(std::string_view data);

  struct RowType {
    // The rows, read in order from whole runs of values.
    std::any (*compose)(const std::vector<std::string>& values);
  };
  static bool Register(std::string name, RowType type);

 private:
  static std::map<std::string, RowType, std::less<>>& Types();
};

// A component whose object is destroyed under the test, to see that a late call is reported.
class PluginDestoryObject : public Component {
 public:
  static void Describe(Type<PluginDestoryObject>& type) {}
  // Moves the remembered transform to the world's origin.
  void restoreTrans();

 private:
  void Start() override { trans = object(); }

  Ref<SceneObject> trans;
};

// Destroys the object of `pObj` after 3 seconds, and calls it after 5: the call finds it gone,
// changes nothing, and the log says so.
class DestoryTestManager : public Component {
 public:
  static void Describe(Type<DestoryTestManager>& type);
  void Call();

  Ref<PluginDestoryObject> pObj;

 private:
  void Start() override;
};

template <class Value>
Value StreamComposer::ConvertStringToTypeInstance(std::string_view data) {
  if constexpr (std::is_same_v<Value, std::string>) {
    return std::string(data);
  } else {
    Value value{};
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), value);
    if (error != std::errc() || end != data.data() + data.size() || data.empty()) {
      throw std::runtime_error(
          Format("{0} : empty table column", std::is_integral_v<Value> ? "Int32" : "Single"));
    }
    return value;
  }
}

}  // namespace Orv::Test

// At file scope: `REGISTER_TABLE_HEADER("Level", LevelHeader);`, for a row type with an `ID`
// field, its `kColumnCount`, and a static `Columns(row, values, first)` that sets its columns in
// order from values[first] on.
#define REGISTER_TABLE_HEADER(table, Row)                                                     \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kTableHeader, __COUNTER__) =          \
      ::Orv::Test::StreamComposer::Register(                                                  \
          std::string("Orv.Test.TableHeader_") + table,                                       \
          {[](const std::vector<std::string>& values) -> std::any {                           \
            std::map<decltype(Row::ID), Row> rows;                                            \
            const size_t width = Row::kColumnCount;                                           \
            for (size_t first = 0; first + width <= values.size(); first += width) {          \
              Row row;                                                                        \
              Row::Columns(row, values, first);                                               \
              if (!rows.emplace(row.ID, row).second) throw std::runtime_error("repeated ID"); \
            }                                                                                 \
            return rows;                                                                      \
          }})
