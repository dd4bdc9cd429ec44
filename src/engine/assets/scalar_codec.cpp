// The readers of numbers, flags and texts, which need nothing of the engine beyond the data node,
// so that the build's tools can describe their records too.
#include "engine/assets/codec.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace engine::detail {
namespace {

template <class T>
T Parsed(const std::optional<T>& value, const DataNode& node, std::string_view what) {
  if (!value) node.Fail(Format("'{0}' is not {1}", node.text(), what));
  return *value;
}

}  // namespace

void ReadPlain(const DataNode& node, bool& value) {
  value = Parsed(ParseBool(node.text()), node, "true or false");
}

void ReadPlain(const DataNode& node, float& value) {
  value = Parsed(ParseFloat(node.text()), node, "a number");
}

void ReadPlain(const DataNode& node, double& value) {
  value = Parsed(ParseDouble(node.text()), node, "a number");
}

void ReadPlain(const DataNode& node, std::string& value) { value = node ? node.text() : ""; }

long long ReadInteger(const DataNode& node, long long min, long long max) {
  const long long value = Parsed(ParseLong(node.text()), node, "a whole number");
  if (value < min || value > max) node.Fail(Format("{0} is outside {1} to {2}", value, min, max));
  return value;
}

}  // namespace engine::detail
