/*
 * Finds the recipe that a reference names, merges in the reference's changes and replaces each `$`
 * with its parameter's value. Parameters walks the tree and Formula handles arithmetic in text,
 * calling back into Parameters for names, so parameters can build on one another. Merging comes
 * before filling, so a reference that changes a parameter affects whatever uses it.
 */
#include "engine/art/parameters.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"

namespace engine::art {
namespace {

bool IsNameLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// The parameters of one recipe, each worked out at its first use.
class Parameters {
 public:
  explicit Parameters(DataNode written) : written_(std::move(written)) {}

  DataNode Fill(const DataNode& node);
  DataNode Value(const std::string& name, const DataNode& user);

 private:
  DataNode FillScalar(const DataNode& node);

  DataNode written_;
  std::map<std::string, DataNode> known_;
  // Names whose working out has begun. They are never taken out again, which does no harm because
  // Value looks in known_ first.
  std::set<std::string> pending_;
};

// Works out the arithmetic in one scalar.
class Formula {
 public:
  Formula(const DataNode& node, Parameters& parameters)
      : node_(node), rest_(node.text()), parameters_(parameters) {}

  float Evaluate() {
    const float value = Sum();
    // Sum stops at the first symbol it cannot use, so leftover text means a malformed formula. The
    // finite check catches a division by zero such as "1/0".
    if (!rest_.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { node_.Fail("cannot work out '" + node_.text() + "'"); }

  // Spaces are dropped even when the symbol does not match. Factor relies on this, as from_chars
  // does not skip spaces before a number.
  bool Take(char symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Takes terms from left to right, so "8 - 3 - 2" goes from 8 to 5 to 3. Products are complete
  // before they are added, which gives * and / their precedence.
  float Sum() {
    for (float value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    for (float value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  float Factor() {
    // A minus belongs to the factor after it, so both "2 * -3" and "-(1 + 2)" work.
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const float value = Sum();
      if (!Take(')')) Fail();
      return value;
    }
    if (Take('$')) {
      // The name runs to the first character that is not a letter, digit or underscore: "$width*2"
      // takes "width" and leaves "*2".
      const std::string name(rest_.begin(), std::ranges::find_if_not(rest_, IsNameLetter));
      rest_.remove_prefix(name.size());
      return parameters_.Value(name, node_).As<float>();
    }
    float value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc()) Fail();
    rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
    return value;
  }

  const DataNode& node_;
  std::string_view rest_;
  Parameters& parameters_;
};

DataNode Parameters::Fill(const DataNode& node) {
  if (node.isScalar()) return FillScalar(node);
  if (node.isList()) {
    std::vector<DataNode> items;
    for (const DataNode& item : node.items()) items.push_back(Fill(item));
    return DataNode::List(std::move(items), node.location());
  }
  if (node.isMap()) {
    std::vector<DataNode::Entry> entries;
    for (const auto& [key, value] : node.entries()) entries.push_back({key, Fill(value)});
    return DataNode::Map(std::move(entries), node.location());
  }
  return node;
}

DataNode Parameters::FillScalar(const DataNode& node) {
  const std::string& text = node.text();
  if (text.find('$') == std::string::npos) return node;
  // A lone name bypasses Formula, so it may stand for a list or a map. In "$size*2" the same
  // parameter has to be a number.
  if (text[0] == '$' && std::all_of(text.begin() + 1, text.end(), IsNameLetter)) {
    return Value(text.substr(1), node);
  }
  // The result is made into a scalar again so that it carries the location of the text it came
  // from.
  return DataNode::Scalar(DataNode::Of(Formula(node, *this).Evaluate()).text(), node.location());
}

DataNode Parameters::Value(const std::string& name, const DataNode& user) {
  if (const auto found = known_.find(name); found != known_.end()) return found->second;
  if (!written_.Has(name)) user.Fail("there is no parameter '" + name + "'");
  // If a is "$b" and b is "$a", working out a marks a, then b, and then meets a again without a
  // known value, which ends here.
  if (!pending_.insert(name).second) user.Fail("the parameter '" + name + "' depends on itself");
  // The right side of an assignment runs first, so known_ gets its entry only once Fill is done.
  // An earlier, empty entry would hide a parameter that depends on itself.
  return known_[name] = Fill(written_[name]);
}

}  // namespace

DataNode FillParameters(const DataNode& recipe) {
  return Parameters(recipe["params"]).Fill(recipe.Without("params"));
}

DataNode ResolveRecipe(std::string_view folder, const DataNode& reference) {
  const DataNode path = reference.isMap() ? reference["extends"] : reference;
  // A map without `extends` is itself the recipe and needs no folder.
  if (reference.isMap() && !path) return FillParameters(reference);
  std::optional<DataNode> recipe = Content::ExtendedYaml(folder, path.text());
  if (!recipe) path.Fail("there is no recipe '" + path.text() + "' in " + std::string(folder));
  if (reference.isMap()) recipe = DataNode::Merge(*recipe, reference);
  // `extends` has done its work by now, and Model::Build would refuse it as an unknown key.
  return FillParameters(recipe->Without("extends"));
}

}  // namespace engine::art
