/*
 * Parses the upload configuration from JSON and answers yes when at least one entry with enabled
 * equal to 1 names the current test group.
 */
#include "game/services/recording_replay.h"

#include <algorithm>

#include "engine/system/json.h"
#include "game/services/contrast_test.h"

bool RecordingReplay::RecordingRequirement::IsRecording() const {
  return enabled == 1 && groupID == pellam::ContrastTest::testGroupId();
}

std::optional<RecordingReplay> RecordingReplay::FromJson(const std::string& json) {
  return engine::FromJson<RecordingReplay>(json);
}

bool RecordingReplay::IsRecording() const {
  return std::ranges::any_of(replay, &RecordingRequirement::IsRecording);
}
