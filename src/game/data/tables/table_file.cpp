/*
 * Turns TableData into the bytes of a tables file and back. Writing runs Serialize for the body
 * and then WithHeader, which puts the digest of that body in front; reading runs CheckedBody first
 * and hands the view it returns to Deserialize, which does not check the header or digest itself.
 * Both directions walk the same schemas, so a table's or column's position there is its number in
 * the file. The view from CheckedBody points into the caller's bytes, which must stay alive until
 * Deserialize is done.
 */
#include "game/data/tables/table_file.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/core/format.h"
#include "engine/system/crypto.h"
#include "game/data/tables/table_schema.h"

namespace pellam::table_file {

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

constexpr std::string_view kMagic = "TT";
constexpr int kFormatVersion = 4;
// Equals no tag that Tag builds, since those are positive. ReadTag also gives it when fewer than
// four bytes are left, so a record needs no end mark.
constexpr int kEndTag = -1;

// A tag holds a kind in its upper half and the number of a table or a column in its lower half.
enum Kind : int { kInt = 1, kFloat = 5, kText = 6, kRecord = 10 };
constexpr int kNumberBits = 16;

// For example, a float in column 3 is 5 << 16 | 3, or 327683, and NumberOf gives back 3 by keeping
// the low 16 bits. Numbers must stay below 65536 or they would spill into the kind.
constexpr int Tag(Kind kind, size_t number) {
  return kind << kNumberBits | static_cast<int>(number);
}
constexpr size_t NumberOf(int tag) { return static_cast<uint16_t>(tag); }

template <class T>
constexpr Kind kKindOf = std::is_same_v<T, int>     ? kInt
                         : std::is_same_v<T, float> ? kFloat
                                                    : kText;
// A list has the kind of its elements, because each element is written as a field of its own.
template <class T>
constexpr Kind kKindOf<std::vector<T>> = kKindOf<T>;

std::string Digest(std::string_view body) {
  return engine::crypto::ToHex(engine::crypto::Md5(body));
}

// Takes values off the front of some bytes, and never reads beyond them.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  std::string_view rest() const { return rest_; }

  int ReadTag() { return rest_.size() < sizeof(int) ? kEndTag : ReadNumber<int>(); }

  template <class T>
  T ReadNumber() {
    T value;
    // Copied rather than cast, since a value may start at any byte offset, for instance after a
    // text of 5 bytes.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  // A negative count turns into one that no file can hold.
  std::string_view ReadSized() { return Take(static_cast<size_t>(ReadNumber<int>())); }

  void Read(int& value) { value = ReadNumber<int>(); }
  void Read(float& value) { value = ReadNumber<float>(); }
  void Read(std::string& value) { value = ReadSized(); }
  template <class T>
  void Read(std::vector<T>& list) {
    Read(list.emplace_back());
  }

  // Hands back the last bytes that were taken.
  void Unread(size_t count) { rest_ = {rest_.data() - count, rest_.size() + count}; }

 private:
  std::string_view Take(size_t count) {
    if (count > rest_.size()) throw TableError("Out of struct bound");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::string_view rest_;
};

void ReadFields(const TableSchema& schema, void* record, Reader& reader) {
  for (int tag = reader.ReadTag(); tag != kEndTag; tag = reader.ReadTag()) {
    const size_t column = NumberOf(tag);
    if (column >= schema.columns.size()) continue;
    const auto read = [&]<class T>(T* field) {
      // The kind must match the field's type as well, so the bytes of a float never land in an
      // int.
      if (tag == Tag(kKindOf<T>, column)) reader.Read(*field);
    };
    std::visit(read, schema.columns[column].cellOf(record));
  }
}

template <class T>
  requires std::is_arithmetic_v<T>
void Append(std::string& out, T number) {
  out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void Append(std::string& out, std::string_view bytes) {
  Append(out, static_cast<int>(bytes.size()));
  out += bytes;
}

template <class T>
void AppendField(std::string& out, size_t column, const T& value) {
  Append(out, Tag(kKindOf<T>, column));
  Append(out, value);
}

template <class T>
void AppendField(std::string& out, size_t column, const std::vector<T>& list) {
  for (const T& value : list) AppendField(out, column, value);
}

// The defaults come from a blank row of the same table, so both cells hold the same pointer type
// and std::get succeeds. A row with only defaults gives an empty string, and Deserialize turns its
// size of 0 back into a default row.
std::string SerializeRecord(const TableSchema& schema, void* record, void* defaults) {
  std::string fields;
  for (size_t column = 0; column < schema.columns.size(); ++column) {
    const ColumnSchema& cells = schema.columns[column];
    const auto write = [&]<class T>(T* field) {
      if (*field != *std::get<T*>(cells.cellOf(defaults))) AppendField(fields, column, *field);
    };
    std::visit(write, cells.cellOf(record));
  }
  return fields;
}

}  // namespace

std::optional<std::string_view> CheckedBody(std::string_view file) {
  Reader reader(file);
  // These reads follow the order in which WithHeader writes, and the first mismatch ends the
  // checks before later parts are read.
  if (reader.ReadSized() != kMagic || reader.ReadNumber<int>() != kFormatVersion ||
      reader.ReadSized() != TableData::GetBuildID()) {
    return std::nullopt;
  }
  const std::string_view digest = reader.ReadSized();
  if (digest != Digest(reader.rest())) return std::nullopt;
  return reader.rest();
}

void Deserialize(TableData& tables, std::string_view body) {
  const auto schemas = TableSchemas();
  Reader reader(body);
  for (int tag = reader.ReadTag(); tag != kEndTag; tag = reader.ReadTag()) {
    const size_t number = NumberOf(tag);
    if (tag != Tag(kRecord, number) || number >= schemas.size()) continue;

    const TableSchema& schema = schemas[number];
    AnyTable& table = schema.tableOf(tables);
    Reader fields(reader.ReadSized());
    // Append makes the row with its defaults before its fields are read, so fields left out of the
    // file keep them.
    ReadFields(schema, table.Append(), fields);
    reader.Unread(fields.rest().size());
    // Only now does the row hold the key from the file; indexing it earlier would file it under
    // the default key.
    if (!table.IndexLast()) {
      throw TableError(engine::Format("row {0} of {1} repeats a key", table.size(), schema.name));
    }
  }
}

std::string Serialize(TableData& tables) {
  const auto schemas = TableSchemas();
  TableData blank;
  std::string body;
  for (size_t number = 0; number < schemas.size(); ++number) {
    const TableSchema& schema = schemas[number];
    AnyTable& table = schema.tableOf(tables);
    void* defaults = schema.tableOf(blank).Append();
    for (size_t row = 0; row < table.size(); ++row) {
      Append(body, Tag(kRecord, number));
      Append(body, SerializeRecord(schema, table.RecordAt(row), defaults));
    }
  }
  return body;
}

std::string WithHeader(std::string_view body) {
  std::string file;
  Append(file, kMagic);
  Append(file, kFormatVersion);
  Append(file, TableData::GetBuildID());
  Append(file, Digest(body));
  return file += body;
}

}  // namespace pellam::table_file
