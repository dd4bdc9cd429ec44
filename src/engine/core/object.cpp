/*
 * Carries an object from creation to freed memory. Release runs the object's own hook, then Retire
 * marks the shared lifeline dead, so that Refs read false, and queues the object. FreeRetired
 * later deletes what nothing pins.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

int objectsInMemory = 0;

// Never freed, because static owners let go of their objects after main() has returned.
std::vector<Object*>& Retired() {
  static auto& retired = *new std::vector<Object*>;
  return retired;
}

}  // namespace

void detail::LifelineHandle::Free(Lifeline* line) { delete line; }

detail::Lifeline* detail::LifelineOf(const Object* object) {
  return object ? object->line_.get() : nullptr;
}

void detail::ThrowEmpty(const std::type_info& pointerType, const char* handleKind) {
  throw std::logic_error(
      Format("use of an empty {0} to {1}", handleKind, TrimEnd(TypeName(pointerType), "*")));
}

// Starts at 0 handles because line_ counts itself; starting at 1, the record would never be freed.
Object::Object() : line_(new detail::Lifeline{.object = this, .handles = 0}) { ++objectsInMemory; }

Object::~Object() {
  line_.get()->alive = false;
  line_.get()->object = nullptr;
  --objectsInMemory;
}

std::string Object::debugName() const { return TypeName(typeid(*this)); }

int Object::CountInMemory() { return objectsInMemory; }

void Object::Release() {
  // An error in the hook is logged and the object still retires.
  Guarded(this, [this] { OnRelease(); });
  Retire();
}

void Object::Retire() {
  // A second call must not queue the object again, or it would be deleted twice.
  if (!alive()) return;
  line_.get()->alive = false;
  for (EventBase* event : events_) event->Clear();
  Retired().push_back(this);
}

void Object::FreeRetired() {
  // Freeing one object can unpin or release others.
  for (bool freed = true; freed;) {
    freed = false;
    // Takes the whole list first, so objects retired by a destructor go to a fresh list, which the
    // next round walks.
    for (Object* object : std::exchange(Retired(), {})) {
      if (object->line_.get()->pins > 0) {
        Retired().push_back(object);
        continue;
      }
      delete object;
      freed = true;
    }
  }
}

void ReportFailure(const Object* where, const std::exception& error) {
  Log::Error("{0}: {1}", where ? where->debugName() : "callback", std::string(error.what()));
}

}  // namespace engine
