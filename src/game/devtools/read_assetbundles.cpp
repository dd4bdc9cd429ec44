/*
 * Loads models and scenes from asset bundles in several ways and puts copies of the models into
 * the scene. The main path walks the target list, skips names without a bundle file, and for the
 * others runs load, copy, unload and shader repair in that order. The remaining operations are
 * separate trials: a loader call with a callback, a file request awaited in a task, a whole bundle
 * at once, and scenes. The models go through Place, which appends the copies to the shared list of
 * placed objects. Scenes bypass that list.
 */
#include "game/devtools/read_assetbundles.h"

#include "engine/assets/bundle.h"
#include "engine/core/instantiate.h"
#include "engine/system/files.h"
#include "engine/system/web_request.h"
#include "game/app/device/device_info.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/devtools/missing_assets.h"

namespace Orv::Test {

using Loader::ResCacheMode;
using Loader::ResLoaderMgr;
using Missing::Target_Missing;

REGISTER_COMPONENT(ReadAssetbundles);

// The operations are registered by name so that they can be called from a scene. The task wwwload
// is left out because SecondWay is its entry, and the list of placed copies is not a field here,
// so it is filled only at run time.
void ReadAssetbundles::Describe(Type<ReadAssetbundles>& type) {
  type.Method("makeUpTarget", &ReadAssetbundles::makeUpTarget)
      .Method("OneWay", &ReadAssetbundles::OneWay)
      .Method("SecondWay", &ReadAssetbundles::SecondWay)
      .Method("loadAll", &ReadAssetbundles::loadAll)
      .Method("makeUpField", &ReadAssetbundles::makeUpField)
      .Method("LoadAllField", &ReadAssetbundles::LoadAllField);
}

// The list is a function-local static: it is built on the first call, and the reference stays
// valid for the rest of the run. A name serves twice, whole as the bundle's file name and, after
// the @, as the asset's name inside it, so a new entry has to match both.
const std::vector<std::string>& ReadAssetbundles::Targets() {
  static const std::vector<std::string> targets = {"CmsDefault@TargetDefault",
                                                   "CmsDefault@TargetDefault_Small",
                                                   "CmsDefault@TargetDefault_tutorial_x10",
                                                   "CmsDefault@TargetRiseUp",
                                                   "CmsDefault@MoveTargetCircleWave",
                                                   "CmsDefault@PendulumTarget",
                                                   "CmsDefault@Target08",
                                                   "CmsDefault@Target10",
                                                   "CmsDefault@Target11",
                                                   "CmsDefault@Target12",
                                                   "CmsBalloon@BalloonTarget",
                                                   "CmsDefault@StageMoveTargeWaveLeftRight",
                                                   "CmsBalloon@BaloonTargetRed",
                                                   "CmsDefault@TargetSingle",
                                                   "CmsDefault@TargetDefaultDrone",
                                                   "CmsBingo@TargetBingo",
                                                   "CmsDefault@LineBingoTarget",
                                                   "CmsBingo@TargetBingo_small",
                                                   "CmsDefault@StageMoveTargetLeftRight",
                                                   "CmsDefault@StageMoveTargetUpDown",
                                                   "CmsDefault@StageMoveTargetCircle",
                                                   "CmsBalloon@BaloonTarget",
                                                   "CmsDefault@PendulumTarget_New",
                                                   "CmsBalloon@BalloonStageRed",
                                                   "CmsBalloon@BalloonStageBlue",
                                                   "CmsBalloon@DollBalloonRed",
                                                   "CmsEtc@DollWoodman",
                                                   "CmsBottle@Bottle01",
                                                   "CmsBottle@Bottle02",
                                                   "CmsBottle@Bottle03",
                                                   "CmsBottle@Bottle04",
                                                   "CmsBottle@Bottle05",
                                                   "CmsBottle@Bottle06",
                                                   "CmsBottle@Bottle07",
                                                   "CmsBarrel@Barrel",
                                                   "CmsDefault@FruitApple",
                                                   "CmsDefault@FruitMelon",
                                                   "CmsDefault@FruitOrange",
                                                   "CmsDefault@FruitPear",
                                                   "CmsDefault@FruitPineapple",
                                                   "CmsBarrel@Barrel_Move",
                                                   "CmsEtc@Table",
                                                   "CmsDefault@FruitCoconut",
                                                   "CmsEtc@Rock",
                                                   "CmsBarrel@Barrel_Large_2X",
                                                   "CmsMatryoshka@Matryoshka_1",
                                                   "CmsMatryoshka@Matryoshka_2",
                                                   "CmsMatryoshka@Matryoshka_3",
                                                   "CmsMatryoshka@Matryoshka_4",
                                                   "CmsMatryoshka@Matryoshka_5",
                                                   "CmsPlate@PlateBig_Blue",
                                                   "CmsPlate@PlateBig_Green",
                                                   "CmsPlate@PlateBig_Navy",
                                                   "CmsPlate@PlateBig_Orange",
                                                   "CmsPlate@PlateBig_Purple",
                                                   "CmsPlate@PlateBig_Red",
                                                   "CmsPlate@PlateBig_Yellow",
                                                   "CmsPlate@PlateNormal_Blue",
                                                   "CmsPlate@PlateNormal_Green",
                                                   "CmsPlate@PlateNormal_Navy",
                                                   "CmsPlate@PlateNormal_Orange",
                                                   "CmsPlate@PlateNormal_Purple",
                                                   "CmsPlate@PlateNormal_Red",
                                                   "CmsPlate@PlateNormal_Yellow",
                                                   "CmsPlate@PlateSmall_Blue",
                                                   "CmsPlate@PlateSmall_Green",
                                                   "CmsPlate@PlateSmall_Navy",
                                                   "CmsPlate@PlateSmall_Orange",
                                                   "CmsPlate@PlateSmall_Purple",
                                                   "CmsPlate@PlateSmall_Red",
                                                   "CmsPlate@PlateSmall_Yellow",
                                                   "CmsDefault@WindmillStand",
                                                   "CmsDefault@WindmillHead",
                                                   "CmsDefault@Target_bone",
                                                   "CmsDefault@Ball_Soccer",
                                                   "CmsPole@WoodenPole",
                                                   "CmsPole@WoodenPoleStone",
                                                   "CmsDistancesign@30",
                                                   "CmsDistancesign@40",
                                                   "CmsDistancesign@50",
                                                   "CmsDistancesign@60",
                                                   "CmsDistancesign@70",
                                                   "CmsDistancesign@80",
                                                   "CmsDistancesign@90",
                                                   "CmsDistancesign@100",
                                                   "CmsDistancesign@110",
                                                   "CmsDistancesign@120",
                                                   "CmsDistancesign@130",
                                                   "CmsDistancesign@140",
                                                   "CmsDistancesign@150",
                                                   "CmsBox@Box",
                                                   "CmsDefault@TargetDrone",
                                                   "CmsDefault@SoccerBall",
                                                   "CmsPin@BowlPin",
                                                   "CmsDefault@TargetDrone_1",
                                                   "CmsDefault@FruitApple_Pendulum",
                                                   "CmsDefault@FruitMelon_Pendulum",
                                                   "CmsDefault@FruitOrange_Pendulum",
                                                   "CmsDefault@FruitPear_Pendulum",
                                                   "CmsDefault@FruitPineapple_Pendulum",
                                                   "CmsDefault@FruitPendulun_Bone",
                                                   "CmsBottle@Mground",
                                                   "CmsBottle@MgroundBone",
                                                   "CmsDistancesign@160",
                                                   "CmsDistancesign@170",
                                                   "CmsDistancesign@180",
                                                   "CmsDistancesign@190",
                                                   "CmsDistancesign@200",
                                                   "CmsDistancesign@210",
                                                   "CmsDistancesign@220",
                                                   "CmsDistancesign@230",
                                                   "CmsDistancesign@240",
                                                   "CmsDistancesign@250",
                                                   "CmsAnimal@HuntBear",
                                                   "CmsAnimal@HuntRabbit",
                                                   "CmsAnimal@HuntDeer",
                                                   "CmsAnimal@SingleBear",
                                                   "CmsAnimal@SingleRabbit",
                                                   "CmsAnimal@SingleDeer",
                                                   "CmsAnimal@HuntRhino",
                                                   "CmsAnimal@HuntBird",
                                                   "CmsAnimal@HuntBirdandRabbit",
                                                   "CmsAnimal@HuntLion"};
  return targets;
}

// These names are joined to "BG/" as they stand, with no lower-casing, so they have to be written
// the way the scene bundles are named.
const std::vector<std::string>& ReadAssetbundles::Fields() {
  static const std::vector<std::string> fields = {"archery", "castle", "city",   "citynight",
                                                  "cliff",   "field",  "forest", "london"};
  return fields;
}

// Null is accepted and adds nothing, so callers can pass on a failed load without a test of their
// own. As a result the list holds one entry for each successful load, and its last entry is the
// copy made by the latest one.
void ReadAssetbundles::Place(const Ref<SceneObject>& loaded) {
  if (loaded) placed.push_back(Instantiate(loaded));
}

// Works through the list in one go and does not return until the last target is done. The list of
// placed copies is not cleared first, so a further call adds new copies behind the earlier ones.
void ReadAssetbundles::makeUpTarget() {
  // Two flags joined in one value, which every load of the loop shares.
  constexpr ResCacheMode kFromBundle = ResCacheMode::No_Cache | ResCacheMode::AssetBundle;
  ResLoaderMgr& loader = ResLoaderMgr::Instance();
  for (const std::string& name : Targets()) {
    // The path is built with forward slashes on every platform and then lower-cased:
    // "CmsDefault@TargetDefault" becomes "target/cmsdefault@targetdefault". The same string is
    // used for the file test, the load and the unload, so the three refer to one bundle.
    const std::string file = ToLower((std::filesystem::path("Target") / name).generic_string());
    // The extension is added for this test only; the loader gets the path without it. A target
    // whose file is absent is passed over without a warning, before any repair is begun for it.
    if (!Files::Exists(DeviceInfo::PersisitFullPath(file + ResLoaderMgr::AB_Ext))) continue;
    // The mesh step takes the name in its original case and runs ahead of the load, unlike the
    // shader step, which works on the finished copy.
    Target_Missing::MakeUpMesh(name);
    // The asset keeps its upper and lower case, unlike the file: "CmsDistancesign@30" gives "30".
    // Without an @, find returns npos, adding 1 wraps to 0, and the whole name would be used.
    const std::string asset = name.substr(name.find('@') + 1);
    // Declared outside the try block so that it is still null after an exception. The code below
    // then runs for a failed load too, and one unreadable bundle does not end the loop.
    Ref<SceneObject> loaded;
    try {
      loaded = loader.Load(file, asset, kFromBundle);
    } catch (const std::exception& error) {
      Log::Warning("The target bundle {0} cannot be read: {1}", file, std::string(error.what()));
    }
    // A bundle without its asset is closed all the same, and the next target follows.
    if (!loaded) Log::Warning("The target bundle {0} holds no {1}", file, asset);
    Place(loaded);
    // The unload comes after Place, when the copy has been made from the loaded template. It is
    // reached whether or not the load gave an object, so a bundle is not left open on the way to
    // the next target.
    loader.UnLoad(file);
    // The last entry belongs to this target only because a non-null object made Place append just
    // now. Without the test, a failed load would repair the previous target's copy again, or read
    // the back of an empty list.
    if (loaded) Target_Missing::MakeUpShader(name, placed.back());
  }
  // Runs once, after the last target and not inside the loop, and also when no bundle file was
  // found.
  Target_Missing::Clean();
}

// Only asks for the load. The copy is placed in the callback, so the list may be unchanged when
// this returns. The callback's two strings are ignored, and a null object is dropped by Place.
void ReadAssetbundles::OneWay() {
  ResLoaderMgr::Instance().LoadAsync("Bow/settype001_bow", {},
                                     ResCacheMode::No_Cache | ResCacheMode::AssetBundle, {},
                                     BindWeak([this](const Ref<SceneObject>& loaded, std::string,
                                                     std::string) { Place(loaded); }));
}

// Starts the coroutine and returns without waiting for its outcome, which shows only in the log or
// in the list of placed copies.
void ReadAssetbundles::SecondWay() { StartTask(wwwload()); }

Task ReadAssetbundles::wwwload() {
  const std::string address =
      "file:///" + (DeviceInfo::StreamingPath() / "Arm/arm01").generic_string();
  const WebRequest request = WebRequest::Get(address);
  // The coroutine is suspended here until the request has finished; the response must not be read
  // before that.
  co_await request;
  // A reference into the request, which therefore has to stay alive as long as the response is
  // used. Both live in the coroutine's frame.
  const WebResponse& response = request.response();
  if (!response.ok()) {
    // A failed request ends the task here with its error logged, and nothing is placed.
    Log::Error(response.error);
    co_return;
  }
  const Asset<Bundle> bundle = Bundle::FromText(response.body, "arm01");
  // A body that does not open as a bundle turns into null, which Place ignores, so that case
  // passes without a message.
  Place(bundle ? bundle->Template("arm01") : nullptr);
}

// Places whatever the one bundle delivers, in the order received. Unlike the walk through the
// target list, it tests for no file beforehand and runs no mesh or shader repair on the copies.
void ReadAssetbundles::loadAll() {
  ResLoaderMgr::LoadAssetsAsync("Target/cmsdefault", std::nullopt,
                                BindWeak([this](ResLoaderMgr::Templates loaded, std::string) {
                                  // Null entries are skipped by Place and do not stop the rest.
                                  for (const Ref<SceneObject>& each : loaded) Place(each);
                                }));
}

// The bundle is asked for by its path under BG, while the repair takes the bare field name; the
// two have to name the same field.
void ReadAssetbundles::makeUpField() {
  // The repair runs when the load has ended, also when the bundle could not be opened.
  ResLoaderMgr::LoadSceneAsync(
      "BG/archery", ResCacheMode::AssetBundle | ResCacheMode::SceneAdditive, {},
      BindWeak([](std::string) { Missing::Field_Missing::MakeUp("archery"); }));
}

// Requests the eight fields one after the other, without waiting for one to finish before the next
// is asked for. No callback is passed, so the repair that follows a load in makeUpField does not
// run here.
void ReadAssetbundles::LoadAllField() {
  for (const std::string& field : Fields()) {
    ResLoaderMgr::LoadSceneAsync("BG/" + field,
                                 ResCacheMode::AssetBundle | ResCacheMode::SceneAdditive);
  }
}

}  // namespace Orv::Test
