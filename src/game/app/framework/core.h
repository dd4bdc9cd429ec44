#pragma once

#include "engine/prelude.h"

class DetectHardware;

namespace Orv::Data {
class DataCore;
}
namespace Orv::Entity {
class MediatorManager;
}
namespace Orv::FSM {
class DeviceFSM;
class GamePlayFSM;
}  // namespace Orv::FSM
namespace Orv::Loader {
class ResLoaderMgr;
}
namespace Orv::Sound {
class SoundManager;
}
namespace Orv::Util {
class AsyncTask;
class RigAsyncTask;
}  // namespace Orv::Util

namespace OrvCore {

// The framework's services. They are empty until the boot has run both phases; each one is also its
// class's Instance(), which works without a boot.
class Core {
 public:
  enum class Init_Phase { none, phase_default, phase_finish };

  static void defaultRun();
  static void Initialize();
  static Orv::Data::DataCore& DCore();

  static inline Ref<Orv::FSM::DeviceFSM> DevFSM;
  static inline Ref<Orv::FSM::GamePlayFSM> GameFSM;
  static inline Ref<Orv::Util::RigAsyncTask> RigTask;
  static inline Ref<Orv::Util::AsyncTask> ThreadTask;
  static inline Ref<Orv::Entity::MediatorManager> MediatorMgr;
  static inline Ref<Orv::Loader::ResLoaderMgr> ResLoader;
  static inline Ref<Orv::Sound::SoundManager> Sound;
  static inline Ref<DetectHardware> hardware;
  static inline Init_Phase phase = Init_Phase::none;
};

}  // namespace OrvCore
