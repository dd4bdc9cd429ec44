/*
 * Implements the invoker by recording instead of acting, so that tests can compare calls as plain
 * text. Each call adds its method name to calls, and those whose name starts with log also add
 * their arguments to events.
 */
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/services/sdk/invoker.h"

// An SDK that only takes notes. The test plays its callbacks through EventAgent's triggers.
class FakeSdk : public Object, public ketrova::Invoker {
 public:
  bool Call(std::string_view method, const ketrova::Arguments& arguments) override {
    calls.emplace_back(method);
    if (method.starts_with("log")) events.push_back(Describe(arguments));
    // A method answers false unless the test has put its name into answersYes beforehand.
    return answersYes.contains(std::string(method));
  }
  std::string DeviceCode() const override { return device; }
  std::string AndroidId() const override { return "id"; }

  int Count(const std::string& method) const {
    return static_cast<int>(std::ranges::count(calls, method));
  }

  std::string device = "phone";
  std::set<std::string> answersYes;
  std::vector<std::string> calls;
  // Each as "name key=value key=value".
  std::vector<std::string> events;

 private:
  // Only strings and parameter sets leave words; other kinds of argument are passed over. The text
  // fail followed by the parameter Type with value X reads "fail Type=X".
  static std::string Describe(const ketrova::Arguments& arguments) {
    std::vector<std::string> words;
    for (const ketrova::Argument& argument : arguments) {
      if (const auto* text = std::get_if<std::string>(&argument)) words.push_back(*text);
      if (const auto* parameters = std::get_if<ketrova::Parameters>(&argument)) {
        for (const auto& [key, value] : *parameters) words.push_back(key + "=" + value);
      }
    }
    return Join(words, " ");
  }
};
