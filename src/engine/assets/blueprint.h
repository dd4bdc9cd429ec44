#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"

namespace engine {

// One object of a template, with `extends`, generators, exposed keys and child paths worked out.
class Blueprint {
 public:
  explicit Blueprint(std::string key) : key_(std::move(key)) {}

  // Lays a description over what is there. `chain` names the files being extended, to catch cycles.
  void Apply(const DataNode& description, const std::vector<std::string_view>& chain);
  // The same for a whole file, which makes this object that file's top.
  void ApplyFile(const DataNode& document);

  // As written, with any "#2".
  const std::string& key() const { return key_; }
  // Name, tag, transform and rectangle.
  const DataNode& properties() const { return properties_; }
  const DataNode& components() const { return components_; }
  const std::vector<Blueprint>& children() const { return children_; }
  bool IsTopOf(std::string_view file) const;

 private:
  using Chain = std::vector<std::string_view>;

  // A description without its `extends`.
  struct Layer {
    DataNode description;
    Chain chain;
  };

  void Flatten(const DataNode& description, const Chain& chain, std::vector<Layer>& layers);
  void RunGenerators();
  void ApplyLayer(const Layer& layer);
  void ApplyProperty(const DataNode::Entry& property);
  void ApplyComponent(const DataNode::Entry& component);
  void ApplyChild(std::string path, const DataNode& description, const Chain& chain);
  void ApplyExposed(const DataNode& target, const DataNode& value, Chain chain);
  std::optional<std::string> PathOfDescendant(std::string_view key) const;

  std::string key_;
  std::vector<Layer> layers_;
  std::vector<std::string_view> files_;
  DataNode properties_;
  DataNode components_;
  DataNode exposed_;
  std::vector<Blueprint> children_;
};

}  // namespace engine
