// `campaign N`: plays on through every screen, by touch, as a sensible player would.

#include "driver/campaign.h"

#include <iostream>
#include <map>

#include "driver/battle.h"
#include "driver/commands.h"
#include "driver/find.h"
#include "driver/hunter.h"
#include "driver/run.h"
#include "driver/touch.h"
#include "engine/ui/pointer.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/results/physical_contrl.h"

namespace driver {
namespace {

// Long enough for a panel to pop in and for a tap to show its effect.
constexpr float kThinkSeconds = 0.4f;
// Many screens move on by themselves, so the way back is tried only after this many thoughts.
constexpr int kThoughtsBeforeLeaving = 10;
constexpr int kMostThoughtsPerTry = 900;
constexpr int kMostTriesPerLevel = 12;
// A button that changes nothing, such as one whose advertisement fails, is given up.
constexpr int kMostTapsPerButton = 30;
constexpr int kMostArsenalVisitsPerTry = 4;

// The endings of buttons' paths, most wanted first.
constexpr std::string_view kOnwards[] = {
    "Card/GiveUp", "BossShowPanel/CloseBtn", "Body/Continue", "Body/Collect", "Close/Btn",
    "GetBtn",      "Buttons/Home",           "Buttons/Next",  "Challenge",    "Card/Play",
    "Take"};
constexpr std::string_view kWaysHome[] = {"Body/Collect", "GetBtn",       "Take",
                                          "Card/Close",   "Buttons/Next", "Challenge"};
constexpr std::string_view kWaysOut[] = {"Resume",   "Stay", "Later", "Close",
                                         "closeBtn", "Back", "Home",  "Next"};

int MaxLevel() { return Orv::Data::PlayerProxy::instance().maxlevel(); }

bool MapIsOpen() { return !!FindTappable("Hub/Right/Settings/Gear"); }

bool NeedsUpgradeFor(int levelID) {
  const auto level = Tables().GetLevelByID(levelID);
  return !level->AttributeValueData.empty() &&
         pellam::WeaponAttributeData::instance().GetWeaponAttributeValue(
             Profile().GetWeaponInUse(level->fittedWeapon), level->AttributeTypeData.at(0)) <
             level->AttributeValueData[0];
}

class Campaigner {
 public:
  void PlayUntil(int lastLevel) {
    while (MaxLevel() < lastLevel || !InLobby()) {
      if (++thoughts > kMostThoughtsPerTry) {
        throw ScriptError("stuck before level {0}, with the buttons {1}", MaxLevel() + 1,
                          ReadState("buttons").Dump());
      }
      NoteBattle();
      if (CanShoot()) {
        Shoot();
        continue;
      }
      Run::current().Seconds(kThinkSeconds);
      if (MaxLevel() >= lastLevel && InLobby()) break;
      buttons = Ui::ReachableControls();
      idleThoughts = Act() ? 0 : idleThoughts + 1;
    }
  }

  void LeaveForMap() {
    PlayUntil(MaxLevel());
    for (thoughts = 0; thoughts < kMostThoughtsPerTry; ++thoughts) {
      Run::current().Seconds(kThinkSeconds * kThoughtsBeforeLeaving);
      if (MapIsOpen()) return;
      buttons = Ui::ReachableControls();
      if (!TryAny(kWaysHome) && !ActOnSlotMachine()) TryAny(kWaysOut);
    }
    throw ScriptError("the map cannot be reached from the buttons {0}",
                      ReadState("buttons").Dump());
  }

  int retries() const {
    int count = 0;
    for (const auto& [level, tried] : tries) count += tried - 1;
    return count;
  }

 private:
  void NoteBattle() {
    const Ref<ShootMediator> now = ShootMediator::current();
    if (!now || std::exchange(battle, now) == now) return;
    thoughts = arsenalVisits = 0;
    taps.clear();
    const int tried = ++tries[now->challenge->ID];
    if (tried > 1) Log::Warning("campaign: try {0} at level {1}", tried, now->challenge->ID);
    if (tried > kMostTriesPerLevel)
      throw ScriptError("level {0} cannot be won", now->challenge->ID);
  }

  bool TryTap(std::string_view name) {
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
      const std::string path = PlainPath(**button);
      if (!path.ends_with(Format("/{0}", name)) || path.starts_with("RemoveBanner")) continue;
      if (++taps[path] > kMostTapsPerButton) continue;
      Log::Info("campaign: {0}", path);
      TapAt(Ui::ScreenCentre(*button));
      return true;
    }
    return false;
  }

  bool TryAny(std::span<const std::string_view> names) {
    return std::ranges::any_of(names, [this](std::string_view name) { return TryTap(name); });
  }

  bool Act() {
    if (Frame::standstill()) return true;
    if ((PhysicalContrl::physicalVaule <= 0 && ActOnStamina()) || ActInArsenal() || ActOnAdvice() ||
        TryAny(kOnwards))
      return true;
    if (idleThoughts < kThoughtsBeforeLeaving) return false;
    // The first draw is free, and the way to the play button. The slot machine takes its keys.
    return (FindActive("Card/Play") == nullptr && TryTap("Draw/Watch")) || ActOnSlotMachine() ||
           ActOnMap() || TryAny(kWaysOut);
  }

  bool ActOnAdvice() {
    if (!FindTappable("LeveLEnterInfo_Pop/Card/Enter")) return false;
    return TryTap(arsenalVisits++ < kMostArsenalVisitsPerTry ? "Card/Upgrade" : "Card/Enter");
  }

  bool ActInArsenal() {
    if (!FindTappable("WeaponStrengthen/Close")) return false;
    const bool needed = NeedsUpgradeFor(MaxLevel() + 1);
    const bool affordable = FindActive("Upgrade/Price/Coin") != nullptr;
    if (needed && (TryTap("Card/Equip") || (affordable && TryTap("Card/Upgrade")))) return true;
    return idleThoughts >= kThoughtsBeforeLeaving / 2 && TryTap("WeaponStrengthen/Close");
  }

  bool ActOnSlotMachine() {
    const Ref<SceneObject> withKeys = FindActive("WithKeys");
    if (!CanTap(withKeys)) return false;
    TapAt(Ui::ScreenCentre(withKeys));
    return true;
  }

  // An advertisement refills stamina; without one, it comes back with time.
  bool ActOnStamina() {
    if (!TryTap("Card/Refill")) return false;
    Run::current().Await(
        "stamina", [] { return PhysicalContrl::physicalVaule > 0; }, 2 * PhysicalContrl::times);
    return true;
  }

  bool ActOnMap() {
    // Equal drags could leave the level under one of the hub's buttons every time.
    constexpr float kReaches[] = {400, 300, 150};
    constexpr Vec2 kLower{320, 400};
    const Vec2 upper = kLower + Vec2(0, kReaches[mapSearches++ % std::size(kReaches)]);
    if (TryTap(Format("Level{0}", MaxLevel() + 1))) return true;
    // The map has been scrolled away from the next level.
    for (const Ref<SceneObject>& button : buttons) {
      const std::optional<int> shown = ParseInt(Replace(button->name(), "Level", ""));
      if (!shown) continue;
      *shown <= MaxLevel() ? Drag(upper, kLower, 1) : Drag(kLower, upper, 1);
      return true;
    }
    // Locked levels are no buttons, and they lie ahead.
    if (!MapIsOpen()) return false;
    Drag(kLower, upper, 1);
    return true;
  }

  std::vector<Ref<SceneObject>> buttons;
  Ref<ShootMediator> battle;
  std::map<int, int> tries;
  std::map<std::string, int> taps;
  int thoughts = 0;
  int idleThoughts = 0;
  int mapSearches = 0;
  int arsenalVisits = 0;
};

void Campaign(const Arguments& arguments) {
  const std::string& goal = arguments.Text(0);
  Campaigner player;
  player.PlayUntil(arguments.Integer(0) + (goal.starts_with('+') ? MaxLevel() : 0));
  std::cerr << Format("campaign: level {0} won, with {1} retries\n", MaxLevel(), player.retries());
}

}  // namespace

REGISTER_COMMAND("campaign", Campaign);

void ReturnToMap() { Campaigner().LeaveForMap(); }

}  // namespace driver
