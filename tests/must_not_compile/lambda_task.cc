#include "engine/prelude.h"

void Begin(Component& host) {
  // The closure would be gone by the second step. It is refused while its type is still incomplete.
  // expected-error@*:* {{incomplete type}}
  // expected-error@*:* 0+ {{a task is a named function}}
  host.StartTask([]() -> Task { co_await NextFrame(); }());
}
