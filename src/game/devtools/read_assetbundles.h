#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Orv::Test {

// Shows what the target bundles of the data folder hold: when it starts, it places a copy of each
// target of its list whose bundle is there. Its other operations load a bow, a whole bundle, an arm
// by a file request and the fields, for the buttons of a test scene.
class ReadAssetbundles : public Component {
 public:
  static void Describe(Type<ReadAssetbundles>& type);

  // Each as "bundle prefix@asset".
  static const std::vector<std::string>& Targets();
  static const std::vector<std::string>& Fields();

  void makeUpTarget();
  void OneWay();
  void SecondWay();
  Task wwwload();
  void loadAll();
  void makeUpField();
  void LoadAllField();

  // The copies placed, in order.
  std::vector<Ref<SceneObject>> placed;

 private:
  void Start() override { makeUpTarget(); }
  void Place(const Ref<SceneObject>& loaded);
};

}  // namespace Orv::Test
