#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

// Tables of records as comma-separated text, for preparing tables on a development machine: one
// line of column names, one of descriptions for people, then a record a line, keyed by its first
// field. Lists are split at "|", vectors at "&". There is no quoting, so a text can hold neither
// "," nor a line break, and a list element no "|": writing such a record is refused. Numbers are
// always written and read with a ".".
namespace tarsk {

// Says what a column holds, for the line of descriptions.
struct CSVInfoAttribute {
  bool IsExport = true;
  std::string Description;
};

// The base of the record types.
struct CSVDataBase {
  bool operator==(const CSVDataBase&) const = default;
};

// A field that could not be read, or a value that a field cannot hold.
struct CsvError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The columns of a record type T, in the order it declares them.
template <class T>
class CSVColumns {
 public:
  struct Column {
    std::string name;
    std::function<void(T&, std::string_view)> read;
    std::function<std::string(const T&)> write;
    std::optional<CSVInfoAttribute> info;
  };

  template <class Value>
  CSVColumns& Add(std::string name, Value T::* member, std::optional<CSVInfoAttribute> info = {});

  const std::vector<Column>& all() const { return columns_; }

 private:
  std::vector<Column> columns_;
};

// The records of a table by key, in the order they were added.
template <class T>
using CSVTable = OrderedMap<int, T>;

class CSVHelper {
 public:
  static constexpr char mSeparate = '|';
  static constexpr char mSubSeparate = '&';
  static constexpr int mTableNameIndex = 0;
  static constexpr bool includeType = false;
  static constexpr bool includeDescription = true;

  // The text of the named table in the developer's folder; empty when it is missing or the name
  // is empty or would leave the folder.
  static std::string ReadCSV(std::string_view csvName);
  // Writes the named table in that encoding. Nothing is written without content (a table that
  // GetCSVContent refused) or a usable name. Throws CsvError when the file cannot be written.
  static void WriteCSV(std::string_view csvName, const std::optional<std::string>& content,
                       std::string_view encode);
  // Where the named table lies: Data/CSVs in the developer's data folder.
  static std::filesystem::path PathOf(std::string_view csvName);

  // A whole file, decoded from GB2312 and without the line break the writer ends it with. Empty
  // when it cannot be read.
  static std::string ReadString(const std::filesystem::path& path);
  // Replaces a file with `content` and a line break, in that encoding. Throws CsvError.
  static void WriteString(const std::filesystem::path& path, std::string_view content,
                          std::string_view encode);

  // The largest positive key of the named table, or 0.
  static int GetDataCount(std::string_view csvName);
  static int GetDataIndex() { return 2; }
  // For each column name of the first line, its fields from `dataIndex` on.
  static std::map<std::string, std::vector<std::string>> ReadDataToDict(
      const std::vector<std::string>& lines, int dataIndex);

  template <class T>
  static CSVTable<T> GetTableData(std::string_view csvTableStr);
  // Empty, with an error logged, when a record holds a value that a field cannot hold.
  template <class T>
  static std::optional<std::string> GetCSVContent(const CSVTable<T>& dict);

  // Field readers; a malformed field throws CsvError.
  static int GetInt(std::string_view field);
  static float GetFloat(std::string_view field);
  static bool GetBool(std::string_view field);
  static std::string GetString(std::string_view field) { return std::string(field); }
  static Vec3 GetVecter3(std::string_view field);
  static std::vector<int> GetIntArray(std::string_view field);
  static std::vector<float> GetFloatArray(std::string_view field);
  static std::vector<std::string> GetStringArray(std::string_view field);
  // No list for an empty field; "|" alone is an empty list.
  static std::optional<std::vector<Vec3>> GetVecter3Array(std::string_view field);

  // Field writers.
  static std::string SetInt(int value);
  static std::string SetFloat(float value);
  static std::string SetBool(bool value) { return value ? "True" : "False"; }
  static std::string SetString(const std::string& value);
  static std::string SetVecter3(Vec3 value);
  static std::string SetArrayToInt(const std::vector<int>& values);
  static std::string SetArrayToFloat(const std::vector<float>& values);
  static std::string SetArrayToString(const std::vector<std::string>& values);
  static std::string SetArrayToVecter3(const std::optional<std::vector<Vec3>>& values);

  static std::string GetTypeName(std::string_view type);

 private:
  // The lines of a text, without carriage returns.
  static std::vector<std::string> LinesOf(std::string_view text);
  static std::vector<std::string> FieldsOf(std::string_view line);
  static std::vector<std::string> HeaderOf(const std::vector<std::string>& lines);
};

namespace detail {

template <class Value>
struct CsvField;

#define TARSK_CSV_FIELD(Type, reader, writer)                                        \
  template <>                                                                        \
  struct CsvField<Type> {                                                            \
    static Type Read(std::string_view field) { return CSVHelper::reader(field); }    \
    static std::string Write(const Type& value) { return CSVHelper::writer(value); } \
  }
TARSK_CSV_FIELD(int, GetInt, SetInt);
TARSK_CSV_FIELD(float, GetFloat, SetFloat);
TARSK_CSV_FIELD(bool, GetBool, SetBool);
TARSK_CSV_FIELD(std::string, GetString, SetString);
TARSK_CSV_FIELD(Vec3, GetVecter3, SetVecter3);
TARSK_CSV_FIELD(std::vector<int>, GetIntArray, SetArrayToInt);
TARSK_CSV_FIELD(std::vector<float>, GetFloatArray, SetArrayToFloat);
TARSK_CSV_FIELD(std::vector<std::string>, GetStringArray, SetArrayToString);
TARSK_CSV_FIELD(std::optional<std::vector<Vec3>>, GetVecter3Array, SetArrayToVecter3);
#undef TARSK_CSV_FIELD

}  // namespace detail

template <class T>
template <class Value>
CSVColumns<T>& CSVColumns<T>::Add(std::string name, Value T::* member,
                                  std::optional<CSVInfoAttribute> info) {
  columns_.push_back(
      {std::move(name),
       [member](T& record, std::string_view field) {
         record.*member = detail::CsvField<Value>::Read(field);
       },
       [member](const T& record) { return detail::CsvField<Value>::Write(record.*member); },
       std::move(info)});
  return *this;
}

template <class T>
CSVTable<T> CSVHelper::GetTableData(std::string_view csvTableStr) {
  CSVTable<T> table;
  const std::vector<std::string> lines = LinesOf(csvTableStr);
  if (lines.size() < 2) {
    Log::Error("CSVHelper GetTableData the table is empty:{0}", GetDataIndex());
    return table;
  }
  const std::vector<std::string> header = HeaderOf(lines);
  CSVColumns<T> columns;
  T::Columns(columns);
  for (size_t index = GetDataIndex(); index < lines.size(); ++index) {
    if (lines[index].empty()) continue;
    try {
      const std::vector<std::string> fields = FieldsOf(lines[index]);
      T record{};
      for (const auto& column : columns.all()) {
        const auto at = std::ranges::find(header, column.name);
        if (at == header.end()) continue;
        const size_t field = at - header.begin();
        if (field >= fields.size()) throw CsvError("the line has no field for " + column.name);
        column.read(record, fields[field]);
      }
      if (!table.emplace(GetInt(fields.front()), std::move(record)).second) {
        throw CsvError("repeated key");
      }
    } catch (const std::exception&) {
      Log::Error("CSVHelper GetTableData exception in line:{0}", index);
    }
  }
  return table;
}

template <class T>
std::optional<std::string> CSVHelper::GetCSVContent(const CSVTable<T>& dict) {
  CSVColumns<T> columns;
  T::Columns(columns);
  std::string text;
  for (const auto& column : columns.all()) text += column.name + ",";
  text += "\n";
  for (const auto& column : columns.all()) {
    if (column.info) text += column.info->Description + ",";
  }
  try {
    for (const auto& [key, record] : dict) {
      text += "\n";
      for (const auto& column : columns.all()) text += Trim(column.write(record)) + ",";
    }
  } catch (const CsvError& error) {
    Log::Error("CSVHelper GetCSVContent cannot write record: {0}", error.what());
    return std::nullopt;
  }
  text.pop_back();
  return text;
}

}  // namespace tarsk
