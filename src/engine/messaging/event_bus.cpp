/*
 * Keeps the listeners of named events and calls them when an event is delivered. Removing a
 * listener just marks it, and a sweep registered as a frame step erases the marked ones later, so
 * listeners can be removed while a broadcast runs. Delivery, queries and removal by match all go
 * by live(), which treats marked listeners and those whose owner's Ref tests false alike.
 */
#include "engine/messaging/event_bus.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"

namespace engine {

namespace {

struct Subscription {
  EventBus::Listener listener;
  // None for a listener that belongs to no object.
  std::optional<Ref<const Object>> owner;
  bool removed = false;

  bool live() const { return !removed && (!owner || *owner); }
  const Object* ownerObject() const { return owner ? owner->get() : nullptr; }
};

struct Channel {
  // Shared with the broadcasts under way.
  std::vector<std::shared_ptr<Subscription>> subscriptions;
  bool permanent = false;

  void RemoveOwnedBy(const Object* owner) const {
    // The test for null matters: listeners without an owner also report null, and would otherwise
    // all be removed by a null `owner`.
    for (const auto& each : subscriptions) each->removed |= owner && each->ownerObject() == owner;
  }
};

// Built at first use, so code that runs during static initialisation can already reach it.
// std::less<> allows lookups by string_view without making a string.
std::map<std::string, Channel, std::less<>>& Channels() {
  static std::map<std::string, Channel, std::less<>> channels;
  return channels;
}

// Looking up an unknown event yields a shared empty channel and adds nothing to the map.
const Channel& ChannelOf(std::string_view event) {
  static const Channel kUnknown;
  const auto found = Channels().find(event);
  return found == Channels().end() ? kUnknown : found->second;
}

// Lets go of ended listeners, and so of the objects they pin.
void SweepListeners() {
  for (auto& [event, channel] : Channels()) {
    std::erase_if(channel.subscriptions, [](const auto& each) { return !each->live(); });
  }
}

// Moves the old map out before destroying it, so a destructor that calls back into the bus finds a
// valid, empty map.
void ForgetEvents() { std::exchange(Channels(), {}); }

[[maybe_unused]] const bool kCleansUpAtSceneLoads = [] {
  Scenes::cleanUp.Add(&EventBus::CleanUp);
  return true;
}();

}  // namespace

REGISTER_FRAME_STEP(Phase::End, 0, SweepListeners);
REGISTER_FRAME_STEP(Phase::Reset, 0, ForgetEvents);

void EventBus::Remove(std::string_view event, const Object* owner) {
  ChannelOf(event).RemoveOwnedBy(owner);
}

void EventBus::RemoveAllOf(const Object* owner) {
  for (const auto& [event, channel] : Channels()) channel.RemoveOwnedBy(owner);
}

void EventBus::MarkPermanent(std::string_view event) {
  // Creates the channel if needed, so an event can be marked before anyone subscribes.
  Channels()[std::string(event)].permanent = true;
}

bool EventBus::IsPermanent(std::string_view event) { return ChannelOf(event).permanent; }

bool EventBus::HasListeners(std::string_view event) {
  return std::ranges::any_of(ChannelOf(event).subscriptions, &Subscription::live);
}

void EventBus::CleanUp() {
  for (const auto& [event, channel] : Channels()) {
    for (const auto& each : channel.subscriptions) each->removed |= !channel.permanent;
  }
}

void EventBus::Subscribe(std::string_view event, Listener listener, const Object* owner) {
  Subscription subscription{std::move(listener)};
  if (owner) subscription.owner = owner;
  Channels()[std::string(event)].subscriptions.push_back(
      std::make_shared<Subscription>(std::move(subscription)));
}

void EventBus::RemoveLatest(std::string_view event,
                            const std::function<bool(const std::any&)>& matches) {
  const auto& subscriptions = ChannelOf(event).subscriptions;
  // Searches from the newest and marks one match, so a listener that was added twice stays
  // subscribed once.
  const auto found = std::find_if(subscriptions.rbegin(), subscriptions.rend(), [&](auto& each) {
    return each->live() && matches(each->listener.action);
  });
  if (found != subscriptions.rend()) (*found)->removed = true;
}

void EventBus::Deliver(std::string_view event, const std::type_info& signature,
                       const void* arguments) {
  // Iterates over a copy, because a listener may subscribe and so reallocate the original. New
  // listeners wait for the next broadcast, while live() skips those that an earlier listener has
  // just removed.
  for (const auto& each : std::vector(ChannelOf(event).subscriptions)) {
    if (!each->live()) continue;
    const std::type_info& wanted = *each->listener.signature;
    // A listener without parameters, whose signature is the empty tuple, hears the event whatever
    // it carries.
    if (wanted == signature || wanted == typeid(std::tuple<>)) {
      Guarded(each->ownerObject(), [&] { each->listener.call(arguments); });
    } else {
      Log::Error("The event \"{0}\" carries {1}, but a listener takes {2}", event,
                 TypeName(signature), TypeName(wanted));
    }
  }
}

}  // namespace engine
