/*
 * Checks the two ways of passing messages: the event bus, which calls bound listeners by the name
 * of an event, and the facade, which runs commands and then mediators. Listeners, commands and
 * mediators write into one shared string, so that a single comparison shows who was called, how
 * often and in which order. The fixture empties that string before each test.
 */
#include "engine/messaging/event_bus.h"
#include "engine/messaging/facade.h"
#include "support/engine_test.h"

namespace {

std::string heard;

class MessagingTest : public EngineTest {
 protected:
  MessagingTest() { heard.clear(); }
};

class Ear : public Object {
 public:
  void Hear(int number, const std::string& text) { heard += Format("{0}{1} ", number, text); }
  void Ring() { heard += "ring "; }
};

TEST_F(MessagingTest, TheBusChecksArgumentTypes) {
  const auto ear = MakeOwned<Ear>();
  EventBus::Add<int, std::string>("E", ear->Bind(&Ear::Hear));
  EventBus::Add("E", ear->Bind(&Ear::Ring));
  EventBus::Broadcast("E", 1, "a");
  // Hear takes an int, so it is skipped and an error is reported, while Ring, which takes no
  // arguments, is still called.
  EventBus::Broadcast("E", 2.0f, "b");
  ExpectError("\"E\" carries");
  EventBus::Remove<int, std::string>("E", ear->Bind(&Ear::Hear));
  EventBus::Broadcast("E", 3, "c");
  EventBus::Broadcast("unheard");
  EXPECT_EQ(heard, "1a ring ring ring ");
}

constexpr EventName<int, std::string> kHeard{"E"};
// Turns a call that must not compile into a value, so that the assertions below can check that
// wrong types are rejected at compile time.
template <class Listener>
concept Hears = requires(Listener listener) { EventBus::Add(kHeard, listener); };
template <class... Values>
concept Tells = requires(Values... values) { EventBus::Broadcast(kHeard, values...); };
static_assert(Hears<Action<int, std::string>> && Hears<Action<>>);
static_assert(!Hears<Action<float, std::string>> && !Hears<Action<int>>);
static_assert(Tells<int, const char*> && !Tells<int> && !Tells<std::string, int>);

TEST_F(MessagingTest, ANamedEventCarriesItsTypesToBothKindsOfListener) {
  const auto ear = MakeOwned<Ear>();
  EventBus::Add(kHeard, ear->Bind(&Ear::Hear));
  EventBus::Add(kHeard, ear->Bind(&Ear::Ring));
  EventBus::Broadcast(kHeard, 1, "a");
  // A typed name and its plain text mean the same event, so this reaches the listeners added
  // through kHeard.
  EventBus::Broadcast("E", 2, "b");
  // Removing by owner drops both of its listeners at once, whatever arguments they take.
  EventBus::Remove(kHeard, ear.get());
  EventBus::Broadcast(kHeard, 3, "c");
  EXPECT_EQ(heard, "1a ring 2b ring ");
}

TEST_F(MessagingTest, ListenersMayComeGoAndFailDuringABroadcast) {
  const auto ear = MakeOwned<Ear>();
  // The first listener removes those of ear, Ring among them, adds a new one and throws. Ring must
  // then stay silent, the new one waits for a later broadcast, and the exception is reported
  // without stopping the last listener.
  EventBus::Add("E", Detached(
                         [](auto removed) {
                           EventBus::Remove("E", removed.get());
                           EventBus::Add("E", [] { heard += "late "; });
                           throw std::runtime_error("deaf");
                         },
                         ear.ref()));
  EventBus::Add("E", ear->Bind(&Ear::Ring));
  EventBus::Add("E", [] { heard += "last "; });
  EventBus::Broadcast("E");
  ExpectError("deaf");
  EXPECT_EQ(heard, "last ");
}

TEST_F(MessagingTest, OnlyPermanentEventsOfLivingOwnersOutlastASceneLoad) {
  WriteContent("scenes/Empty.yaml", "children: {}");
  auto ear = MakeOwned<Ear>();
  EventBus::Add("passing", ear->Bind(&Ear::Ring));
  EventBus::AddPermanent("lasting", ear->Bind(&Ear::Ring));
  ASSERT_TRUE(Scenes::LoadNow("Empty"));
  EXPECT_FALSE(EventBus::HasListeners("passing"));
  EXPECT_TRUE(EventBus::HasListeners("lasting"));

  // Counted while ear still lives: the bus must neither call a listener whose owner is gone nor
  // keep that owner in memory.
  const int objectsBefore = Object::CountInMemory();
  ear.Reset();
  EventBus::Broadcast("lasting");
  RunFrames(2);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Object::CountInMemory(), objectsBefore - 1);
}

template <char Letter>
class Say : public Command {
  void Execute(const Notification&) override { heard += Letter; }
};

class SayBoth : public MacroCommand {
 public:
  SayBoth() {
    AddSubCommand<Say<'1'>>();
    AddSubCommand<Say<'2'>>();
  }
};

// Answers "go" with its name, then removes the mediator that the notification's type names.
class Echo : public Mediator {
 public:
  explicit Echo(std::string name) : Mediator(std::move(name), {}) {}

  std::vector<std::string> ListNotificationInterests() const override { return {"go", "fail"}; }
  void HandleNotification(const Notification& notification) override {
    if (notification.name == "fail") throw std::runtime_error("failed");
    // Removal comes before the name is written, so "go" with type "b" gives "-" from b and then
    // "a"; b, already removed, is not told. With type "a" the mediator removes itself and must
    // still live to write its name.
    facade()->RemoveMediator(notification.type);
    heard += name();
  }
  void OnRemove() override { heard += "-"; }
};

TEST_F(MessagingTest, TheFacadeRunsCommandsThenMediators) {
  const auto facade = MakeOwned<Facade>();
  facade->RegisterCommand<SayBoth>("go");
  for (const char* name : {"a", "b", "c"}) facade->RegisterMediator(MakeOwned<Echo>(name));
  EXPECT_FALSE(facade->RegisterMediator(MakeOwned<Echo>("a")));

  facade->SendNotification("go", {}, "b");
  facade->SendNotification("other");
  facade->SendNotification("go", {}, "a");
  EXPECT_EQ(heard, "12-ac12-ac");
  // Only c is left to hear this, and unlike the bus the facade lets the exception through to the
  // sender.
  EXPECT_THROW(facade->SendNotification("fail"), std::runtime_error);
}

}  // namespace
