#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/tables/table_data.h"

// The layout of TableData.bin, little-endian throughout. A header ("TT", the format's version, the
// build id and the MD5 of the rest) is followed by records: a table's tag, a size, and tagged
// fields. A list repeats its tag for each element, and a field at its default is left out.
namespace pellam::table_file {

inline constexpr std::string_view kFileName = "TableData.bin";

// What follows the header, or none if the header is not this build's or the digest is wrong.
// Throws TableError if the file ends within the header.
std::optional<std::string_view> CheckedBody(std::string_view file);
// Throws TableError for a value that reaches past its record, and for a repeated key.
void Deserialize(TableData& tables, std::string_view body);

std::string Serialize(TableData& tables);
std::string WithHeader(std::string_view body);

}  // namespace pellam::table_file
