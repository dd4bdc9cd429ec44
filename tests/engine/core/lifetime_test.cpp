/*
 * Checks what happens to calls, timers and tasks when the object they belong to is destroyed,
 * hidden or lost in a scene load. Panel and Record are small subjects whose methods append to the
 * shared list seen, so a test reads there what ran and in which order. Bind keeps its owner's
 * memory readable after destruction, while BindWeak drops the call once the owner is gone. The
 * fixture compares the number of objects in memory before and after each test.
 */
#include "support/engine_test.h"

namespace {

std::vector<int> seen;

class Panel : public Component {
 public:
  void Close() {
    DestroyNow(object());
    // Reads a field after the owning object is destroyed. That works only while the caller, here a
    // bound call, keeps this component's memory.
    seen.push_back(coins);
  }
  void Pay() { seen.push_back(coins); }
  void UseObject() {
    object()->SetActive(false);
    // Not reached once the object is gone, because the line above throws on the empty reference.
    seen.push_back(-1);
  }

  Task PayAfter(float seconds) {
    co_await Seconds(seconds);
    Pay();
  }
  Task PayTwice() {
    seen.push_back(0);
    co_await PayAfter(0.5f);
    co_await PayAfter(0.5f);
  }
  Task StopItself() {
    co_await NextFrame();
    // Stopping does not cut the running code short: the next Pay still happens, and the wait after
    // it is never resumed.
    StopTasks();
    Pay();
    co_await NextFrame();
    Pay();
  }
  Task FailInside() {
    co_await NextFrame();
    Ref<Panel>()->Pay();
  }
  Task AwaitFailure() {
    co_await FailInside();
    Pay();
  }

  Event<> clicked{this};
  Action<> stored;
  int coins = 5;
};

struct Record : Object {
  int value = 9;
};

// A call without an owner may hold Refs and values, and nothing that can dangle.
struct Holder {
  auto CapturesThis() {
    return [this] { (void)this; };
  }
};
static_assert(Detachable<void (*)()>);
static_assert(Detachable<decltype([](const Ref<Panel>&, int) {}), Ref<Panel>, int>);
static_assert(!Detachable<decltype(Holder().CapturesThis())>);
static_assert(!Detachable<decltype([](Panel*) {}), Panel*>);

// Every test here also proves that nothing is left in memory.
class LifetimeTest : public EngineTest {
 protected:
  LifetimeTest() { seen.clear(); }
  // The test's local Refs are already gone here. The empty scene removes the live objects, Clear
  // lets go of loaded templates, and the two frames let postponed destruction finish, so the count
  // must come after them.
  void TearDown() override {
    WriteContent("scenes/Empty.yaml", "{}");
    Scenes::LoadNow("Empty");
    Resources::Clear();
    RunFrames(2);
    EXPECT_EQ(Object::CountInMemory(), objectsAtStart_);
  }

  static Ref<Panel> MakePanel() { return SceneObject::Create("Panel")->AddComponent<Panel>(); }

 private:
  // Set while the fixture is constructed, before the test body can create anything.
  int objectsAtStart_ = Object::CountInMemory();
};

TEST_F(LifetimeTest, APanelCanDestroyItselfInItsOwnClickHandler) {
  auto panel = MakePanel();
  panel->clicked.Add(panel->Bind(&Panel::Close));
  panel->clicked.Add(panel->Bind(&Panel::Pay));
  // Stored in the panel itself, so a binding that kept the panel in memory would form a circle and
  // fail the count in TearDown.
  panel->stored = panel->BindWeak(&Panel::Pay);
  panel->clicked();
  // The first 5 comes from Close, after it destroyed the panel. The second comes from Pay, which
  // still runs although its owner ended during the same event.
  EXPECT_EQ(seen, (std::vector{5, 5}));
  EXPECT_FALSE(panel);
}

TEST_F(LifetimeTest, CallsAndTasksThatOutliveTheirOwnerReadItsFields) {
  auto host = MakePanel();
  auto panel = MakePanel();
  Timers::After(1, panel->Bind(&Panel::Pay));
  Timers::After(1, panel->BindWeak(&Panel::Pay));
  Timers::After(1, panel->Bind(&Panel::UseObject));
  panel->CallAfter(1, panel->Bind(&Panel::Pay));
  host->StartTask(panel->PayAfter(2));
  Destroy(panel->object());
  RunSeconds(3);
  // One 5 is from the first timer and one from the task, which runs under host. The weak call is
  // skipped, CallAfter ends with the panel, and UseObject fails with the error expected below.
  EXPECT_EQ(seen, (std::vector{5, 5}));
  ExpectError("empty reference to SceneObject");
}

TEST_F(LifetimeTest, ARefUsedAfterASceneLoadEndsOneCallback) {
  WriteContent("scenes/Other.yaml", "{}");
  // The panel goes with the old scene before the half second is over, so this call meets an empty
  // Ref. Its error must not stop the next timer.
  Timers::After(0.5f, Detached([](auto panel) { panel->Pay(); }, MakePanel()));
  Timers::After(0.5f, [] { seen.push_back(1); });
  Scenes::Load("Other");
  RunSeconds(1);
  ExpectError("empty reference to Panel");
  EXPECT_EQ(seen, std::vector{1});
}

TEST_F(LifetimeTest, TasksNestWaitInGameTimeAndEndWhenHidden) {
  auto panel = MakePanel();
  const TaskHandle task = panel->StartTask(panel->PayTwice());
  // A task runs up to its first wait inside StartTask, without waiting for a frame.
  EXPECT_EQ(seen, std::vector{0});
  Time::SetScale(0.5f);
  // At half speed, 0.5 s of game time takes 60 frames, so the payment must come on the 60th and
  // not before.
  RunFrames(59);
  EXPECT_EQ(seen.size(), 1u);
  RunFrames();
  EXPECT_EQ(seen.size(), 2u);
  panel->object()->SetActive(false);
  panel->object()->SetActive(true);
  RunSeconds(2);
  // Hiding ended the task for good; showing the object again does not resume it, and the second
  // payment never comes.
  EXPECT_TRUE(task.done() && seen.size() == 2);
}

TEST_F(LifetimeTest, ATaskThatStopsItselfRunsToItsNextWait) {
  auto panel = MakePanel();
  panel->StartTask(panel->StopItself());
  RunFrames(4);
  EXPECT_EQ(seen, std::vector{5});
}

TEST_F(LifetimeTest, AnErrorInANestedTaskEndsTheWholeTaskAndNamesItsObject) {
  auto panel = MakePanel();
  panel->StartTask(panel->AwaitFailure());
  RunFrames(3);
  ExpectError("Panel (Panel)");
  EXPECT_TRUE(seen.empty());
}

TEST_F(LifetimeTest, ARepeatingCallCanCancelItself) {
  auto panel = MakePanel();
  panel->CallEvery(0, 0.5f,
                   Detached(
                       [](auto panel) {
                         // On the third call the list holds 2 entries. The call cancels its own
                         // series but still finishes, which makes 3; uncancelled, 5 s would bring
                         // about ten.
                         if (seen.size() == 2) panel->CancelCalls();
                         panel->Pay();
                       },
                       panel));
  RunSeconds(5);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LifetimeTest, TimedCallsSurviveHidingKeepTheirBeatAndGoBeforeTasks) {
  auto panel = MakePanel();
  const TimerHandle once =
      panel->CallAfter(0.25f, Detached([](auto) { seen.push_back(1); }, panel));
  // 0.11 s is no whole number of frames: a call that counted from the frame it ran in would slip.
  panel->CallEvery(0.11f, 0.11f, Detached([](auto) { seen.push_back(2); }, panel));
  panel->object()->SetActive(false);
  panel->object()->SetActive(true);
  EXPECT_TRUE(once.pending());
  RunSeconds(1.11f);
  EXPECT_FALSE(once.pending());
  EXPECT_EQ(std::ranges::count(seen, 1), 1);
  // The beats fall at 0.11, 0.22 and so on up to 1.10. Counted from the frame it ran in, each
  // would take 7 frames, or 0.117 s, and only 9 would fit.
  EXPECT_EQ(std::ranges::count(seen, 2), 10);

  panel->CancelCalls();
  seen.clear();
  panel->StartTask(panel->PayAfter(0.5f));
  panel->CallAfter(0.5f, Detached([](auto) { seen.push_back(1); }, panel));
  RunSeconds(0.6f);
  // Both are due after the same half second. The timer was added last but goes first.
  EXPECT_EQ(seen, (std::vector{1, 5}));
}

TEST_F(LifetimeTest, APlainObjectEndsWithItsOwnerButItsActionsStaySafe) {
  auto record = MakeOwned<Record>();
  const Ref<Record> link = record;
  Timers::After(1, record->Bind([self = record.get()] { seen.push_back(self->value); }));
  {
    Record local;
    // A record on the stack cannot be kept in memory by its binding, so the call has to be dropped
    // when the block ends. The one above keeps its record and still reads 9.
    Timers::After(1, local.Bind([self = &local] { seen.push_back(self->value); }));
  }
  record.Reset();
  EXPECT_FALSE(link);
  EXPECT_THROW(record->value = 0, std::logic_error);
  RunSeconds(1.1f);
  EXPECT_EQ(seen, std::vector{9});
}

}  // namespace
