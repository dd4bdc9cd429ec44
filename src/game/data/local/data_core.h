#pragma once

#include <atomic>
#include <concepts>
#include <optional>

#include "game/data/install/ab_version.h"
#include "game/data/local/player_proxy.h"

namespace Orv::Data {

// The hub of the data that lies outside the profile: the store of data objects, the battle
// parameters and the choice of configuration variant.
class DataCore {
 public:
  // The first call loads the local user record.
  static DataCore& Instance();

  template <std::same_as<PlayerProxy> T>
  T& getNetworkProxy() {
    return playerProxy;
  }
  LocalIOManager& ioMgr() const { return store; }

  void CreateABVersion() { _abVer.emplace(); }
  // Throws before CreateABVersion.
  ABVersion& abVer() { return _abVer.value(); }

  // Set by the worker thread once start-up has the configuration in place.
  std::atomic<bool> DataReady = false;

 private:
  DataCore();

  LocalIOManager& store;
  PlayerProxy playerProxy;
  std::optional<ABVersion> _abVer;
};

}  // namespace Orv::Data
