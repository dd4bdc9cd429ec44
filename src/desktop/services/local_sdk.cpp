/*
 * Answers the game's SDK calls on this machine, with cards, a banner and a rectangle of its own.
 * Calls come in by name through Call(), which writes them to the journal and passes them on.
 * Enabling a format creates a slot, Update() marks the slot loaded once its time has come, and
 * showing a full-screen format empties it again. Results go back through the triggers of
 * EventDispatcher, so the game has to send its dispatcher with an init call before any slot can
 * load.
 */
#include "desktop/services/local_sdk.h"

#include <set>
#include <stdexcept>

#include "desktop/services/ad_card.h"
#include "engine/system/crypto.h"
#include "engine/system/device.h"
#include "engine/system/paths.h"
#include "game/services/sdk/event_agent.h"
#include "game/services/sdk/ketrova_proxy.h"

namespace desktop {
namespace {

using ketrova::Arguments;
using ketrova::EventDispatcher;
using ketrova::KetrovaProxy;

constexpr int kBanner = KetrovaProxy::ADFORMAT_BANNER;
constexpr int kInterstitial = KetrovaProxy::ADFORMAT_INTERSTITIALAD;
constexpr int kRewarded = KetrovaProxy::ADFORMAT_REWARDEDAD;
constexpr int kRewardedInterstitial = KetrovaProxy::ADFORMAT_REWARDEDINTERSTITIALAD;
constexpr int kOpen = KetrovaProxy::ADFORMAT_OPENAD;
constexpr int kMediumRectangle = KetrovaProxy::ADFORMAT_MEDIUMRECTANGLE;

constexpr const char* kNetwork = "local";
constexpr int kBannerHeight = 90;
// Time for the game to hear how one advertisement ended before the next can begin.
constexpr double kReloadSeconds = 0.2;
// A banner loads this long after it is enabled, which gives the game time to turn it down before
// it is ever seen.
constexpr double kBannerLoadSeconds = 0.3;

// A format that takes the whole screen: the methods that ask for it and the callbacks that tell of
// it.
struct FullScreenFormat {
  using Report = ketrova::Trigger<std::string, std::string>;

  const char* placement;
  std::string_view isAvailableMethod;
  std::string_view showMethod;
  Report loaded;
  Report showed;
  ketrova::Trigger<std::string, std::string, std::string> failedToShow;
  Report dismissed;
  std::optional<ketrova::Trigger<std::string, std::string, std::string, int>> earnedReward;
};

// Call() finds the method names here, so a full-screen format needs no branch of its own there. An
// empty earnedReward marks a format without a reward, which also decides what its card says.
const std::map<int, FullScreenFormat> kFullScreenFormats = {
    {kInterstitial,
     {"interstitial", "isInterstitialAdAvailable", "showInterstitialAd",
      EventDispatcher::onInterstitialAdLoaded, EventDispatcher::onInterstitialAdShowed,
      EventDispatcher::onInterstitialAdFailedToShow, EventDispatcher::onInterstitialAdDismissed,
      std::nullopt}},
    {kRewarded,
     {"rewarded", "isRewardedAdAvailable", "showRewardedAd", EventDispatcher::onRewardedAdLoaded,
      EventDispatcher::onRewardedAdShowed, EventDispatcher::onRewardedAdFailedToShow,
      EventDispatcher::onRewardedAdDismissed, EventDispatcher::onRewardedAdEarnedReward}},
    {kRewardedInterstitial,
     {"rewardedInterstitial", "isRewardedInterstitialAdAvailable", "showRewardedInterstitialAd",
      EventDispatcher::onRewardedInterstitialAdLoaded,
      EventDispatcher::onRewardedInterstitialAdShowed,
      EventDispatcher::onRewardedInterstitialAdFailedToShow,
      EventDispatcher::onRewardedInterstitialAdDismissed,
      EventDispatcher::onRewardedInterstitialAdEarnedReward}},
    {kOpen,
     {"open", "isOpenAdAvailable", "showOpenAd", EventDispatcher::onOpenAdLoaded,
      EventDispatcher::onOpenAdShowed, EventDispatcher::onOpenAdFailedToShow,
      EventDispatcher::onOpenAdDismissed, std::nullopt}},
};

// Their line in the journal is all that comes of these.
const std::set<std::string_view> kJournalOnlyMethods = {
    "logEvent",         "logEventWithTypes", "logLevel", "logMissionBegin", "logMissionCompleted",
    "logMissionFailed", "fixBaseCameraBug"};

// Formats other than the banner are ready at once, so they load in the next Update() that has a
// dispatcher.
double LoadSeconds(int format) { return format == kBanner ? kBannerLoadSeconds : 0; }

Ref<SceneObject> CreateView(std::string_view path) {
  Ref<SceneObject> view = Instantiate(Resources::Template(path));
  Scenes::Persist(view);
  return view;
}

}  // namespace

REGISTER_COMPONENT(LocalSdk);

void LocalSdk::Install() {
  const Ref<SceneObject> host = SceneObject::Create("LocalSdk");
  // The host outlives scene changes, and with it the slots and the dispatcher.
  Scenes::Persist(host);
  KetrovaProxy::Install(host->AddComponent<LocalSdk>());
}

// The journal takes its folder here, so the data folder has to be settled before Install().
LocalSdk::LocalSdk() : journal(Paths::Persistent()) {}

std::string LocalSdk::DeviceCode() const { return "desktop"; }

std::string LocalSdk::AndroidId() const { return Device::id(); }

bool LocalSdk::Call(std::string_view method, const Arguments& arguments) {
  // Recorded before anything is decided, so a call that throws below still leaves its line.
  journal.Record(method, arguments);
  if (method == "isBannerVisible") return IsBannerVisible();
  if (method == "isMediumRectangleVisible") return static_cast<bool>(mediumRectangle);
  for (const auto& [id, format] : kFullScreenFormats) {
    if (method == format.isAvailableMethod) return IsAvailable(id);
    if (method == format.showMethod) {
      ShowFullScreen(id);
      return false;
    }
  }

  if (method == "init" || method == "initKetrovaData") {
    Init(arguments);
  } else if (method == "setAdEnable") {
    // A format that is already enabled keeps its slot: enabling it twice neither unloads it nor
    // starts its wait again.
    for (const int format : std::get<std::vector<int>>(arguments.at(0)))
      slots.try_emplace(format, Slot{.readyAt = Time::preciseReal() + LoadSeconds(format)});
  } else if (method == "showBanner" || method == "hideBanner") {
    // The wish is kept even while no banner is loaded, so a hideBanner that comes before loading
    // keeps the banner from appearing at all.
    bannerWanted = method == "showBanner";
    RefreshBanner();
  } else if (method == "showMediumRectangle") {
    ShowMediumRectangle(arguments);
  } else if (method == "hideMediumRectangle" || method == "destoryMediumRectangle") {
    // The field is emptied as the view is handed over, so isMediumRectangleVisible answers false
    // from here on.
    Destroy(std::exchange(mediumRectangle, {}));
  } else if (method == "uploadFile") {
    Upload(arguments);
  } else if (!kJournalOnlyMethods.contains(method)) {
    // A new method needs a branch above or an entry in kJournalOnlyMethods, or the call ends here.
    throw std::invalid_argument(Format("The SDK has no method {0}", method));
  }
  return false;
}

// The dispatcher is found by its type, at whatever position it stands. A later init without one
// keeps the dispatcher from before.
void LocalSdk::Init(const Arguments& arguments) {
  for (const ketrova::Argument& argument : arguments) {
    if (const auto* given = std::get_if<std::shared_ptr<EventDispatcher>>(&argument))
      dispatcher = *given;
  }
  if (!dispatcher) throw std::invalid_argument("The SDK needs a dispatcher");
  dispatcher->onNetworkInitialized();
  dispatcher->onUserIdAvailable(Device::id());
}

void LocalSdk::Upload(const Arguments& arguments) {
  // The form that names a file leaves that file where it is.
  if (arguments.size() < 2) return;
  // Text that is not Base64 stores no upload; the call's line in the journal remains.
  if (const auto bytes = crypto::FromBase64(std::get<std::string>(arguments[1]))) {
    journal.StoreUpload(std::get<std::string>(arguments[0]), *bytes);
  }
}

// A loaded banner shows in the frame in which it is reported, so that what the game lays over it
// never comes before it.
void LocalSdk::Update() {
  LoadSlots();
  RefreshBanner();
}

void LocalSdk::LoadSlots() {
  // Slots wait while the mode is None and load once it changes, since their readyAt has passed by
  // then.
  if (!dispatcher || mode == Mode::None) return;
  for (auto& [format, slot] : slots) {
    if (slot.loaded || Time::preciseReal() < slot.readyAt) continue;
    // The slot is marked before the report, so a handler that asks for the advertisement or shows
    // it from within finds it available. Enabling another format there does not upset the loop
    // either, as inserting into a std::map leaves its iterators valid.
    slot = {.loaded = true, .readyAt = Time::preciseReal()};
    ReportLoaded(format);
  }
}

// A format that is neither the banner nor in the table, such as the medium rectangle, loads
// without a report.
void LocalSdk::ReportLoaded(int format) {
  if (format == kBanner) {
    dispatcher->onBannerLoaded(kNetwork, "banner", Screen::kWidth, kBannerHeight);
  } else if (const auto found = kFullScreenFormats.find(format);
             found != kFullScreenFormats.end()) {
    found->second.loaded(kNetwork, found->second.placement);
  }
}

bool LocalSdk::IsAvailable(int format) const {
  const auto slot = slots.find(format);
  // Mode::Fail is not ruled out here: the game is told that there is an advertisement, and
  // ShowFullScreen() then reports the failure.
  return slot != slots.end() && slot->second.loaded && mode != Mode::None && !Frame::standstill();
}

void LocalSdk::ShowFullScreen(int format) {
  const FullScreenFormat& reports = kFullScreenFormats.at(format);
  // Showing without asking first is allowed and ends in a failure report. The slot is left as it
  // was, so in Mode::Fail the format stays available.
  if (!IsAvailable(format) || mode == Mode::Fail) {
    reports.failedToShow(kNetwork, reports.placement, "The advertisement could not be shown");
    return;
  }
  // The new slot is not loaded, so a second call fails until Update() loads it again, 0.2 seconds
  // later at the soonest.
  slots[format] = {.readyAt = Time::preciseReal() + kReloadSeconds};
  reports.showed(kNetwork, reports.placement);
  CreateView("desktop/AdCard")
      ->GetComponent<AdCard>()
      ->Show({.rewarded = reports.earnedReward.has_value(),
              .serial = cardsShown++,
              .skipped = mode == Mode::Skip,
              .onClosed = Bind(&LocalSdk::OnCardClosed, format)});
}

void LocalSdk::OnCardClosed(int format, bool watched) {
  const FullScreenFormat& reports = kFullScreenFormats.at(format);
  // The reward is reported before the dismissal, so the game already knows of it when it hears
  // that the card is gone. A card closed early reports only the dismissal.
  if (watched && reports.earnedReward)
    (*reports.earnedReward)(kNetwork, reports.placement, "reward", 1);
  reports.dismissed(kNetwork, reports.placement);
}

void LocalSdk::ShowMediumRectangle(const Arguments& arguments) {
  if (!IsAvailable(kMediumRectangle)) return;
  // A view that is already there is used again, so a second call only moves it.
  if (!mediumRectangle) mediumRectangle = CreateView("desktop/MediumRectangle");

  const auto number = [&](size_t index) { return std::get<int>(arguments.at(index)); };
  // The first argument is a set of bits, with each rule's constant as its bit number. The low side
  // wins if both bits are set, and neither gives the middle, 0.5.
  const auto side = [&](int lowRule, int highRule) {
    if (number(0) & (1 << lowRule)) return 0.0f;
    return number(0) & (1 << highRule) ? 1.0f : 0.5f;
  };
  const Vec2 corner(side(KetrovaProxy::ALIGN_PARENT_LEFT, KetrovaProxy::ALIGN_PARENT_RIGHT),
                    side(KetrovaProxy::ALIGN_PARENT_BOTTOM, KetrovaProxy::ALIGN_PARENT_TOP));
  const int left = number(1), right = number(2), top = number(3), bottom = number(4);
  const Ref<SceneObject> box = mediumRectangle->At("Box");
  // Anchor and pivot share the corner, so the box's own corner lies on its parent's. With the left
  // and top bits set, the corner is (0, 1); margins of 10 on the left and 20 at the top, the
  // others 0, then give (10, -20), which is inwards from both edges.
  box->SetAnchors(corner, corner);
  box->SetPivot(corner);
  box->SetAnchoredPosition(
      Vec2(static_cast<float>(left - right), static_cast<float>(bottom - top)));
}

bool LocalSdk::IsBannerVisible() const {
  const auto slot = slots.find(kBanner);
  return bannerWanted && slot != slots.end() && slot->second.loaded;
}

// Brings the view in line with IsBannerVisible(). A banner that is already up is kept, so running
// this in every Update() makes no second one.
void LocalSdk::RefreshBanner() {
  if (!IsBannerVisible()) {
    Destroy(std::exchange(banner, {}));
  } else if (!banner) {
    banner = CreateView("desktop/AdBanner");
  }
}

}  // namespace desktop
