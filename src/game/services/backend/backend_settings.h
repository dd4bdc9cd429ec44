#pragma once

#include <string>

// Where the online services live. The game ships with none of them set, and a request to an unset
// address fails without opening a connection.
struct BackendSettings {
  static BackendSettings& Current() {
    static BackendSettings settings;
    return settings;
  }

  std::string backendEndpoint;
  std::string eventEndpoint;
  std::string firstGeoService;
  std::string secondGeoService;
};
