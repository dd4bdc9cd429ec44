// `bench-engine`: what the scene graph itself costs, with nothing drawn.

#include <iostream>

#include "driver/commands.h"
#include "driver/run.h"
#include "driver/timing.h"
#include "engine/tween/tween.h"

namespace driver {
namespace {

constexpr int kObjects = 5000;
constexpr int kUpdating = 1000;
constexpr int kTweens = 200;
constexpr int kCopiedObjects = 200;
constexpr int kSamples = 600;

// Does a typical component's work: it moves its object and holds a reference.
class Drifter : public Component {
 public:
  static void Describe(Type<Drifter>& type) {
    type.Field("speed", &Drifter::speed).Field("partner", &Drifter::partner);
  }

  float speed = 1;
  Ref<SceneObject> partner;

 private:
  void Update() override {
    object()->SetLocalPosition(object()->localPosition() + Vec3::Up() * speed * Time::delta());
  }
};

// Objects in groups of ten, the first `updating` of them with a component.
Ref<SceneObject> MakeTree(int objects, int updating) {
  const Ref<SceneObject> root = SceneObject::Create("Benchmark");
  Ref<SceneObject> group;
  for (int i = 0; i < objects; ++i) {
    const Ref<SceneObject> made = SceneObject::Create("Object", i % 10 == 0 ? root : group);
    if (i % 10 == 0) group = made;
    if (i < updating) made->AddComponent<Drifter>()->partner = group;
  }
  return root;
}

void BenchEngine(const Arguments&) {
  const Ref<SceneObject> crowd = MakeTree(kObjects, kUpdating);
  for (int i = 0; i < kTweens; ++i) Tween::Scale(crowd->Child(i), 2, 1).PingPong();
  Timings frames;
  for (int i = 0; i < kSamples; ++i) frames.Measure([] { Run::current().Step(); });
  DestroyNow(crowd);

  const Ref<SceneObject> source = MakeTree(kCopiedObjects, kCopiedObjects);
  Timings copies;
  for (int i = 0; i < kSamples; ++i) {
    copies.Measure([&] { Destroy(Instantiate(source)); });
    Run::current().Step();
  }
  DestroyNow(source);

  Json report = Json::Object();
  report.Set("frame_ms_p50", frames.Percentile(0.5));
  report.Set("copy_ms_p50", copies.Percentile(0.5));
  std::cout << report.Dump() << std::endl;
}

}  // namespace

REGISTER_COMMAND("bench-engine", BenchEngine);

}  // namespace driver
