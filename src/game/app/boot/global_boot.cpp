/*
 * Brings the application up and then looks after it while it runs. OnCreate settles the test
 * group, starts ketrova and the core, and asks for the data to be unpacked. From there control
 * moves by callbacks, through Installed to LoadTables, which sends STARTUP once the tables are
 * loaded. A failed unpacking, or tables still damaged after a second unpacking, leads to an error
 * panel instead. Later, Update sends the periodic reports, and the other handlers react to scene
 * changes, pausing and quitting.
 */
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/app/boot/error_view.h"
#include "game/app/framework/core.h"
#include "game/app/framework/kiln_facade.h"
#include "game/app/framework/state_machines.h"
#include "game/app/global_data_source.h"
#include "game/app/sound/bg_music.h"
#include "game/app/tasks/async_task.h"
#include "game/data/install/copy_on_install.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/table_file.h"
#include "game/services/contrast_test.h"
#include "game/services/pyx_ext.h"
#include "game/services/sdk/ketrova_proxy.h"

using ketrova::KetrovaProxy;
using Orv::FSM::DeviceState;
using OrvCore::Core;
using pellam::ContrastTest;
using pellam::PyxExt;

namespace {

constexpr char kInstalledVersionKey[] = "APP_VERSION";
constexpr char kNewGroupKey[] = "CONTRAST_NEW";
constexpr int kNoGroup = -1;
constexpr int kPlayTimeSeconds = 30;
constexpr float kRecordingSeconds = 180;
constexpr float kSecondsBetweenRecords = 10;

// Turns {"a":"[{\"b\":1}]"} into {"a":[{"b":1}]}: the backslashes go first, which leaves the
// quotes around the brackets bare for the next two replacements. A text that still does not parse
// is logged, and the earlier configuration stays.
void TakeRemoteConfig(std::string text) {
  // The array arrives as a quoted, escaped text inside the object.
  text = Replace(Replace(Replace(text, "\\", ""), "\"[", "["), "]\"", "]");
  if (auto config = RecordingReplay::FromJson(text)) {
    GlobalDataSource::Instance().jsonCfgs = std::move(config);
  } else {
    Log::Error("The remote configuration is not JSON");
  }
}

// The refusals of a file that cannot be written, which name it.
std::string_view UnwritableScreen(Orv::Data::CopyOnInstall::Failure failure) {
  using Failure = Orv::Data::CopyOnInstall::Failure;
  if (failure == Failure::FolderInTheWay) return "UnPack/FolderInTheWayRoot";
  if (failure == Failure::FileInTheWay) return "UnPack/FileInTheWayRoot";
  return "UnPack/UnwritableDataRoot";
}

}  // namespace

REGISTER_COMPONENT(Global);

void Global::OnCreate() {
  // The login event reports what the previous run left behind.
  const std::string lastVersion = Prefs::GetString(kInstalledVersionKey, "0");
  // Read, like the version above, before it can be overwritten: InitContrastTest may store a new
  // group, and LoadTables stores the running version.
  const int lastGroup = Prefs::GetInt(ContrastTest::CONTRAST_TEST_KEY());

  Application::SetKeepsScreenAwake(true);
  Scenes::Persist(object());
  // Must precede InitKetrova, which reads the group back from the preferences.
  InitContrastTest();
  InitKetrova();
  PyxExt::LogLoginStep(PyxExt::LoginStep::ketrovaInit);
  PyxExt::LogPlayerLogin(lastVersion, ToString(lastGroup));
  Core::defaultRun();
  ReadFinished();
  Time::SetScale(1);
  if (!Prefs::Has(physicalVaule)) Prefs::SetInt(physicalVaule, physicalStandard);
  Scenes::activeChanged.Add(BindWeak(&Global::OnSceneChanged));
}

void Global::OnDestroy() { Scenes::activeChanged.RemoveAllOf(this); }

void Global::InitContrastTest() {
  const std::string key = ContrastTest::CONTRAST_TEST_KEY();
  int group = Prefs::GetInt(key, kNoGroup);
  // A stored group is kept only while it is still a valid id; otherwise one is drawn and stored.
  // The second key marks the run that drew the group, and the next run that keeps the group
  // removes it.
  if (group != kNoGroup && ContrastTest::ValidateGroupId(group)) {
    Prefs::Remove(kNewGroupKey);
  } else {
    group = ContrastTest::RandomGroupId();
    Prefs::SetInt(key, group);
    Prefs::SetInt(kNewGroupKey, 1);
  }
  ContrastTest::Init(group);
}

void Global::InitKetrova() {
  const int group = Prefs::GetInt(ContrastTest::CONTRAST_TEST_KEY());
  const auto takeUserId = [](int group, const std::string& id) {
    GlobalDataSource::Instance().SetUserId(id);
    KetrovaProxy::LogEvent(Format("groupID_{0}", group),
                           ketrova::Parameters{{"groupID", ToString(group)}});
  };
  // The group is bound to the callback, so the event sent when the user id arrives names the group
  // this run started with.
  KetrovaProxy::Init(KetrovaProxy::BANNER_STYLE_STANDALONE_BOTTOM, 1, group, false,
                     &TakeRemoteConfig, Detached(takeUserId, group));
}

void Global::ReadFinished() {
  InitFacade();
  // One action serves as both callbacks, so either way of finishing without a refusal goes on to
  // the tables.
  const Action<> installed = Bind(&Global::Installed);
  Orv::Data::CopyOnInstall::ApplicationOn(this, Core::DCore(), {}, installed, installed,
                                          [] { RefuseUnpacking(); });
}

void Global::InitFacade() {
  OrvCore::KilnFacade::Instance().Initialize();
  Core::GameFSM->registerStateReceiver(GetComponent<BGMusic>());
}

void Global::Installed() { LoadTables(true); }

// The refusal names what stopped the unpacking: the game's own damaged copy, a full disk, or the
// file that cannot be written and why.
void Global::RefuseUnpacking() {
  using Orv::Data::CopyOnInstall;
  using Failure = CopyOnInstall::Failure;
  const Failure failure = CopyOnInstall::failure();
  if (failure == Failure::DamagedArchive) {
    CreateObject("UnPack/DataDamagedRoot");
  } else if (failure == Failure::NoRoom) {
    CreateObject("UnPack/RoomIsFullRoot");
  } else if (const auto screen = CreateObject<ErrorView>(UnwritableScreen(failure))) {
    // The panel puts the subject into its message in its Start, so the path has to be set right
    // after the copy is made.
    screen->SetSubject(CopyOnInstall::failedPath().string());
  }
}

// Damaged tables are unpacked again from the game's own archive; if that copy is damaged too, the
// game says so and goes no further.
void Global::LoadTables(bool mayUnpackAgain) {
  const auto loaded = [] {
    readPresets();
    Notify(OrvCore::EventsEnum::STARTUP);
  };
  // The flag limits the repair to one round: LoadTables(true) finds damage, unpacks and calls
  // LoadTables(false), and damage found then shows the panel and stops. Without it, a damaged
  // archive would be unpacked over and over.
  const auto damaged = Bind([this, mayUnpackAgain] {
    // Asked for before the flag is tested, so it also holds for the run that gives up.
    Orv::Data::CopyOnInstall::RepeatAtNextStart();
    if (!mayUnpackAgain) {
      Log::Error("The game's own copy of {0} is damaged too; the game cannot start",
                 pellam::table_file::kFileName);
      CreateObject("UnPack/DataDamagedRoot");
      return;
    }
    Log::Error("{0} is unpacked again from the game's archive", pellam::table_file::kFileName);
    const Action<> again = Bind([this] { LoadTables(false); });
    Orv::Data::CopyOnInstall::ApplicationOn(this, Core::DCore(), {}, again, again,
                                            [] { RefuseUnpacking(); });
  });
  StartTask(DataManager::Instance().GetTableData(loaded, damaged));
  Prefs::SetString(kInstalledVersionKey, Application::version());
}

void Global::Start() {
  lastUpdateTime = Time::real();
  LoadSplashPanel();
  PyxExt::LogLoginStep(PyxExt::LoginStep::splashUI);
}

void Global::LoadSplashPanel() {
  if (Scenes::activeName() != SceneName::SplashScene) return;
  preScene = SceneName::SplashScene;
  CreateObjectAsync("UnPack/LoadingPanel_EN");
}

void Global::Update() {
  const float now = Time::real();
  // Counting restarts from the current time, not from the due time: with a last report at 10 s, a
  // frame at 40.2 s reports 30 seconds, and the next report is due at 70.2 s.
  if (!Profile().IsOut72Hours() && now - lastUpdateTime >= kPlayTimeSeconds) {
    lastUpdateTime = now;
    PyxExt::LogGameTime(kPlayTimeSeconds);
  }
  const GlobalDataSource& data = GlobalDataSource::Instance();
  // Uploads run only in the first 180 seconds of a recording and at least 10 seconds apart, so one
  // recording gives at most 18.
  if (data.UpdateRecordLevelData && now - data.RecordLevelDataBeginTime < kRecordingSeconds &&
      now - lastUpdateRecordDataTime >= kSecondsBetweenRecords) {
    lastUpdateRecordDataTime = now;
    data.UploadUserData(Tarsk::GlobalConstans::recordBattle);
  }
}

void Global::OnSceneChanged(const std::string& /*previous*/, const std::string& next) {
  if (next == SceneName::GameScene) keepStamina(object());
}

void Global::OnApplicationPause(bool paused) {
  if (Core::DevFSM)
    Core::DevFSM->handleStateChg(paused ? DeviceState::GamePaused : DeviceState::GameResume);
}

void Global::OnApplicationQuit() {
  // Without the device state machine there is neither a quit state to send nor a Join; with it,
  // the state goes out first.
  if (!Core::DevFSM) return;
  Guarded(this, [] { Core::DevFSM->handleStateChg(DeviceState::GameQuit); });
  Core::ThreadTask->Join();
}
