/*
 * Turns what happens in the game into analytics events. Most methods only name an event and its
 * parameters and give them to Send, which passes the values on as text; SendAmount serves numbers
 * that are to be summed. Mission, level and priced purchase reports go to KetrovaProxy directly.
 * Nothing here remembers what was sent, so a repeated call is not held back. The stored group, the
 * current level and the time windows are read at the moment of the call.
 */
#include "game/services/pyx_ext.h"

#include "engine/prelude.h"
#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/services/backend/pyx.h"
#include "game/services/contrast_test.h"
#include "game/services/sdk/ketrova_proxy.h"

namespace pellam {
namespace {

using ketrova::KetrovaProxy;

constexpr int kLevelDigits = 5;

// A parameter of an event. Whatever its type, it travels as text.
struct Parameter {
  // Not explicit, so that callers can write {"LEVEL", level} in braces with a value of any type
  // that ToString takes. The text is made here, so a later change of the value does not reach the
  // event.
  template <class T>
  Parameter(const char* key, const T& value) : key(key), text(ToString(value)) {}

  std::string key;
  std::string text;
};

// Adds no parameters of its own: an event that needs the group must list groupID itself.
void Send(const std::string& eventName, std::initializer_list<Parameter> parameters = {}) {
  // The backend client counts the start-up, and the run's first event brings it to life.
  Pyx::instance();
  ketrova::Parameters texts;
  for (const Parameter& parameter : parameters) texts.emplace_back(parameter.key, parameter.text);
  KetrovaProxy::LogEvent(eventName, texts);
}

int StoredGroupId() { return Prefs::GetInt(ContrastTest::CONTRAST_TEST_KEY()); }

// These keep their type, so that the analytics side can add them up.
void SendAmount(const char* eventName, const char* key, int amount) {
  // Only the amount stays a number; groupID goes as text, so it is not added up as well.
  KetrovaProxy::LogEvent(
      eventName, ketrova::TypedParameters{{{key, amount}, {"groupID", ToString(StoredGroupId())}}});
}

}  // namespace

std::string PyxExt::FormatLevel(int level) { return PadLeft(ToString(level), kLevelDigits, '0'); }

// Reports the start three ways: as a mission, as one event shared by all levels, and as an event
// named after this level, such as "lvl_00012_enter" for level 12. Only the last one carries the
// group.
void PyxExt::LogLevelStart(int levelId) {
  const std::string missionId = FormatLevel(levelId);
  KetrovaProxy::LogMissionBegin(missionId);
  Send("EventLevelStart", {{"Level", missionId}});
  Send(Format("lvl_{0}_enter", missionId), {{"groupID", StoredGroupId()}});
}

void PyxExt::LogLevelEnd(int levelId, bool success, bool hasBoss, LevelResultType result,
                         int bulletCount) {
  const std::string missionId = FormatLevel(levelId);
  const int maxLevel = Orv::Data::PlayerProxy::instance().maxlevel();
  // Without a boss the underscore stays, so the result name has either "Boss_" or just "_" in
  // front.
  const std::string type = Format("{0}_{1}", hasBoss ? "Boss" : "", EnumName(result));
  if (success) {
    // Only a win beyond the stored highest level counts as progress. With a maxlevel of 7, a win
    // at 8 counts and a replay of 7 does not, so this must run before the player data takes in the
    // new level.
    if (levelId > maxLevel) LogPlayerLevel();
    KetrovaProxy::LogMissionCompleted(missionId);
  } else {
    KetrovaProxy::LogMissionFailed(missionId, "fail");
    Send(Format("lvl_{0}_failed", missionId), {{"maxLevelID", maxLevel},
                                               {"groupID", StoredGroupId()},
                                               {"Type", type},
                                               {"bulletCount", bulletCount}});
  }
  Send("EventLevelEnd", {{"Success", success}, {"Level", missionId}, {"Type", type}});
}

// Counts one new level into the windows that apply now. The first branch that holds wins and also
// feeds the wider windows: three levels in the first window and two in the second give 3 and 2 for
// the 1_Day and 2_Day events, but 5 for both 0_2 and 0_3. The two seven-day checks stand outside
// the chain, so they can add to a branch or report alone.
void PyxExt::LogPlayerLevel() {
  if (Profile().IsIn24Hours()) {
    Log1DayPlayerLevel();
    Log02DayPlayerLevel();
    Log03DayPlayerLevel();
  } else if (Profile().IsIn48Hours()) {
    Log2DayPlayerLevel();
    Log02DayPlayerLevel();
    Log03DayPlayerLevel();
  } else if (Profile().IsIn72Hours()) {
    Log3DayPlayerLevel();
    Log03DayPlayerLevel();
  }
  if (Profile().IsIn7Day()) Log7DayPlayerLevel();
  if (Profile().IsIn0_7Day()) Log07DayPlayerLevel();
}

// Reports to one window at most and sends nothing when none of the three holds. The amounts are
// added up later, so passing a running total again would count the same time twice.
void PyxExt::LogGameTime(int gameTime) {
  if (Profile().IsIn24Hours()) {
    Log24HoursGameTime(gameTime);
  } else if (Profile().IsIn48Hours()) {
    Log48HoursGameTime(gameTime);
  } else if (Profile().IsIn72Hours()) {
    Log72HoursGameTime(gameTime);
  }
}

void PyxExt::LogLevel(int levelIndex) { KetrovaProxy::LogLevel(levelIndex); }

// An accepted tip sends two events, one with the level in its name and one with the level as a
// parameter. A declined tip sends the first alone.
void PyxExt::UpdateTip(int level, bool selectUpdate) {
  Send(Format("UpdateTip_{0}", level), {{"selectUpdate", selectUpdate}});
  if (selectUpdate) Send("UpdateTip", {{"level", level}});
}

void PyxExt::LogRewardedAd(const std::string& /*tag*/, RewardedAdType type) {
  const Parameter group("groupID", StoredGroupId());
  const Parameter level("LEVEL", Global::currLevel());
  Send("EVT_REWARDEDAD_SUCCESS", {group, {"TYPE", EnumName(type)}, level});
  // The type is part of the event name here, so renaming an enumerator starts a new event.
  Send(Format("EVT_RWD_{0}", EnumName(type)), {group, level});
}

void PyxExt::LogInterstitialAd(InterstitialAdType type) {
  const Parameter group("groupID", StoredGroupId());
  Send("EVT_INT_AD", {group, {"TYPE", EnumName(type)}});
  Send(Format("EVT_INT_{0}", EnumName(type)), {group});
}

void PyxExt::LogInAppPurchase(const std::string& productID, PurchaseType purchaseType, float price,
                              bool success) {
  const std::string type(EnumName(purchaseType));
  // The price goes out only for a successful purchase. The event named after the product follows
  // in either case, and its Success parameter tells the two apart.
  if (success) KetrovaProxy::LogEvent("EVT_IAP_SUCCESS", type, price);
  Send(Format("EVT_IAP_{0}", productID),
       {{"TYPE", type}, {"LEVEL", Global::currLevel()}, {"Success", success}});
}

void PyxExt::LogLevelReplay(int levelID) { Send("lvl_Replay", {{"LEVEL", FormatLevel(levelID)}}); }

void PyxExt::LogLevelQuit(int levelID) { Send("lvl_Quit", {{"LEVEL", FormatLevel(levelID)}}); }

// The level goes into the name without padding: 7 stays "7" here, while LogLevelStart writes
// "00007".
void PyxExt::LogLevelUI(LevelUIStep step, int levelId) {
  Send(Format("EVT_Level_UI_{0}_{1}", levelId, EnumName(step)));
}

// LEVEL is the plain number here, whereas LogLevelReplay and LogLevelQuit send the padded form
// under the same key.
void PyxExt::LogLevelLeftBullet(int level, int bullet) {
  Send("EVT_LEFT_BULLET", {{"LEVEL", level}, {"BULLET", bullet}});
}

void PyxExt::LogWeaponUse(int weaponId) { Send("EVT_WEAPON_USE", {{"WEAPON_ID", weaponId}}); }

void PyxExt::LogWeaponPurchase(int weaponId) {
  Send("EVT_WEAPON_PURCHASE", {{"WEAPON_ID", weaponId}});
}

void PyxExt::LogChangeWeapon(int level, int weaponID) {
  Send("EVT_CHANGE_WEAPON", {{"LEVEL", level}, {"WEAPONID", weaponID}});
}

// Weapon 4 with a count of 2 sends "Weapon_4_get" with the value "enhance_2".
void PyxExt::OnWeaponPowerup(int weaponID, int count) {
  Send(Format("Weapon_{0}_get", weaponID), {{"parameter", Format("enhance_{0}", count)}});
}

void PyxExt::LogAd2Weapon(int weaponId, int currAdIdx, int adTotal) {
  Send("EVT_AD_2_WEAPON", {{"WEAPONID", weaponId}, {"CURR", currAdIdx}, {"TOTAL", adTotal}});
}

// The 15 is just part of the name. Nothing here counts ads or remembers a sent event, so the
// caller must find the right moment and call once.
void PyxExt::LogFirstDayInterstitialAd_15() { Send("FirstDay_InterstitialAd_Sum_15"); }

void PyxExt::LogFirstDayInterstitialAd_20() { Send("FirstDay_InterstitialAd_Sum_20"); }

void PyxExt::LogInterstitialAdSum_25() { Send("InterstitialAd_Sum_25"); }

void PyxExt::LogInterstitialAdSum_30() { Send("InterstitialAd_Sum_30"); }

void PyxExt::LogBannerShow() { Send("EVT_SHOW_BANNER"); }

void PyxExt::LogRemoveBannerClick() { Send("Remove_Banner_Click"); }

void PyxExt::LogRemoveBanner24hours() { Send("Remove_Banner_24Hours"); }

void PyxExt::LogRemoveBannerWatchAD() { Send("Remove_Banner_WatchAD"); }

void PyxExt::LogRemoveADSUI(const std::string& select) {
  Send("LogRemoveADSUI", {{"select", select}});
}

void PyxExt::LogSlotMachineOpen() { Send("EVT_SLOTMACHINE_OPEN"); }

void PyxExt::LogSlotMachineAdRequest() { Send("LogSlotMachineAdRequest"); }

void PyxExt::LogRewardBoxOpen() { Send("EVT_REWARDBOX_OPEN"); }

void PyxExt::LogRewardBoxAdRequest() { Send("EVT_REWARDBOX_REQUEST"); }

void PyxExt::LogCallBossClickBtn() { Send("Call_Boss_ClickBtn"); }

void PyxExt::LogCallBossWatchAD() { Send("Call_Boss_WatchAD"); }

void PyxExt::LogBossShow() { Send("Boss_Show_UI"); }

void PyxExt::LogBossShowDoubleAttack() { Send("Boss_Show_DoubleAttack"); }

void PyxExt::LogBossRewardADOpen() { Send("LogBossRewardADOpen"); }

void PyxExt::OnEnterADGetGold() { Send("Enter_ADGetGold"); }

void PyxExt::OnClickFreeGold(const std::string& count) {
  Send("Click_FreeGold", {{"count", count}});
}

void PyxExt::OnClickAdGold(const std::string& count) { Send("Click_AdGold", {{"count", count}}); }

void PyxExt::OnClickFreeGoldByDay(const std::string& time, const std::string& count) {
  Send("DayCount_FreeGold", {{"time", time}, {"count", count}});
}

void PyxExt::OnClickADGoldByDay(const std::string& time, const std::string& count) {
  Send("DayCount_ADGold", {{"time", time}, {"count", count}});
}

void PyxExt::OnLottery10Unlock() { Send("EVT_LOTTERY10_UNLOCK"); }

void PyxExt::OnEnterLottery10(int level) { Send("EVT_ENTER_LOTTERY10", {{"level", level}}); }

void PyxExt::OnLottery3() { Send("EVT_LOTTERY_3"); }

void PyxExt::OnLottery10() { Send("EVT_LOTTERY_10"); }

// OnLottery3 and OnLottery10 do not send this event; a caller that wants it must call this method
// as well.
void PyxExt::OnLottery() { Send("EVT_LOTTERY_ALL"); }

void PyxExt::OnRandomLevelItemReward(int itemID) {
  Send("EVT_RANDOM_LEVEL_ITEM_REWARD", {{"itemID", itemID}});
}

// The level comes from Global::currLevel and not from the caller, so this belongs before any
// change of level. The same holds for the panel, purchase and consume events below.
void PyxExt::LogActiveLevelItem(int levelItemID, bool active) {
  Send("EVT_LevelItem_Active",
       {{"level", Global::currLevel()}, {"itemID", levelItemID}, {"active", active}});
}

void PyxExt::LogBuyLevelItemUI(int levelItemID) {
  Send("EVT_LevelItem_PanelUI", {{"level", Global::currLevel()}, {"itemID", levelItemID}});
}

void PyxExt::LogBuyLevelItemWatchAD(int levelItemID) {
  Send("EVT_LevelItem_Buy_WatchAD", {{"level", Global::currLevel()}, {"itemID", levelItemID}});
}

void PyxExt::LogConsumeLevelItem(int levelItemID, const std::string& reason) {
  Send("EVT_LevelItem_Consume",
       {{"level", Global::currLevel()}, {"itemID", levelItemID}, {"reason", reason}});
}

void PyxExt::HitVulnerability(const std::string& animalName, int levelID) {
  Send("Hit_Vulnerability", {{"animalName", animalName}, {"levelID", levelID}});
}

void PyxExt::HitNormal(const std::string& animalName, int levelID) {
  Send("Hit_Normal", {{"animalName", animalName}, {"levelID", levelID}});
}

void PyxExt::Horsehoney(int level, bool isAttack) {
  Send(Format("Horsehoney_{0}", level), {{"isAttack", isAttack}});
}

void PyxExt::AnimalAttackDeath(int level, int targetObjectID) {
  Send("AnimalAttackDeath", {{"level", level}, {"targetObjectID", targetObjectID}});
}

void PyxExt::TaskOnEnter(int levelID) { Send("TaskOnEnter", {{"levelID", levelID}}); }

void PyxExt::TaskOnQuickJump(int taskID) { Send("TaskOnQuickJump", {{"taskID", taskID}}); }

void PyxExt::TaskGetReward(int taskID, int taskType, int level) {
  Send("TaskGetReward", {{"taskID", taskID}, {"taskType", taskType}, {"level", level}});
}

void PyxExt::LogReview(int level, bool goahead) {
  // GO_AHEADID carries the yes-or-no answer, not an id.
  Send("EVT_REVIEW_GAME", {{"LEVEL", level}, {"GO_AHEADID", goahead}});
}

void PyxExt::LogClickBtnReview(int level) { Send("EVT_CLICK_BTN_REVIEW", {{"LEVEL", level}}); }

// The group comes from the caller as text and not from StoredGroupId, so the caller must pass the
// same id for this event to match the others.
void PyxExt::LogPlayerLogin(const std::string& version, const std::string& groupId) {
  Send("EVT_PlayerLogin", {{"version", version}, {"groupID", groupId}});
}

void PyxExt::LogLoginStep(LoginStep step) { Send(Format("EVT_Login_Step_{0}", EnumName(step))); }

void PyxExt::LogFirstLogin() { Send("FIRST_LOGIN"); }

void PyxExt::LogFirstDayOnline_15() { Send("FirstDay_Online_15"); }

void PyxExt::LogFirstDayOnline_20() { Send("FirstDay_Online_20"); }

void PyxExt::LogSecondDayLogin() { Send("Second_Day_Login"); }

// The value under curLevel is a constant 1 and not the player's level, so the sum over these
// events is the number of reported levels. The other PlayerLevel events below work the same way.
void PyxExt::Log1DayPlayerLevel() { SendAmount("EVT_1_Day_PlayerLevel", "curLevel", 1); }

void PyxExt::Log2DayPlayerLevel() { SendAmount("EVT_2_Day_PlayerLevel", "curLevel", 1); }

void PyxExt::Log3DayPlayerLevel() { SendAmount("EVT_3_Day_PlayerLevel", "curLevel", 1); }

void PyxExt::Log7DayPlayerLevel() { SendAmount("EVT_7_Day_PlayerLevel", "curLevel", 1); }

void PyxExt::Log02DayPlayerLevel() { SendAmount("EVT_0_2_Day_PlayerLevel", "curLevel", 1); }

void PyxExt::Log03DayPlayerLevel() { SendAmount("EVT_0_3_Day_PlayerLevel", "curLevel", 1); }

void PyxExt::Log07DayPlayerLevel() { SendAmount("EVT_0_7_Day_PlayerLevel", "curLevel", 1); }

// Does not check the time window itself; LogGameTime does that before it calls, and a direct call
// skips the check.
void PyxExt::Log24HoursGameTime(int gameTime) {
  SendAmount("EVT_24_Hours_GameTime", "time", gameTime);
}

void PyxExt::Log48HoursGameTime(int gameTime) {
  SendAmount("EVT_48_Hours_GameTime", "time", gameTime);
}

void PyxExt::Log72HoursGameTime(int gameTime) {
  SendAmount("EVT_72_Hours_GameTime", "time", gameTime);
}

}  // namespace pellam
