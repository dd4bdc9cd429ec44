/*
 * Builds the lobby's row of tabs and swaps the screen above it. OnInit clones one button per tab,
 * and a tap reaches OnInitByType, which calls that tab's click method. For a tab that can be
 * locked, the click method first asks Refuses; Select then redraws the bar through HandleBtnState
 * and destroys the former screen, and the new one is kept in goPreContent. The mate tab differs in
 * that it loads a scene of its own. OnEnable works out which tabs are open, and IsOpen, Refuses
 * and SetLockState rely on those flags.
 */
#include "game/lobby/hub/ui_book_mark_panel.h"

#include "engine/core/screen.h"
#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/services/contrast_test.h"
#include "game/services/store/ad_block_panel.h"
#include "game/weapons/talent_controller.h"

using pellam::ContrastTest;
using Tab = UIBookMarkPanel::UIBtnType;

namespace {

// Max stands after the last tab, so its value, 5, is the number of tabs.
constexpr int kTabCount = static_cast<int>(Tab::Max);
constexpr int kFirstCaptionText = 40001;
// Indexed by tab, so the order must follow UIBtnType. The text ids run in step: TALENT is index 3
// and has the id 40004.
constexpr std::array kCaptions = {"GIRL", "WEAPON", "COMBAT", "TALENT", "RACE"};
constexpr int kLockedText = 41001;
constexpr int kComingText = 41002;
constexpr int kNoWeaponText = 41003;
constexpr int kWeaponsToUnlock = 3;

struct ButtonLook {
  Vec2 iconPosition;
  float iconScale;
  Vec2 separatorSize;
};
constexpr ButtonLook kPlainLook{{3, -6}, 0.7f, {4, 100}};
constexpr ButtonLook kSelectedLook{{3, 15}, 1, {4, 105}};

// A feature that is not offered gets the "coming" text whatever the level, since no stage would
// unlock it.
std::string LevelTip(bool offered, int level) {
  return offered ? Format(Global::GetLanguage(kLockedText, "Complete stage {0} to unlock"), level)
                 : Global::GetLanguage(kComingText, "Comming Soon!");
}

// The default case serves the weapon tab; IsOpen reports the combat tab as open, so that one needs
// no tip.
std::string LockedTip(Tab tab) {
  switch (tab) {
    case Tab::BtnMate:
      return LevelTip(ContrastTest::AddGameMate(), UIBookMarkPanel::MATE_OPEN_LEVEL);
    case Tab::BtnTalent:
      return LevelTip(ContrastTest::AddDungeonExpedition(), UIBookMarkPanel::TALENT_OPEN_LEVEL);
    case Tab::BtnLeaderboard:
      return LevelTip(ContrastTest::IsOpenRanking(), UIBookMarkPanel::LEADERBOARD_OPEN_LEVEL);
    default:
      return Global::GetLanguage(kNoWeaponText, "Get a new gun to unlock");
  }
}

// With the current level at 0, ChallengeItem::PayPendingCurrency pays nothing out, so currency
// that is still pending is dealt with here.
void LeaveMap() {
  UIManager::CancelCurrCoroutine();
  Global::SetCurrLevel(0);
  UIManager::HandleTempCurrency();
}

}  // namespace

Ref<SceneObject> OpenIfPresent(std::string_view path) {
  return Resources::Template(path) ? CreateObject(path) : nullptr;
}

REGISTER_COMPONENT(UIBookMarkPanel);

// Nothing reads the value. Its initializer matters: it installs ReturnToMap as the ad panel's hook
// while the program's statics are being set up.
[[maybe_unused]] static const bool kLeadsGiftPacksBack =
    AdBlockPanel::returnToMap.Install(&UIBookMarkPanel::ReturnToMap);

void UIBookMarkPanel::Describe(Type<UIBookMarkPanel>& type) {
  using Self = UIBookMarkPanel;
  type.Field("goItem", &Self::goItem)
      .Field("mBtnSpriteList", &Self::mBtnSpriteList)
      .Field("btnBg", &Self::btnBg)
      .Field("btnBgSelect", &Self::btnBgSelect)
      .Field("mAni", &Self::mAni)
      .Field("coefficient", &Self::coefficient)
      .Field("posY", &Self::posY);
}

// OnInit has to come first, because selecting a tab lays out the buttons that it makes and
// measures. A new bar has no tab selected, so the map is not turned away as already open.
void UIBookMarkPanel::ReturnToMap() {
  const auto bar = CreateObject<UIBookMarkPanel>("Prefabs/UI/UIBookMarkPanel");
  bar->OnInit();
  bar->OnClickBtnTargetPractice();
}

// Sets the flags before SetLockState reads them. At level 30, with all features offered, the mate
// and leaderboard tabs are open and the talent tab stays locked until 52. The weapon tab depends
// on owned weapons instead of the level.
void UIBookMarkPanel::OnEnable() {
  const int level = Orv::Data::PlayerProxy::instance().maxlevel();
  IsOpenMate = level >= MATE_OPEN_LEVEL && ContrastTest::AddGameMate();
  IsOpenTalent = level >= TALENT_OPEN_LEVEL && ContrastTest::AddDungeonExpedition();
  IsOpenWeaponShop = UnLockOtherWeapon();
  IsOpenLeaderboard = level >= LEADERBOARD_OPEN_LEVEL && ContrastTest::IsOpenRanking();
  if (IsOpenMate && !Prefs::Has(Mate_Unlock)) Prefs::SetInt(Mate_Unlock, 1);
  // The stored key makes this happen once, so a later visit does not set the ranking back to round
  // 1.
  if (IsOpenLeaderboard && !Prefs::Has(Leader_Board_Unlock)) StartRanking();
  SetLockState();
}

void UIBookMarkPanel::StartRanking() {
  Prefs::SetInt(Leader_Board_Unlock, 1);
  Profile().SetRankActRefreshTime(pellam::Utils::mTimestamp(WallClock::Today()));
  Profile().SetRankActRound(1);
  RankingManager::Instance().InitRankingData();
}

// The animation plays only when the splash scene came before, not on a return from elsewhere. Code
// that makes the bar can clear canPlayeEnterAni before Start to suppress it.
void UIBookMarkPanel::Start() {
  if (Global::preScene == SceneName::SplashScene && canPlayeEnterAni) PlayEnterAni();
}

void UIBookMarkPanel::PlayEnterAni() { mAni->Play("BookMarkPanelAni"); }

// Counts the owned weapons whose table row has isCommon of 1 or more; an id without a row is
// passed over. Two such weapons open the tab while weapon level-up is on, but fall short of the
// three needed otherwise.
bool UIBookMarkPanel::UnLockOtherWeapon() {
  int owned = 0;
  for (const auto& [id, state] : Profile().weapons()) {
    const auto weapon = Tables().GetWeaponByid(id);
    if (state == pellam::WeaponState::Own && weapon && weapon->isCommon >= 1) ++owned;
  }
  return owned >= (ContrastTest::IsWeaponLevelUp() ? 1 : kWeaponsToUnlock);
}

// A second call would overwrite the entries in UIBtnDic and leave the first five buttons in the
// scene, out of reach of ArrangeButtons.
void UIBookMarkPanel::OnInit() {
  goItem->SetActive(false);
  // Dividing by the bar's scale turns the screen width into the bar's own units: 1000 at scale 0.5
  // becomes 2000.
  Measure(Screen::kWidth / object()->localScale().x);
  // One index picks the tab, the sprite and the caption, so mBtnSpriteList needs a sprite for each
  // tab, in enum order.
  for (int index = 0; index < kTabCount; ++index) {
    const Tab tab = static_cast<Tab>(index);
    const Ref<SceneObject> button = UIBtnDic[tab] = Instantiate(goItem, goItem->parent());
    button->SetName(Format("Tab{0}", index));
    button->ComponentAt<Image>("Icon")->SetSprite(mBtnSpriteList.at(index));
    button->At("Separator")->SetActive(index > 0);
    button->ComponentAt<Text>("Caption")->SetText(
        Global::GetLanguage(kFirstCaptionText + index, kCaptions[index]));
    button->GetComponent<Button>()->onClick.Add(Bind(&UIBookMarkPanel::OnInitByType, tab));
    button->SetActive(true);
  }
  ArrangeButtons();
  SetLockState();
}

// A width of 1000 and a coefficient of 1.3 give a perItemWidth of 200, a selected button of 260,
// four others of 185 each and a leftDisance of -407.5, the centre of the first narrow button.
// perItemWidth must be set before maxWidth() is read. The template keeps its height, so measuring
// again is harmless.
void UIBookMarkPanel::Measure(float width) {
  perItemWidth = width / kTabCount;
  height = goItem->size().y;
  goItem->SetSize({perItemWidth, height});
  itemWidth = (width - maxWidth()) / (kTabCount - 1);
  leftDisance = (itemWidth - width) / 2;
}

// Positions count from the bar's middle. In the example at Measure, left starts at -407.5 - 92.5 =
// -500, the bar's left edge, and moves on by each button's width. The map is sorted by tab, which
// gives the order from left to right.
void UIBookMarkPanel::ArrangeButtons() {
  float left = leftDisance - itemWidth / 2;
  for (const auto& [tab, button] : UIBtnDic) {
    const bool selected = tab == preType;
    const ButtonLook& look = selected ? kSelectedLook : kPlainLook;
    const float width = selected ? maxWidth() : itemWidth;
    button->SetSize({width, height});
    button->SetAnchoredPosition({left + width / 2, 0});
    left += width;
    button->GetComponent<Image>()->SetSprite(selected ? btnBgSelect : btnBg);
    button->At("Icon")->SetAnchoredPosition(look.iconPosition);
    button->At("Icon")->SetLocalScale(look.iconScale);
    // The badge on a shrunken icon keeps its own size, so that its sign stays legible.
    button->At("Icon/RedPoint")->SetLocalScale(1 / look.iconScale);
    button->At("Separator")->SetSize(look.separatorSize);
    button->At("Caption")->SetActive(selected);
  }
}

// preType changes before the layout, which compares each tab with it. Callers take false as a sign
// to leave the current screen alone.
bool UIBookMarkPanel::HandleBtnState(Tab selectType) {
  if (selectType == preType) return false;
  preType = selectType;
  ArrangeButtons();
  return true;
}

// Only the height counts: a screen 1.25 times as high as Screen::kHeight gets a bar 0.8 times
// Screen::kWidth wide. A missing or unreadable height becomes 0 and changes nothing, as does a
// call before a tab has been selected.
void UIBookMarkPanel::RefreshLayout(const std::string& screenInfo) {
  const std::vector<std::string> fields = Split(screenInfo, '|');
  const int screenHeight = fields.size() > 1 ? ParseInt(fields[1]).value_or(0) : 0;
  if (UIBtnDic.empty() || preType == Tab::Max || screenHeight <= 0) return;
  Measure(Screen::kWidth / (static_cast<float>(screenHeight) / Screen::kHeight));
  ArrangeButtons();
}

bool UIBookMarkPanel::IsOpen(Tab tab) const {
  switch (tab) {
    case Tab::BtnMate:
      return IsOpenMate;
    case Tab::BtnWeapon:
      return IsOpenWeaponShop;
    case Tab::BtnTalent:
      return IsOpenTalent;
    case Tab::BtnLeaderboard:
      return IsOpenLeaderboard;
    default:
      return true;
  }
}

// Does nothing while there are no buttons, so OnInit calls it again after making them.
void UIBookMarkPanel::SetLockState() {
  for (const auto& [tab, button] : UIBtnDic) button->At("Lock")->SetActive(!IsOpen(tab));
}

// Callers ask this before anything else, so a locked tab gives its tip even if its screen or scene
// does not exist.
bool UIBookMarkPanel::Refuses(Tab tab) const {
  if (IsOpen(tab)) return false;
  AlertTips::ShowTips(LockedTip(tab));
  return true;
}

void UIBookMarkPanel::OnInitByType(Tab type) {
  switch (type) {
    case Tab::BtnMate:
      return OnClickBtnMate();
    case Tab::BtnWeapon:
      return OnClickBtnWeapon();
    case Tab::BtnTargetPractice:
      return OnClickBtnTargetPractice();
    case Tab::BtnTalent:
      return OnClickBtnTalent();
    case Tab::BtnLeaderboard:
      return OnClickLeaderboard();
    default:
      return;
  }
}

// Handles leaving the mate scene, which OnClickBtnMate marks in preBtnType. The chosen tab is
// stored there for the next lobby and drawn as selected. The HandleBtnState call in Select then
// returns false, so no screen is made in the scene about to go.
void UIBookMarkPanel::CheckOfSceneXChange(Tab curType) {
  if (UIManager::Navigation().preBtnType != static_cast<int>(Tab::BtnMate)) return;
  UIManager::Navigation().preBtnType = static_cast<int>(curType);
  HandleBtnState(curType);
  LoadScene(SceneName::GameScene);
}

bool UIBookMarkPanel::Select(Tab tab) {
  CheckOfSceneXChange(tab);
  if (!HandleBtnState(tab)) return false;
  PlaySound("UI_BUTTON");
  Destroy(goPreContent);
  return true;
}

// The template is checked before Select, because Select destroys the current screen and a missing
// template would leave the lobby empty. An empty result means that no screen was made.
Ref<SceneObject> UIBookMarkPanel::OpenTab(Tab tab, std::string_view path) {
  if (Refuses(tab) || !Resources::Template(path) || !Select(tab)) return {};
  LeaveMap();
  return goPreContent = CreateObject(path);
}

// HandleBtnState comes last in the condition since it already changes the bar; a locked tab or a
// missing scene must stop the tap before that.
void UIBookMarkPanel::OnClickBtnMate() {
  if (Refuses(Tab::BtnMate) || !Scenes::Exists(SceneName::Game_MateScene) ||
      !HandleBtnState(Tab::BtnMate))
    return;
  UIManager::Navigation().preBtnType = static_cast<int>(Tab::BtnMate);
  UIManager::SetMateOwn(0);
  PlaySound("UI_BUTTON");
  LeaveMap();
  Destroy(goPreContent);
  LoadScene(SceneName::Game_MateScene);
}

Ref<WeaponLarge_DataInjection> UIBookMarkPanel::OpenArsenal() {
  const Ref<SceneObject> screen = OpenTab(Tab::BtnWeapon, "Prefabs/WeaponUpdate/WeaponStrengthen");
  if (!screen) return {};
  const auto arsenal = screen->GetComponent<WeaponLarge_DataInjection>();
  arsenal->uIBookMarkPanel = this;
  return arsenal;
}

void UIBookMarkPanel::OnClickBtnWeapon() {
  if (ContrastTest::IsWeaponLevelUp()) {
    OpenArsenal();
  } else {
    OpenTab(Tab::BtnWeapon, "UnPack/BackpackPanelNew");
  }
}

// Goes to the arsenal whatever IsWeaponLevelUp says. The three values are written after
// CreateObject has returned, so code that runs during creation does not see them yet.
void UIBookMarkPanel::OnClickBtnWeapon(Global::WeaponType weaponType,
                                       WeaponLarge_DataInjection::SwitchType switchType,
                                       int assignWeaponID) {
  const auto arsenal = OpenArsenal();
  if (!arsenal) return;
  arsenal->initType = weaponType;
  arsenal->switchType = switchType;
  arsenal->assignWeaponID = assignWeaponID;
}

// Skips LeaveMap, unlike the other tabs: the map's cells still need the current level and the
// pending currency to show what was just won.
void UIBookMarkPanel::OnClickBtnTargetPractice() {
  if (!Select(Tab::BtnTargetPractice)) return;
  const Ref<GameView> view = GameView::Create();
  view->uiBookMarkPanel = this;
  goPreContent = view->object();
  Notify("ready");
}

void UIBookMarkPanel::OnClickBtnTalent() {
  const Ref<SceneObject> screen = OpenTab(Tab::BtnTalent, "Prefabs/UI/TalentCanvas");
  if (screen) screen->GetComponent<TalentController>()->SetBookMarkPanel(this);
}

void UIBookMarkPanel::OnClickLeaderboard() {
  OpenTab(Tab::BtnLeaderboard, "Prefabs/UI/RankingPanel");
}
