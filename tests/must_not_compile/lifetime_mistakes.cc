#include "engine/prelude.h"

class Panel : public Component {
  void BareThis() {
    Action<> bare = [this] { Close(); };  // expected-error {{no viable conversion}}
    Action<> bound = Bind([this] { Close(); });
  }

  // expected-error@engine/core/task.h:* {{a task takes its parameters by value}}
  Task ByReference(const std::string& text) { co_await NextFrame(); }

  void Close() {}
};
