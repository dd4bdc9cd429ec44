#pragma once

#include <optional>
#include <string>
#include <vector>

// The remote configuration that says which A/B groups upload their user-data record.
struct RecordingReplay {
  struct RecordingRequirement {
    int groupID = 0;
    int enabled = 0;

    void Fields(auto& field) {
      field("groupID", groupID);
      field("enabled", enabled);
    }
    bool IsRecording() const;
    // Recording is never limited to a country.
    bool IsInCountry(const std::string& /*country*/) const { return false; }
  };

  // None for a text that is not a JSON object. Members that are missing or of the wrong type keep
  // their defaults.
  static std::optional<RecordingReplay> FromJson(const std::string& json);

  void Fields(auto& field) { field("replay", replay); }
  bool IsRecording() const;

  std::vector<RecordingRequirement> replay;
};
