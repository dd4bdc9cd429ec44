/*
 * Reads and writes comma-separated tables in the developer's data folder and converts single
 * fields to and from values. Reading goes through ReadCSV and ReadString, which find and decode
 * the file, then LinesOf and FieldsOf, which cut up the text, and then a Get method for each
 * field. Writing goes the other way, from the Set methods to WriteCSV. Get and Set methods share
 * one written form, so a change to one side needs the same change on the other. A table that
 * cannot be read comes back as empty text, while a malformed field or a failed write throws
 * CsvError.
 */
#include "game/devtools/csv_helper.h"

#include <charconv>

#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "engine/system/text_encoding.h"

namespace tarsk {
namespace {

constexpr std::string_view kFileEncoding = "GB2312";

// A number of the whole field, in the "C" form whatever the process's locale.
template <class Number>
Number ParseNumber(std::string_view field) {
  Number value{};
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character it cannot use, so the check on end is what refuses
  // "12a" or, for an int, "1.5". A leading space or plus sign and a number out of range are
  // refused as well.
  if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
    throw CsvError(Format("\"{0}\" is not a number", field));
  }
  return value;
}

// Two decimals, as lists and vectors are written.
std::string TwoDecimals(float value) {
  // Room for any finite float: the largest has 39 digits before the point, and the sign, the point
  // and two decimals make 43 characters.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr);
}

Vec3 ParseVector(std::string_view text) {
  const std::vector<std::string> parts = Split(text, CSVHelper::mSubSeparate);
  // Parts after the third are ignored.
  if (parts.size() < 3) throw CsvError(Format("\"{0}\" has fewer than three parts", text));
  return {ParseNumber<float>(parts[0]), ParseNumber<float>(parts[1]), ParseNumber<float>(parts[2])};
}

std::string WriteVector(Vec3 value) {
  return TwoDecimals(value.x) + CSVHelper::mSubSeparate + TwoDecimals(value.y) +
         CSVHelper::mSubSeparate + TwoDecimals(value.z);
}

template <class Value, class Write>
std::string Join(const std::vector<Value>& values, Write write) {
  std::string text;
  for (const Value& value : values) {
    // The separator depends on text already holding something, so an element written as empty text
    // at the front would be lost. The writers passed in here never produce one.
    if (!text.empty()) text += CSVHelper::mSeparate;
    text += write(value);
  }
  return text;
}

// A table name stays inside the tables' folder and names one file.
bool IsTableName(std::string_view name) {
  // Two dots are refused anywhere in the name, so "a..b" is no table name either.
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace

std::filesystem::path CSVHelper::PathOf(std::string_view csvName) {
  return Paths::Persistent() / "Data" / "CSVs" / (std::string(csvName) + ".csv");
}

std::string CSVHelper::ReadCSV(std::string_view csvName) {
  if (!IsTableName(csvName)) return "";
  return ReadString(PathOf(csvName));
}

void CSVHelper::WriteCSV(std::string_view csvName, const std::optional<std::string>& content,
                         std::string_view encode) {
  if (csvName.empty() || !content) return;
  if (!IsTableName(csvName)) {
    Log::Error("CSVHelper WriteCSV refuses the table name \"{0}\"", csvName);
    return;
  }
  WriteString(PathOf(csvName), *content, encode);
}

std::string CSVHelper::ReadString(const std::filesystem::path& path) {
  const FileContent file = Files::Read(path);
  if (!file) return "";
  try {
    std::string text = TextEncoding::ToUtf8(file.bytes, kFileEncoding);
    // The writer ends every file with a line break; a file from elsewhere may not have one.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  } catch (const std::runtime_error&) {
    // Text that fails to decode looks the same to the caller as a missing file.
    return "";
  }
}

void CSVHelper::WriteString(const std::filesystem::path& path, std::string_view content,
                            std::string_view encode) {
  std::string bytes;
  try {
    // The whole content is encoded before the file is touched, so text that the encoding cannot
    // hold leaves the old file as it was.
    bytes = TextEncoding::FromUtf8(std::string(content) + "\n", encode);
  } catch (const std::runtime_error& error) {
    throw CsvError(error.what());
  }
  if (const FileResult written = Files::Write(path, bytes); !written) {
    throw CsvError(written.error);
  }
}

int CSVHelper::GetDataCount(std::string_view csvName) {
  if (csvName.empty()) return 0;
  int largest = 0;
  for (const std::string& line : LinesOf(ReadCSV(csvName))) {
    if (line.empty()) continue;
    try {
      // The result is the highest key, not the number of records: keys 1, 2 and 7 give 7. In a
      // line without a comma, find returns npos and substr takes the whole line.
      largest = std::max(largest, ParseNumber<int>(line.substr(0, line.find(','))));
    } catch (const CsvError&) {
      // A line whose first field is no number counts for nothing.
    }
  }
  return largest;
}

std::map<std::string, std::vector<std::string>> CSVHelper::ReadDataToDict(
    const std::vector<std::string>& lines, int dataIndex) {
  std::map<std::string, std::vector<std::string>> columns;
  if (static_cast<int>(lines.size()) < dataIndex || lines.empty()) {
    Log::Error("CSVHelper ReadToDict csv lines count is error:{0}", lines.size());
    return columns;
  }
  const std::vector<std::string> header = HeaderOf(lines);
  // A negative dataIndex starts at the first line. Fields are matched to names by position: those
  // beyond the header are dropped, and a short line adds nothing to its last columns, so the lists
  // can differ in length.
  for (size_t index = std::max(dataIndex, 0); index < lines.size(); ++index) {
    if (lines[index].empty()) continue;
    const std::vector<std::string> fields = FieldsOf(lines[index]);
    for (size_t i = 0; i < fields.size() && i < header.size(); ++i) {
      columns[header[i]].push_back(fields[i]);
    }
  }
  return columns;
}

// An empty field is a valid zero here and in the float, bool and vector readers; only text that is
// present gets parsed.
int CSVHelper::GetInt(std::string_view field) {
  return field.empty() ? 0 : ParseNumber<int>(field);
}

float CSVHelper::GetFloat(std::string_view field) {
  return field.empty() ? 0 : ParseNumber<float>(field);
}

bool CSVHelper::GetBool(std::string_view field) {
  if (field.empty()) return false;
  // Case is ignored because SetBool writes "True" and "False". Any other word, "1" included,
  // throws.
  const std::string word = ToLower(field);
  if (word != "true" && word != "false") throw CsvError(Format("\"{0}\" is no truth", field));
  return word == "true";
}

Vec3 CSVHelper::GetVecter3(std::string_view field) {
  // substr(1) drops the "|" that SetVecter3 puts in front: "|1.00&2.00&3.00" gives (1, 2, 3).
  return field.empty() ? Vec3() : ParseVector(field.substr(1));
}

std::vector<int> CSVHelper::GetIntArray(std::string_view field) {
  std::vector<int> values;
  if (field.empty()) return values;
  for (const std::string& element : Split(field, mSeparate)) {
    values.push_back(ParseNumber<int>(element));
  }
  return values;
}

std::vector<float> CSVHelper::GetFloatArray(std::string_view field) {
  std::vector<float> values;
  if (field.empty()) return values;
  for (const std::string& element : Split(field, mSeparate)) {
    values.push_back(ParseNumber<float>(element));
  }
  return values;
}

std::vector<std::string> CSVHelper::GetStringArray(std::string_view field) {
  if (field.empty()) return {};
  return Split(field, mSeparate);
}

std::optional<std::vector<Vec3>> CSVHelper::GetVecter3Array(std::string_view field) {
  if (field.empty()) return std::nullopt;
  std::vector<Vec3> values;
  // The writer's form of an empty list is the separator alone.
  if (field.size() == 1) return values;
  // The first "|" only marks the field as a list and the later ones divide it, so
  // "|1.00&0.00&0.00|2.00&0.00&0.00" holds two vectors.
  for (const std::string& element : Split(field.substr(1), mSeparate)) {
    values.push_back(ParseVector(element));
  }
  return values;
}

std::string CSVHelper::SetInt(int value) { return std::to_string(value); }

std::string CSVHelper::SetFloat(float value) {
  char buffer[32];
  // Without a format, to_chars writes the shortest text that reads back as the same float. Floats
  // in lists and vectors are rounded to two decimals instead.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string CSVHelper::SetString(const std::string& value) {
  // A comma would shift the fields after it and a line break would split the record. A "|" may
  // pass, since it divides only lists.
  if (value.find_first_of(",\r\n") != std::string::npos) {
    throw CsvError(Format("\"{0}\" holds a separator", value));
  }
  return value;
}

std::string CSVHelper::SetVecter3(Vec3 value) { return mSeparate + WriteVector(value); }

std::string CSVHelper::SetArrayToInt(const std::vector<int>& values) {
  return Join(values, [](int value) { return std::to_string(value); });
}

std::string CSVHelper::SetArrayToFloat(const std::vector<float>& values) {
  return Join(values, TwoDecimals);
}

std::string CSVHelper::SetArrayToString(const std::vector<std::string>& values) {
  std::vector<std::string> kept;
  for (const std::string& value : values) {
    if (value.find(mSeparate) != std::string::npos) {
      throw CsvError(Format("the list element \"{0}\" holds a separator", value));
    }
    // Empty elements are left out, so "a", "", "b" is written as "a|b" and reads back as two
    // elements.
    if (!value.empty()) kept.push_back(SetString(value));
  }
  return Join(kept, [](const std::string& value) { return value; });
}

std::string CSVHelper::SetArrayToVecter3(const std::optional<std::vector<Vec3>>& values) {
  // No list and an empty list are both written as "|", which reads back as an empty list.
  return mSeparate + (values ? Join(*values, WriteVector) : std::string());
}

std::string CSVHelper::GetTypeName(std::string_view type) {
  static const std::map<std::string_view, std::string_view> kWords = {
      {"Int32", "int"},     {"Single", "float"},     {"Boolean", "bool"},     {"String", "string"},
      {"Int32[]", "int[]"}, {"Single[]", "float[]"}, {"String[]", "string[]"}};
  const auto found = kWords.find(type);
  // A type without an entry keeps its own name.
  return std::string(found == kWords.end() ? type : found->second);
}

std::vector<std::string> CSVHelper::LinesOf(std::string_view text) {
  std::string plain(text);
  // Carriage returns are dropped wherever they stand, so both kinds of line ending split alike.
  std::erase(plain, '\r');
  return Split(plain, '\n');
}

std::vector<std::string> CSVHelper::FieldsOf(std::string_view line) { return Split(line, ','); }

std::vector<std::string> CSVHelper::HeaderOf(const std::vector<std::string>& lines) {
  // The first line is read unchecked, so callers make sure beforehand that there is one.
  return FieldsOf(lines[mTableNameIndex]);
}

}  // namespace tarsk
