#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ketrova {

struct EventDispatcher;

// The parameters of an event, in the order in which they are sent.
using Parameters = std::vector<std::pair<std::string, std::string>>;

// An object of the platform that the SDK is given to attach its views to.
enum class HostObject { Activity, PlayerView };

using Argument = std::variant<bool, int, float, double, std::string, std::vector<int>, Parameters,
                              HostObject, std::shared_ptr<EventDispatcher>>;
using Arguments = std::vector<Argument>;

// The platform's side of the advertising-and-analytics SDK, whose methods are called by name.
class Invoker {
 public:
  virtual ~Invoker() = default;

  // Gives the answer of a method that asks a question, and false for the others. Throws for a
  // method that the SDK does not have.
  virtual bool Call(std::string_view method, const Arguments& arguments) = 0;

  virtual std::string DeviceCode() const = 0;
  virtual std::string AndroidId() const = 0;
};

}  // namespace ketrova
