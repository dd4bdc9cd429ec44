#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "game/app/singleton.h"
#include "game/data/install/ab_version.h"
#include "game/data/local/player_proxy.h"

namespace Orv::Data {

// The hub of the data that lies outside the profile: the battle parameters, the store of data
// objects and the choice of configuration variant. Making it loads the local user record.
class DataCore : public Singleton<DataCore> {
 public:
  DataCore();

  template <class T>
  T& getNetworkProxy() {
    return *static_cast<T*>(modelNet.at(typeid(T)).get());
  }
  LocalIOManager& ioMgr() const { return store; }

  void CreateABVersion() { _abVer.emplace(); }
  // Throws before CreateABVersion.
  ABVersion& abVer() { return _abVer.value(); }

  // Set by the worker thread once start-up has the configuration in place.
  std::atomic<bool> DataReady = false;

 private:
  LocalIOManager& store;
  std::map<std::type_index, std::shared_ptr<void>> modelNet;
  std::optional<ABVersion> _abVer;
};

}  // namespace Orv::Data
