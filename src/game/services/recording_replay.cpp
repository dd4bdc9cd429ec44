#include "game/services/recording_replay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/services/contrast_test.h"

namespace {

int IntegerOf(const nlohmann::json& record, const char* key) {
  const auto member = record.find(key);
  return member != record.end() && member->is_number_integer() ? member->get<int>() : 0;
}

}  // namespace

bool RecordingReplay::RecordingRequirement::IsRecording() const {
  return enabled == 1 && groupID == pellam::ContrastTest::testGroupId();
}

std::optional<RecordingReplay> RecordingReplay::FromJson(const std::string& json) {
  const auto root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;

  RecordingReplay record;
  if (const auto list = root.find("replay"); list != root.end() && list->is_array()) {
    for (const auto& entry : *list) {
      record.replay.push_back({IntegerOf(entry, "groupID"), IntegerOf(entry, "enabled")});
    }
  }
  return record;
}

bool RecordingReplay::IsRecording() const {
  return std::ranges::any_of(replay, &RecordingRequirement::IsRecording);
}
