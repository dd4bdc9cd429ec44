/*
 * Checks how templates are merged, generated, reported and bundled. The tests write YAML into the
 * content folder, spawn or load it by path, and then look at the resulting objects or at the
 * errors collected on the way. Probe serves as the component under test, since its fields cover a
 * number, a reference and a list of references.
 */
#include <fstream>

#include "engine/assets/bundle.h"
#include "engine/assets/generators.h"
#include "engine/core/probe.h"
#include "support/engine_test.h"

namespace {

using TemplateTest = EngineTest;

// For the name Leg this gives a Body with one child Leg. The registration below makes testLimb a
// key that templates can write, with the name as its value.
DataNode GenerateLimb(const DataNode& name) {
  return DataNode::Parse("children: {Body: {children: {" + name.text() + ": }}}", "limb");
}
REGISTER_GENERATOR("testLimb", GenerateLimb);

TEST_F(TemplateTest, ExtendingNestingAndExposedKeysMerge) {
  WriteContent("templates/t/button.yaml", R"(
    expose: {count: Label.Probe.number}
    Probe: {other: Label}
    children: {Label: {Probe: {objects: [/Icon]}}, Icon: , Spare: })");
  // The value 8 passes through two exposures: second leads to count on Button#2, and count leads
  // to the number of its Label's Probe. Button#2 is the second child named Button, its template
  // path is matched without regard to case, and Button/First adds a child inside the first Button,
  // placed in front by order 0.
  auto root = Spawn(R"(
    layer: UI
    expose: {second: Button#2.count}
    Probe: {objects: ["Button#2/Label", "**/Icon", "@t/button"]}
    second: 8
    children:
      Button: {extends: t/button, count: 3}
      Button#2: {extends: T/BUTTON, children: {Spare: remove}}
      Button/First: {order: 0})");

  auto first = root->Child(0);
  auto second = root->Child(1);
  EXPECT_EQ(first->GetComponent<Probe>()->other->number, 3);
  EXPECT_EQ(first->Child(0)->name(), "First");
  EXPECT_EQ(second->name(), "Button");
  EXPECT_EQ(second->childCount(), 2);
  auto label = second->ComponentAt<Probe>("Label");
  EXPECT_EQ(label->number, 8);
  EXPECT_EQ(label->objects[0], second->At("Icon"));
  EXPECT_EQ(label->object()->layer(), Layers::kUi);
  // Three kinds of reference, in the order written: a path, a search that takes the first Icon
  // found, and the template itself rather than a copy of it.
  EXPECT_EQ(root->GetComponent<Probe>()->objects,
            (std::vector{label->object(), first->At("Icon"), Resources::Template("t/button")}));
}

TEST_F(TemplateTest, ALaterGeneratorValueReplacesTheEarlierOneUnderWhatWasWritten) {
  WriteContent("templates/t/beast.yaml",
               "children: {Model: {testLimb: Leg, children: {'**/Body': {tag: X}}}}");
  // The generator must run with Wing alone, not once for each value, and the tag that the base
  // template wrote for the generated Body must still be applied afterwards.
  auto root = Spawn("{extends: t/beast, children: {Model: {testLimb: Wing}}}");
  EXPECT_TRUE(root->Find("Model/Body/Wing") && !root->Find("Model/Body/Leg"));
  EXPECT_EQ(root->At("Model/Body")->tag(), "X");
}

TEST_F(TemplateTest, EachFaultIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"at: [1, 2]]", ""},
      {"tag: twice", "written twice"},
      {"Nonsense: {}", "unknown component"},
      {"Probe: {nonsense: 1}", "no field 'nonsense'"},
      {"Probe: {number: many}", "not a whole number"},
      {"Probe: {other: Nobody}", "dead reference"},
      {"Probe: {objects: ['@t/none']}", "no template"},
      {"Probe: 3", "expected a map"},
      {"anchor: middle", "not an anchor"},
      {"extends: t/none", "no template"},
      {"extends: t/bad{0}", "extends itself"},
      {"children: {A: {extends: t/bad{0}}}", "extends itself"},
      {"children: {A/B: {}}", "no child 'A'"},
  };
  int number = 0;
  for (const auto& [line, message] : kCases) {
    SCOPED_TRACE(line);
    const std::string name = Format("t/bad{0}", ++number);
    WriteContent("templates/" + name + ".yaml",
                 "tag: X\n" + Replace(line, "{0}", ToString(number)));
    Resources::Template(name);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("templates/" + name + ".yaml:2:")) << errors[0];
    EXPECT_TRUE(Contains(errors[0], message)) << errors[0];
  }
}

TEST_F(TemplateTest, AMissingPathIsSilentAndOneThatLeavesTheContentIsRefused) {
  // This scene exists beside the templates folder, so an empty result for its path comes from the
  // refusal and not from a missing file.
  WriteContent("scenes/Secret.yaml", "{}");
  EXPECT_FALSE(Resources::Template("t/absent"));
  for (const char* path : {"../scenes/Secret", "/etc/passwd"}) {
    EXPECT_FALSE(Resources::Template(path));
    ExpectError("refused");
  }
}

TEST_F(TemplateTest, ABundleGivesTemplatesAndScenesThatOutlastIt) {
  const auto file = dataFolder() / "pack.ab";
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the bundle is opened.
  std::ofstream(file)
      << "{bundle: 1, templates: {Crate: {tag: Box}}, scenes: {Yard: {children: {A: }}}}";
  // No handle to the bundle is kept here or in the next line, yet the template and the scene must
  // still work frames later.
  const auto crate = Bundle::Open(file)->Template("crate");
  Bundle::Open(file)->LoadSceneAsync("Yard", LoadMode::Single);
  RunFrames(2);
  EXPECT_EQ(Scenes::activeName(), "Yard");
  EXPECT_EQ(Instantiate(crate)->tag(), "Box");

  std::ofstream(file) << "{bundle: 1, templates: [oops]}";
  EXPECT_FALSE(Bundle::Open(file));
  EXPECT_FALSE(Bundle::Open(dataFolder() / "absent.ab"));
}

}  // namespace
